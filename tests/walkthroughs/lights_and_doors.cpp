#include "foundation/streaming/scene_management.h"
#include "playtest/walkthrough.h"

WALKTHROUGH(bedtime_title_switch) {
    player.ExpectNotCleared();
    player.Tap("CeilingLamp");
    player.ExpectWrongMark();
    player.Tap("Switch");
    player.ExpectWrongMark();
    const auto shows = [](std::string_view name, std::string_view sprite) {
        return Player::Find(name)->GetComponent<Image>()->sprite ==
               Sprite::Load(Format("levels/bedtime_title_switch/{}", sprite));
    };
    const auto bedsideOff = [&] {
        player.Tap("BedsideLamp");
        player.Expect(!player.Sees("BedsideGlow") && shows("BedsideLamp", "bedside_lamp_off"),
                      "the bedside lamp is out");
    };
    // The last character of the title's "第几关".
    const auto ceilingOff = [&] {
        player.Tap(Spot("LevelNumber").Offset(60, 0));
        player.Expect(!player.Sees("CeilingGlow") && shows("CeilingLamp", "ceiling_lamp_off"),
                      "the ceiling light is out");
    };
    bedsideOff();
    player.WaitFor("OneLeft");
    player.ExpectNotCleared(2);
    // Started again, the other way round: the ceiling light alone out is not yet night either.
    player.Tap("ResetButton");
    player.ExpectRestarted();
    player.Wait(1);
    if (player.Sees("AdClose")) player.Tap("AdClose");
    ceilingOff();
    player.ExpectNotCleared(2);
    bedsideOff();
    player.Tap("Switch");
    player.Expect(!player.Sees("WrongMark") && !player.Reads("按不动"), "once he sleeps, nothing else answers");
    player.ExpectCleared();
    player.Expect(player.Sees("Dark") && player.Sees("SleepingBed") && !player.Sees("Boy"), "him asleep in the dark");
}

WALKTHROUGH(puppy_in_painting) {
    player.ExpectNotCleared();
    player.Tap("Box");
    player.ExpectWrongMark();
    // Stepping into the picture waits until the look under the sofa is over.
    const Ref<SceneObject> sofa = player.Find("Sofa"), painting = player.Find("Painting");
    const float floor = sofa->LocalPosition().y;
    player.Tap(sofa);
    player.WaitUntil([&] { return sofa->LocalPosition().y > floor + 30; }, "the sofa to be lifted", 0.4f);
    player.Tap(painting);
    player.Wait(0.3f);
    player.Expect(player.Sees("Sofa"), "the room stays while the sofa is searched");
    player.Expect(player.Reads("沙发底下也没有"), "her to find nothing under the sofa");
    player.ExpectWrongMark();
    player.WaitUntil([&] { return painting->LocalScale().x > 1.1f; }, "the painting to draw her in", 1.5f);
    player.WaitFor("Kennel");
    player.Shot("inside");
    player.Tap("Bush");
    player.ExpectWrongMark();
    // The way back out leads to the room as it was at the start.
    player.Tap("Back");
    player.ExpectRestarted();
    player.WaitFor("Painting");
    player.Tap("Painting");
    player.WaitFor("Kennel");
    // Starting again inside the picture starts in the room.
    player.Tap("ResetButton");
    player.ExpectRestarted();
    player.Wait(1);
    if (player.Sees("AdClose")) player.Tap("AdClose");
    player.Expect(!player.Sees("Kennel"), "a fresh start is in the room");
    player.Tap("Painting");
    player.WaitFor("Kennel");
    // A hasty way back right after the find stays in the picture until the find has counted.
    player.Tap("Kennel");
    player.Tap("Back");
    player.Wait(0.5f);
    player.Expect(player.Sees("Puppy"), "the puppy is still there to see");
    player.ExpectCleared();
    player.Expect(!SceneManagementSystem::SceneInstantiateLock(), "scenes change again once it has counted");
}

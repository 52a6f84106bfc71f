// Levels that are won by acting at the right moment.

#include "playtest/walkthrough.h"

namespace {

// Sits out a lost round, so that the next try begins on a restarted level. `patience` goes to the
// wait for the wrong mark, and balloon_race raises it to 7. The picture has to be taken before the
// restart clears the scene away.
void ExpectLost(LevelPlayer& player, float patience = 4) {
    player.ExpectWrongMark(patience);
    player.Shot("lost");
    player.ExpectRestarted();
    player.Wait(0.5f);
}

/// Jumps over the rival, from whichever side, and rests for `seconds` after each.
void JumpOver(LevelPlayer& player, int times, float seconds) {
    for (int jump = 0; jump < times; ++jump) {
        // The side is looked up before each jump, since a jump carries Blue across and the same
        // button would then be the wrong one.
        player.Tap(player.Find("Blue")->LocalPosition().x < 0 ? "JumpRight" : "JumpLeft");
        player.Wait(seconds);
    }
}

}  // namespace

WALKTHROUGH(dizzy_rival) {
    constexpr float kQuick = 0.55f, kSlow = 1.2f;
    player.ExpectNotCleared();
    JumpOver(player, 6, kSlow);
    player.Tap("Peck");
    ExpectLost(player);

    player.Wait(kSlow);
    // A jump counts when it follows the last one quickly, so the first of these five adds nothing
    // and four count. Tapping JumpRight while already on the right adds nothing either. After the
    // slow rest, the first of the next two jumps again comes too late, and the second makes 4 + 1
    // = 5: a rest does not wipe out the count.
    JumpOver(player, 5, kQuick);  // the first comes after a rest
    player.Tap("JumpRight");      // it is there already
    player.Wait(kSlow);
    player.Expect(!player.Sees("DizzyEye"), "four quick jumps leave the rival steady");
    JumpOver(player, 2, kQuick);
    player.Expect(player.Sees("DizzyEye"), "the fifth makes it dizzy, even after a rest");
    const Ref<SceneObject> whirl = player.Find("DizzyEye")->Children()[0];
    const float angle = whirl->LocalAngle();
    player.Wait(0.1f);
    player.Expect(whirl->LocalAngle() != angle, "its eye to whirl");
    player.Shot("dizzy");
    player.Tap("Peck");
    player.ExpectCleared();
    // Knocked over on its back.
    const Ref<SceneObject> rival = player.Find("RedBody");
    // Right().x is the cosine of the tilt, so below -0.95 means turned by more than about 162
    // degrees.
    player.Expect(rival->Right().x < -0.95f && rival->LocalPosition().x < -65, "the rival to lie knocked over");
}

WALKTHROUGH(monkey_rescue) {
    player.Key(ControlKey::Shake);
    player.ExpectNotCleared(6);
    player.Tap("BeginRescue");
    for (int push = 0; push < 5; ++push) player.Tap("Push");
    // Noted while the button is on show, as an offset from the screen's centre, so that the same
    // place can be tapped after the restart, when BeginRescue must still be waiting.
    const Vec2 pushed = Spot("Push").OnScreen() - screen::Center();
    player.WaitFor("Flailing");
    player.Key(ControlKey::Shake);  // too late
    ExpectLost(player);
    player.Tap(pushed);
    player.Expect(player.Sees("BeginRescue"), "one push too many does not start the rescue again");

    player.Tap("BeginRescue");
    player.Tap("Monkey");
    ExpectLost(player, 2);

    player.Tap("BeginRescue");
    player.Wait(3.5f);
    player.Key(ControlKey::Shake);
    player.Key(ControlKey::Shake);  // once flung, shaking on changes nothing
    const auto landed = [] {
        const Vec3 monkey = Player::Find("Monkey")->LocalPosition();
        return std::abs(monkey.x - 150) < 1 && std::abs(monkey.y - 120) < 1;
    };
    player.WaitFor("Flailing", 2);
    // Each poll compares the height with the one before and then keeps it, so a rise between two
    // polls fails at once, while standing still passes.
    float height = Player::Find("Monkey")->LocalPosition().y;
    player.WaitUntil(
        [&] {
            const float now = Player::Find("Monkey")->LocalPosition().y;
            player.Expect(now <= height, "the monkey to come straight down out of the clouds");
            height = now;
            return landed();
        },
        "the monkey to come down on the shore", 1.5f);
    player.ExpectCleared();
}

WALKTHROUGH(spinning_knife) {
    player.ExpectNotCleared();
    // A cut does not end the round: no restart is expected, and the second tap must bring the same
    // mark and warning as the first.
    for (int cut = 0; cut < 2; ++cut) {
        player.Tap("Blade");
        player.ExpectWrongMark();
        player.Expect(player.Reads("小心刀刃"), "the chef to warn of the blade");
        player.Wait(1.3f);
    }
    player.Tap("Board");
    player.ExpectCleared();
}

WALKTHROUGH(balloon_race) {
    player.ExpectNotCleared(7);
    player.Tap("PickRed");
    player.Hold("BlueBalloon", 0.6f);  // red and yellow still tie
    ExpectLost(player, 7);

    player.Tap("PickRed");
    player.Hold("RedBalloon", 0.6f);
    player.Hold("BlueBalloon", 0.6f);
    ExpectLost(player, 7);

    // Yellow wins once both of its rivals have been held. The round before lost because one of the
    // two held was the picked balloon itself.
    player.Tap("PickYellow");
    player.Hold("RedBalloon", 0.6f);
    player.Hold("BlueBalloon", 1);
    player.ExpectCleared();
}

WALKTHROUGH(filling_cup) {
    // One pour, with the tap closed 0.3 seconds after `look` appears. The look decides the
    // outcome: LowWater and FullWater lose, HalfWater wins.
    const auto pourUntil = [&](std::string_view look) {
        player.Tap("OpenTap");
        player.WaitFor(look);
        player.Wait(0.3f);
        player.Shot("pouring");
        player.Tap("CloseTap");
    };
    player.Tap("CloseTap");
    player.Wait(0.5f);
    player.Expect(player.Find("Stream")->GetComponent<Image>()->FillAmount() == 0, "no water from a closed tap");
    player.ExpectNotCleared();
    pourUntil("LowWater");
    player.ExpectWrongMark();
    player.Expect(player.Find("Girl")->GetComponent<Image>()->sprite == Sprite::Load("people/girl_sad"),
                  "her sorry to see so little");
    player.ExpectRestarted();
    player.Wait(0.5f);
    pourUntil("FullWater");
    ExpectLost(player);
    pourUntil("HalfWater");
    player.ExpectCleared();
}

WALKTHROUGH(falling_apple) {
    // Finds the apple anew on every call, so it still serves after the restart.
    const auto apple = [] { return Player::Find("Apple")->LocalPosition(); };
    player.Drag("Crate", Spot("Crate").Offset(-300, 0));
    player.ExpectWrongMark();
    // It bumps on the ground, and granny is sorry.
    player.WaitUntil([&] { return apple().y < -255; }, "the apple to reach the ground", 8);
    player.WaitUntil([] { return std::abs(Player::Find("Fruit")->LocalAngle()) > 3; }, "it to bump", 0.5f);
    player.ExpectWrongMark(1);
    player.Expect(player.Find("Granny")->GetComponent<Image>()->sprite == Sprite::Load("people/granny_sad"),
                  "granny to be sorry");
    player.ExpectRestarted();
    player.Wait(0.5f);

    player.WaitUntil([&] { return player.Find("Apple")->LocalPosition().y < 0; }, "the apple to fall half way");
    player.Hold("Apple", 4);
    player.ExpectNotCleared(1);
    ExpectLost(player, 1);

    player.WaitUntil([&] { return player.Find("Apple")->LocalPosition().y < 150; }, "the apple to fall");
    player.Drag("Apple", Spot("Crate").Offset(0, 330));
    // It stops where the crate catches it.
    player.WaitFor("Packed", 3);
    // The match is exact, so even a slight slide within the next 0.3 seconds fails.
    const Vec3 caught = apple();
    player.Wait(0.3f);
    player.Expect(apple() == caught, "the apple to stay in the crate");
    player.ExpectCleared();
}

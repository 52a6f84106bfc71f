#include "playtest/walkthrough.h"

WALKTHROUGH(polar_bear) {
    player.Tap("Panda");
    player.ExpectWrongMark();
    player.Tap("Mud");
    player.ExpectWrongMark();
    player.Rub("Mud", {50, 0}, 3);
    player.ExpectNotCleared();
    player.Shot("half_clean");
    player.Tap("Mud");  // white under the mud: no longer a wrong bear
    player.Wait(0.5f);
    player.Expect(!player.Sees("WrongMark"), "no mark for the bear that shows white");
    const Spot bear = "PolarBear";
    player.Press(bear);
    for (int stroke = 0; stroke < 12 && player.Sees("Puddle"); ++stroke) {
        player.MoveTo(bear.Offset(stroke % 2 == 0 ? 60 : -60, 0), 0.1f);
    }
    player.Release();
    player.WaitUntil([] { return Player::Find("Fur")->LocalPosition().y > 20; }, "the clean bear to jump for joy", 1);
    player.Expect(!player.Sees("Mud") && !player.Sees("Puddle"), "the mud and its puddle gone");
    player.ExpectCleared();
}

WALKTHROUGH(two_doughnuts) {
    const Spot eight = "Eight";
    player.Tap("Counter");
    player.ExpectWrongMark();
    player.Drag(eight.Offset(0, 60), eight.Offset(0, -140));
    player.ExpectNotCleared();
    player.Drag(eight.Offset(-110, 0), eight.Offset(110, 0));
    player.ExpectCleared();
}

WALKTHROUGH(hiccups) {
    player.Drag("Water", "Face");
    player.ExpectWrongMark();
    player.Hold("Nose", 1.5f);
    player.ExpectNotCleared();
    player.Press("Nose");
    player.ExpectNotCleared(2);
    player.Shot("holding");
    player.ExpectCleared();
}

WALKTHROUGH(rabbit_ears) {
    const Ref<SceneObject> storm = player.Find("Storm");
    const float still = storm->LocalAngle();
    player.WaitUntil([&] { return storm->LocalAngle() != still; }, "the storm to rumble", 0.3f);
    player.Tap(storm);
    player.ExpectWrongMark();
    player.Hold("LeftEar", 1);
    player.Expect(player.Reads("另一只还听得见"), "the rabbit to hear on with the other ear");
    player.Hold("RightEar", 1);
    player.ExpectNotCleared();
    const float left = player.Find("LeftEar")->LocalAngle(), right = player.Find("RightEar")->LocalAngle();
    player.Pin("LeftEar");
    player.Shot("one_ear");
    player.Press("RightEar");
    player.ExpectCleared();
    player.Expect(std::abs(DeltaAngle(left, player.Find("LeftEar")->LocalAngle())) > 60 &&
                      std::abs(DeltaAngle(right, player.Find("RightEar")->LocalAngle())) > 60,
                  "both ears folded down over its eyes");
    player.Expect(player.Find("Rabbit")->GetComponent<Image>()->sprite == Sprite::Load("levels/rabbit_ears/asleep") &&
                      player.Sees("Snore") && !player.Sees("Thunder"),
                  "it asleep and snoring, with the thunder unheard");
}

WALKTHROUGH(tablecloth) {
    player.Tap("Teapot");
    player.ExpectWrongMark();
    player.Drag("Cloth", {250, -190}, 1);
    player.ExpectWrongMark();
    player.Wait(0.5f);
    player.Shot("toppled");
    player.ExpectRestarted();
    player.Drag("Cloth", {250, -190}, 0.15f);
    player.ExpectCleared();
}

WALKTHROUGH(umbrella_boat) {
    const auto turn = [&](float degrees) {
        player.Press(Spot("Umbrella").Offset(100, 0));
        player.Circle("Umbrella", degrees, 1);
        player.Release();
    };
    player.Drag("Cat", "River");
    player.ExpectWrongMark();
    turn(100);
    player.ExpectNotCleared();
    turn(100);
    player.ExpectCleared();
}

#include "playtest/walkthrough.h"

WALKTHROUGH(polar_bear) {
    player.Tap("Panda");
    player.ExpectWrongMark();
    player.Tap("Mud");
    player.ExpectWrongMark();
    player.Rub("Mud", {50, 0}, 3);
    player.ExpectNotCleared();
    player.Shot("half_clean");
    player.Rub("Mud", {60, 0}, 6);
    player.Tap("Panda");
    player.Expect(!player.Sees("WrongMark"), "once the bear is clean, nothing else answers");
    player.ExpectCleared();
}

WALKTHROUGH(two_doughnuts) {
    const Spot eight = "Eight";
    player.Tap("Counter");
    player.ExpectWrongMark();
    player.Drag(eight.Offset(0, 60), eight.Offset(0, -140));
    player.ExpectWrongMark();
    player.Tap(eight);
    player.ExpectWrongMark();
    player.Drag(eight.Offset(-110, 0), eight.Offset(110, 0));
    player.Tap("Chef");
    player.Expect(!Player::Reads("卖光"), "once cut, nothing is sold out");
    player.ExpectCleared();
}

WALKTHROUGH(hiccups) {
    player.WaitUntil(
        [] {
            const Ref<SceneObject> nose = Player::Find("Nose");
            return nose->LocalScale().x > 1.1f && nose->Require<Image>()->color.g < 0.9f;
        },
        "a hiccup to flare the nose red");
    player.Shot("snort");
    // Each cure gets its own reply, and picking up the next one hushes the last.
    const auto tryCure = [&](const char* cure, std::string_view reply, std::string_view last) {
        player.Press(cure);
        player.MoveTo(Spot(cure).Offset(0, 60), 0.2f);
        player.Expect(last.empty() || !Player::Reads(last), "the next try hushes the last reply");
        player.MoveTo("Face");
        player.Release();
        player.ExpectWrongMark();
        player.Expect(Player::Reads(reply), "a reply of its own");
    };
    tryCure("Water", "喝了水", "");
    tryCure("Apple", "吃了", "喝了水");
    tryCure("Mouse", "不怕老鼠", "吃了");
    player.Shot("mouse");
    tryCure("Water", "喝了水", "不怕老鼠");
    player.Hold("Nose", 1.5f);
    player.Expect(!Player::Reads("喝了水"), "he says nothing while he holds his breath");
    player.ExpectNotCleared();
    player.Press("Nose");
    player.ExpectNotCleared(2);
    player.Shot("holding");
    player.ExpectCleared();
    player.Release();
    player.Wait(1.5f);
    player.Expect(player.Sees("Relief") && !player.Sees("Hic"), "letting go after the cure brings no hiccup back");
}

WALKTHROUGH(rabbit_ears) {
    player.Tap("Storm");
    player.ExpectWrongMark();
    player.Hold("LeftEar", 1);
    player.Hold("RightEar", 1);
    player.ExpectNotCleared();
    player.Pin("LeftEar");
    player.Shot("one_ear");
    player.Press("RightEar");
    player.ExpectCleared();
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

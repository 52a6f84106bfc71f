// Levels that are solved by moving the phone or dimming it.

#include "playtest/walkthrough.h"

WALKTHROUGH(melon_cart) {
    player.Drag("Cart", "Pig");
    player.ExpectWrongMark();
    player.HoldKey(ControlKey::TiltLeft, 0.5f);
    player.ExpectNotCleared();
    player.HoldKey(ControlKey::TiltRight, 1.1f);
    player.WaitFor("Slice", 2);
    player.Expect(player.Find("Slice")->LocalScale().x < 0.9f, "the slice to spring up");
    player.ExpectCleared();
}

WALKTHROUGH(stuck_turtle) {
    player.Drag("Turtle", Spot("Turtle").Offset(0, 200));
    player.ExpectWrongMark();
    player.Key(ControlKey::Shake);
    player.Key(ControlKey::FaceUp);
    player.ExpectNotCleared(3);
    player.Key(ControlKey::FaceDown);
    player.ExpectCleared();
}

WALKTHROUGH(piggy_bank) {
    player.Tap("Bank");
    player.ExpectWrongMark();
    player.Drag("Hammer", "Bank");
    player.ExpectWrongMark();
    player.Wait(1);                     // the mark has gone
    player.Drag("Hammer", {200, 150});  // swung at the air
    player.Wait(0.5f);
    player.Expect(!player.Sees("WrongMark"), "a swing that misses the bank not to count as a blow");
    player.Key(ControlKey::Shake);
    player.Key(ControlKey::FaceDown);
    player.ExpectNotCleared(3);
    player.Key(ControlKey::UpsideDown);
    player.ExpectCleared();
    const List<Ref<SceneObject>> coins = player.Find("Coins")->Children();
    player.Expect(
        std::ranges::all_of(coins, [](const Ref<SceneObject>& coin) { return coin->LocalPosition().y > 300; }),
        "every coin to tumble out onto the table");
}

WALKTHROUGH(snow_globe) {
    player.Drag("Cloud", "Globe");
    player.ExpectWrongMark();
    player.HoldKey(ControlKey::TiltRight, 1);
    player.Key(ControlKey::Rest);
    player.ExpectNotCleared(3);
    player.Key(ControlKey::Shake);
    player.ExpectCleared();
}

WALKTHROUGH(sleepy_owl) {
    player.Tap("Alarm");
    player.ExpectWrongMark();
    player.HoldKey(ControlKey::Dim, 0.3f);
    player.ExpectNotCleared();
    player.HoldKey(ControlKey::Dim, 0.4f);
    player.ExpectCleared();
}

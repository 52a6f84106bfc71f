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
    player.Drag("Hammer", "Bank");
    player.ExpectWrongMark();
    player.Key(ControlKey::Shake);
    player.Key(ControlKey::FaceDown);
    player.ExpectNotCleared(3);
    player.Key(ControlKey::UpsideDown);
    player.ExpectCleared();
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

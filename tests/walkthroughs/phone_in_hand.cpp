// Levels that are solved by moving the phone or dimming it.

#include "playtest/walkthrough.h"

WALKTHROUGH(melon_cart) {
    player.Drag("Cart", "Pig");
    player.ExpectWrongMark();
    player.HoldKey(ControlKey::TiltLeft, 0.5f);
    player.ExpectNotCleared();
    player.HoldKey(ControlKey::TiltRight, 1.1f);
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
    for (const char* wrong : {"Alarm", "Owl", "Sun"}) {
        player.Tap(wrong);
        player.ExpectWrongMark();
    }
    player.HoldKey(ControlKey::Dim, 0.3f);
    player.ExpectNotCleared();
    // Each tap of the key dims the screen a step, until the night falls over the whole picture.
    for (int tap = 0; tap < 4 && !Player::Sees("Night"); ++tap) player.Key(ControlKey::Dim);
    const Ref<CanvasGroup> night = Player::Find("Night")->Require<CanvasGroup>();
    player.Expect(night->alpha < 0.9f, "the night to fall gently");
    player.ExpectCleared();
    player.Expect(night->alpha == 1 && !Player::Sees("Sun"), "a night sky over the owl");
}

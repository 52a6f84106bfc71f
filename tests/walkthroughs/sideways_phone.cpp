// Levels where the phone is turned on its side.

#include "playtest/walkthrough.h"

WALKTHROUGH(sideways_sleeper) {
    player.ExpectNotCleared(3);
    player.Tap("Sleeper");
    player.ExpectWrongMark();
    player.Tap("Quilt");
    player.ExpectWrongMark();
    // Laid flat, stood upright or turned upside down, he stays lying.
    player.Key(ControlKey::FaceUp);
    player.Key(ControlKey::Upright);
    player.Key(ControlKey::UpsideDown);
    player.ExpectNotCleared();
    player.Key(ControlKey::Rest);
    // Turned left, his head hangs down.
    player.HoldKey(ControlKey::TurnLeft, 0.8f);
    player.ExpectWrongMark();
    player.Key(ControlKey::Rest);
    player.Wait(1);
    // Turned right, he stands on his feet.
    player.HoldKey(ControlKey::TurnRight, 0.8f);
    player.ExpectCleared();
}

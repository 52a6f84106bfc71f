// Levels where the phone has to be moved, but gently and only so far.

#include "playtest/walkthrough.h"

namespace {

float LocalX(std::string_view name) { return Player::Find(name)->LocalPosition().x; }

}  // namespace

WALKTHROUGH(pram_lullaby) {
    player.ExpectNotCleared(3);
    player.Tap("Rattle");
    player.ExpectWrongMark();
    player.Tap("Baby");
    player.ExpectWrongMark();
    // Tipped all the way, the pram rushes past and startles him.
    player.HoldKey(ControlKey::TiltRight, 1.4f);
    player.ExpectWrongMark();
    player.Key(ControlKey::Rest);
    player.ExpectRestarted();
    // A gentle push over and back.
    player.HoldKey(ControlKey::TiltRight, 0.5f);
    player.WaitUntil([] { return LocalX("Pram") > 150; }, "the pram rolling to the right");
    player.HoldKey(ControlKey::TiltLeft, 1);
    player.ExpectCleared();
}

WALKTHROUGH(spreading_pancake) {
    player.ExpectNotCleared(3);
    player.Drag("Batter", Spot("Batter").Offset(140, 0));
    player.ExpectWrongMark();
    const auto batter = [] { return Player::Find("Batter")->LocalScale().x; };
    // Stood on end, the pan pours the batter out.
    player.HoldKey(ControlKey::TiltRight, 0.7f);
    player.Key(ControlKey::Upright);
    player.ExpectWrongMark();
    player.ExpectRestarted();
    // Laid flat at once, the pancake is too small; never laid flat, the batter runs over the rim.
    player.Key(ControlKey::Rest);
    player.HoldKey(ControlKey::TiltRight, 0.7f);
    player.Key(ControlKey::FaceUp);
    player.ExpectWrongMark();
    player.Expect(batter() < 0.9f, "a small pancake");
    player.ExpectRestarted();
    player.Key(ControlKey::Rest);
    player.HoldKey(ControlKey::TiltRight, 0.7f);
    player.ExpectWrongMark(6);
    player.Expect(batter() > 1.08f, "batter over the rim");
    player.ExpectRestarted();
    // Laid flat as the batter reaches the rim.
    player.Key(ControlKey::Rest);
    player.HoldKey(ControlKey::TiltRight, 0.7f);
    player.WaitUntil([&] { return batter() >= 0.93f; }, "the batter nearing the rim");
    player.Key(ControlKey::FaceUp);
    player.ExpectCleared();
}

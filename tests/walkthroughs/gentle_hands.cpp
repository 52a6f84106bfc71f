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
    // Barely tipped, it creeps over and back too slowly to lull him, and that is said.
    player.HoldKey(ControlKey::TiltRight, 0.15f);
    player.WaitUntil([] { return LocalX("Pram") > 170; }, "the pram creeping to the right", 20);
    player.HoldKey(ControlKey::TiltLeft, 0.3f);
    player.WaitFor("StillCrying", 20);
    player.Shot("too_slow");
    player.ExpectNotCleared(1);
    player.HoldKey(ControlKey::TiltLeft, 0.3f);
    player.WaitUntil([] { return LocalX("Pram") < -150; }, "the pram back at the left");
    player.Key(ControlKey::Rest);
    // Shoved, the phone tipped onto its side, the pram rushes past and startles him; it stays in the room.
    player.HoldKey(ControlKey::TiltRight, 1.5f);
    player.ExpectWrongMark();
    player.Expect(player.Reads("吓死宝宝了"), "the baby to cry out in fright");
    player.Wait(0.5f);
    player.Expect(LocalX("Pram") < 190, "the pram to stop short of the edge of the screen");
    player.Key(ControlKey::Rest);
    player.ExpectRestarted();
    // Gently over, but shoved back, it startles him all the same.
    player.HoldKey(ControlKey::TiltRight, 0.6f);
    player.WaitUntil([] { return LocalX("Pram") > 150; }, "the pram rolling to the right");
    player.HoldKey(ControlKey::TiltLeft, 0.6f);
    player.HoldKey(ControlKey::TiltLeft, 1.5f);
    player.ExpectWrongMark();
    player.Expect(!player.Sees("Zzz"), "no sleep after a rough pass");
    player.Key(ControlKey::Rest);
    player.ExpectRestarted();
    // Rocked as a hand rocks, a hold of a key to one side and then to the other. The first hold back only puts the
    // phone level: the pram stops at the far side, and the baby cries on until it is pushed back.
    player.HoldKey(ControlKey::TiltRight, 1.2f);
    player.WaitUntil([] { return LocalX("Pram") > 150; }, "the pram rolling to the right");
    player.Expect(!player.Reads("吓死宝宝了"), "a firm but gentle push not to startle him");
    player.HoldKey(ControlKey::TiltLeft, 1.2f);
    player.WaitFor("Stuck", 3);
    player.Shot("stopped");
    player.ExpectNotCleared(0.5f);
    player.HoldKey(ControlKey::TiltLeft, 0.8f);
    player.ExpectCleared();
    player.Expect(!player.Reads("车停了"), "the sleeping baby's pram stopping without a word");
}

WALKTHROUGH(spreading_pancake) {
    player.ExpectNotCleared(3);
    player.Drag("Batter", Spot("Batter").Offset(140, 0));
    player.ExpectWrongMark();
    const auto batter = [] { return Player::Find("Batter")->LocalScale().x; };
    const auto onThePan = [] { return Player::Find("Runny")->LocalPosition().y > -110; };
    // Stood on end, the pan pours the batter out.
    player.HoldKey(ControlKey::TiltRight, 0.7f);
    player.Key(ControlKey::Upright);
    player.ExpectWrongMark();
    player.WaitUntil([&] { return !onThePan(); }, "the batter to run off the pan", 1);
    player.ExpectRestarted();
    // Held straight at once, as the note of the tipped phone asks, the pancake is too small.
    player.Key(ControlKey::Rest);
    player.HoldKey(ControlKey::TiltRight, 0.7f);
    player.Key(ControlKey::Rest);
    player.ExpectWrongMark();
    player.Expect(batter() < 0.9f && player.Reads("饼太小了"), "a small pancake, and that said");
    player.Shot("small");
    // Stood on end now, the small pancake stays where it is until the pan is given back.
    player.Key(ControlKey::Upright);
    player.Wait(0.4f);
    player.Expect(onThePan(), "a lost pancake not to spill as well");
    player.ExpectRestarted();
    // Left tipped, the batter runs over the rim, and that is judged as it happens.
    player.HoldKey(ControlKey::TiltRight, 0.7f);
    player.WaitUntil([&] { return batter() > 1.08f; }, "the batter over the rim");
    player.ExpectWrongMark(0.5f);
    player.Expect(player.Reads("面糊流出锅了") && !player.Reads("饼太小了"), "the batter over the rim, and that said");
    player.Shot("overflowed");
    player.ExpectRestarted();
    // Laid flat as the batter reaches the rim.
    player.Key(ControlKey::Rest);
    player.HoldKey(ControlKey::TiltRight, 0.7f);
    player.WaitUntil([&] { return batter() >= 0.93f; }, "the batter nearing the rim");
    player.Key(ControlKey::FaceUp);
    player.ExpectCleared();
    player.WaitUntil([] { return Player::Reads("下一关"); }, "the win screen");
    player.Wait(1);
    player.Expect(!Player::Reads("拿正"), "no note of the phone over the win screen");
}

// Levels where the phone is turned on its side.

#include "playtest/walkthrough.h"

WALKTHROUGH(sideways_sleeper) {
    const auto quiltX = [] { return Player::Find("Quilt")->LocalPosition().x; };
    const float tucked = quiltX();
    player.ExpectNotCleared(3);
    player.Tap("Sleeper");
    player.ExpectWrongMark();
    player.Tap("Quilt");
    player.ExpectWrongMark();
    // Laid flat, stood upright or turned upside down, the quilt stays on him.
    player.Key(ControlKey::FaceUp);
    player.Key(ControlKey::Upright);
    player.Key(ControlKey::UpsideDown);
    player.ExpectNotCleared();
    player.Expect(quiltX() == tucked, "the quilt to stay where it was");
    player.Key(ControlKey::Rest);
    // Turned left, the quilt slides up over his head, and he sleeps on.
    player.HoldKey(ControlKey::TurnLeft, 0.8f);
    player.ExpectWrongMark();
    player.Expect(quiltX() < tucked - 60, "the quilt to slide over his head");
    player.Expect(Player::Sees("Snore"), "him to sleep on");
    player.Shot("covered");
    player.Key(ControlKey::Rest);
    player.Wait(1);
    // Turned right, the quilt slides off the foot of the bed, and the cold wakes him.
    player.HoldKey(ControlKey::TurnRight, 0.8f);
    player.WaitUntil([&] { return quiltX() > 250; }, "the quilt to slide off the bed");
    player.Expect(!Player::Sees("Snore"), "him to stop snoring");
    player.WaitUntil([] { return Player::Reads("好冷"); }, "him to say he is cold");
    const Ref<SceneObject> quilt = Player::Find("Quilt");
    player.Expect(quilt->LocalPosition().y < -250 && std::abs(std::remainder(quilt->LocalAngle() + 30, 360.0f)) < 1,
                  "the quilt tumbled onto the floor");
    player.Expect(
        Player::Find("Sleeper")->GetComponent<Image>()->sprite == Sprite::Load("levels/sideways_sleeper/cold"),
        "him up and shivering");
    player.Shot("cold");
    player.ExpectCleared();
    // Turned on round past upside down, so that the quilt would go over his head again, he says nothing more.
    player.SetKey(ControlKey::TurnRight, true);
    player.Wait(2.5f);
    player.SetKey(ControlKey::TurnRight, false);
    player.Expect(!Player::Sees("Snug") && quiltX() > 250, "nothing more after the win");
}

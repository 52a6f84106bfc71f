// Levels that are solved by moving the phone or dimming it.

#include "playtest/walkthrough.h"

WALKTHROUGH(melon_cart) {
    player.Drag("Cart", "Pig");
    player.ExpectWrongMark();
    // A short tilt to the left must not win; the longer one to the right brings out the slice.
    player.HoldKey(ControlKey::TiltLeft, 0.5f);
    player.ExpectNotCleared();
    player.HoldKey(ControlKey::TiltRight, 1.1f);
    player.WaitFor("Slice", 2);
    // Looked at as soon as the slice appears, while it is still growing; one that popped up at
    // full size would fail.
    player.Expect(player.Find("Slice")->LocalScale().x < 0.9f, "the slice to spring up");
    player.ExpectCleared();
}

WALKTHROUGH(stuck_turtle) {
    const Ref<SceneObject> turtle = player.Find("Turtle"), shell = player.Find("Shell");
    // The resting angle is read before the drag, so that the rocking can be told from how the
    // shell lay at first.
    const float rocked = shell->LocalAngle();
    player.Drag("Turtle", Spot("Turtle").Offset(0, 200));
    player.Expect(turtle->LocalScale().x != 1 && shell->LocalAngle() != rocked, "it wriggles, rocking on its back");
    player.ExpectWrongMark();
    player.Key(ControlKey::Shake);
    player.Key(ControlKey::FaceUp);
    player.ExpectNotCleared(3);
    // Only this turn frees the turtle: the shake and the face-up turn before it must leave the
    // level unsolved.
    player.Key(ControlKey::FaceDown);
    player.WaitUntil([&] { return turtle->LocalPosition().y > 0; }, "the turtle to jump up", 2);
    player.ExpectCleared();
    // The height was above 0 in the jump, so being under -189 now shows it came down again. The
    // angle is compared round the circle, so 359.5 counts as half a degree from upright.
    player.Expect(std::abs(DeltaAngle(shell->LocalAngle(), 0)) < 1 && turtle->LocalPosition().y < -189 &&
                      shell->GetComponent<Image>()->sprite == Sprite::Load("animals/turtle_happy"),
                  "it lands the right way up, glad");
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
    // With the phone upside down the coins fall towards the top of the picture, hence heights
    // above 300.
    player.Expect(
        std::ranges::all_of(coins, [](const Ref<SceneObject>& coin) { return coin->LocalPosition().y > 300; }),
        "every coin to tumble out onto the table");
}

WALKTHROUGH(snow_globe) {
    // The cloud's place is noted before it is touched, to check later that it came back within 1
    // of it.
    const Vec2 sky = Spot("Cloud").OnScreen();
    player.Press("Cloud");
    player.MoveTo("Globe");
    // Checked before the release, because the cloud leaves the globe once it is let go.
    player.Expect(Distance(Spot("Cloud").OnScreen(), Spot("Globe").OnScreen()) < 5, "the cloud comes along");
    player.Release();
    player.ExpectWrongMark();
    player.Wait(0.5f);
    player.Expect(Distance(Spot("Cloud").OnScreen(), sky) < 1, "the cloud drifts back to the sky");
    player.Tap("Globe");
    player.ExpectWrongMark();
    player.HoldKey(ControlKey::TiltRight, 1);
    // The phone is brought level again, so that the shake alone is what clears the level.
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
    // The fade has to be caught before the cleared check, by which time the night is fully dark.
    player.Expect(night->alpha < 0.9f, "the night to fall gently");
    player.ExpectCleared();
    player.Expect(night->alpha == 1 && !Player::Sees("Sun"), "a night sky over the owl");
    player.WaitUntil([] { return Player::Reads("下一关"); }, "the win screen");
    // Gives a note about the keys time to show up, if one were coming.
    player.Wait(0.5f);
    player.Expect(!Player::Reads("键调亮"), "the screen bright again, with no note of the keys, on the win screen");
}

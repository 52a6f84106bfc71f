// Toys and things that answer only the right handling: wound up, shaken, stroked the right way.

#include "playtest/walkthrough.h"

WALKTHROUGH(wind_up_mouse) {
    player.ExpectNotCleared(2);
    player.Tap("Mouse");
    player.ExpectWrongMark();
    player.Expect(player.Reads("它怎么不跑"), "the cat puzzled that the mouse stays put");
    const Ref<SceneObject> crank = player.Find("Crank");
    // Two fingers on the key where it is drawn.
    player.Pinch("Crank", 1, 200, 0.8f);
    player.WaitFor("Slack", 1);
    player.Expect(crank->LocalAngle() == 0, "a twist the wrong way to wind nothing, and to say so");
    // A factor of 1 keeps the fingers equally far apart, so this is a pure twist, against the
    // direction of the one that wound nothing.
    player.Pinch("Crank", 1, -240, 1);
    player.ExpectNotCleared(1);
    player.Expect(crank->LocalAngle() != 0 && player.Find("Mouse")->LocalScale().y < 1.75f,
                  "the key to turn with the fingers and the mouse to crouch on its spring");
    player.Expect(!player.Sees("Slack"), "a spring half wound is not called slack");
    // The other way of two fingers: one kept down on the key, the other turning round it.
    player.Pin(Spot("Crank").Offset(-40, 0));
    player.Press(Spot("Crank").Offset(60, 0));
    // The pressed finger goes round the key at a distance of 60 while the pinned one stays,
    // turning in the same direction as the twist that wound the spring.
    player.Circle("Crank", -300, 1.2f);
    player.Release();
    player.ExpectCleared();
    // Release lifts the pressed finger but not the pinned one, and nothing here unpins it. The win
    // screen has to be up first for the check on FingerMark to tell whether it went.
    player.WaitUntil([] { return Player::Reads("下一关"); }, "the win screen");
    player.Expect(!Player::Sees("FingerMark"), "no finger left pinned over the win screen");
}

WALKTHROUGH(ketchup_on_the_chips) {
    const auto bottle = [] { return Player::Find("Bottle"); };
    player.ExpectNotCleared(2);
    player.Tap("Bottle");
    // Looked for frame by frame and before the wrong mark, because the bottle may be back in shape
    // by the time the mark is found.
    player.WaitUntil([&] { return std::abs(bottle()->LocalScale().x - 1) > 0.03f; }, "the bottle to squish", 0.3f);
    player.ExpectWrongMark();
    player.Expect(Player::Reads("只挤出一口气") &&
                      Player::Find("Girl")->GetComponent<Image>()->sprite == Sprite::Load("people/girl_sad"),
                  "a squeeze gives only a puff of air, and her a long face");
    player.Shot("squeezed");
    player.Press("Bottle");
    player.MoveTo(Spot("Chips").Offset(0, 180), 1);
    player.Expect(std::abs(DeltaAngle(180, bottle()->LocalAngle())) < 1, "the bottle held cap down");
    player.ExpectNotCleared(1);
    player.Shot("held");
    player.Release();
    player.ExpectNotCleared(1);
    player.Expect(!Player::Sees("Ketchup"), "the bottle held calmly over the chips to let nothing out");
    player.Expect(std::abs(DeltaAngle(0, bottle()->LocalAngle())) < 1, "the bottle back on its base");
    // Shaken by hand beside the chips, it is aimed wrong.
    player.Press("Bottle");
    player.MoveTo(Spot("Chips").Offset(300, 180), 0.4f);
    // The finger is still down, swinging between 400 and 200 to the right of the chips, 200 each
    // way in 0.15 s if the hand is fast enough.
    for (int stroke = 0; stroke < 6; ++stroke) player.MoveTo(Spot("Chips").Offset(stroke % 2 ? 200 : 400, 180), 0.15f);
    player.WaitFor("Aim", 1);
    player.Release();
    player.Expect(!Player::Sees("Ketchup"), "nothing poured beside the chips");
    // Without the pause the word brought up by the hand shaking could still be there and answer
    // for the shake that follows.
    player.Wait(2);
    player.Key(ControlKey::Shake);
    player.WaitFor("Aim", 1);
    player.Shot("missed");
    player.ExpectNotCleared(1);
    player.Expect(!Player::Sees("Ketchup"), "the phone shaken with the bottle on the table to let nothing out");
    // An old Aim left on the screen would spoil the later checks that nothing is said once the
    // ketchup is out.
    player.WaitUntil([] { return !Player::Sees("Aim"); }, "the word to go", 3);
    player.Press("Bottle");
    player.MoveTo(Spot("Chips").Offset(0, 180), 0.6f);
    player.Key(ControlKey::Shake);
    player.WaitFor("Ketchup", 1);
    player.Shot("poured");
    // Shaken on away from the chips with the ketchup out, it has nothing more to say.
    player.MoveTo(Spot("Chips").Offset(300, 180), 0.3f);
    // The same swing that brought up Aim in six strokes, now with two more, so silence here comes
    // from the ketchup being out and not from shaking too little.
    for (int stroke = 0; stroke < 8; ++stroke) player.MoveTo(Spot("Chips").Offset(stroke % 2 ? 200 : 400, 180), 0.15f);
    player.Expect(!Player::Sees("Aim"), "nothing said once the ketchup is out");
    player.Release();
    player.ExpectCleared();
    player.Key(ControlKey::Shake);
    player.Wait(0.5f);
    player.Expect(!Player::Sees("Aim"), "a shake after the win to say nothing");
}

// Levels won by how the fingers stay on the screen: held, lifted together, or kept off it.

#include "playtest/walkthrough.h"

WALKTHROUGH(hidden_game_icon) {
    const auto hide = [&player] {
        player.Press("GameIcon");
        player.Wait(1.2f);
        player.MoveTo("StudyFolder");
        player.Release();
        player.WaitUntil([] { return !Player::Sees("GameIcon"); }, "the game to go into the folder", 1);
    };
    player.Tap("GameIcon");
    player.ExpectWrongMark();  // a tap starts the game
    player.Drag("GameIcon", "StudyFolder");
    player.ExpectWrongMark();    // it will not move before it wiggles
    player.ExpectWrongMark(10);  // Mum comes in and sees it
    player.ExpectRestarted();

    hide();
    const Spot screen = Spot("Phone").Offset(0, -200);
    player.Pin(screen);
    player.Shot("finger_on_phone");
    player.ExpectWrongMark(10);  // the game is hidden, but the phone is still in hand
    player.Pin(screen);
    player.ExpectRestarted();

    hide();
    player.Shot("hidden");
    player.ExpectCleared(10);
}

WALKTHROUGH(fair_chick_feeding) {
    player.Tap("MiddleChick");
    player.ExpectWrongMark();
    player.Expect(player.Reads("不公平"), "the others to find it unfair");
    player.Pin("LeftChick");
    player.Pin("RightChick");
    player.Key(ControlKey::LiftPinned);
    player.ExpectWrongMark();  // two at once still leave one out
    player.Pin("LeftChick");
    player.Pin("MiddleChick");
    player.Pin("RightChick");
    player.Shot("three_fingers");
    player.Key(ControlKey::LiftPinned);
    player.ExpectCleared();
}

WALKTHROUGH(forgotten_passcode) {
    const Spot screen("Phone");
    player.Tap(screen);
    player.ExpectWrongMark();  // the screen is off
    player.Tap("PowerKey");
    player.ExpectNotCleared(1);
    Player::Expect(Player::Sees("Dark"), "a tap on the side key to leave the phone off");
    player.Hold("PowerKey", 1.3f);
    player.WaitFor("LockScreen", 1);
    player.Drag(screen.Offset(0, 150), screen.Offset(0, -150), 0.4f);
    player.ExpectNotCleared(1);
    Player::Expect(!Player::Sees("Pad"), "a swipe down to leave the lock screen shut");
    player.Drag(screen.Offset(0, -150), screen.Offset(0, 150), 0.4f);
    player.WaitFor("Pad", 1);
    player.Tap("One");
    player.ExpectWrongMark();
    player.Tap("Fingerprint");
    player.ExpectNotCleared(1);
    player.Hold("Fingerprint", 1.3f);
    player.ExpectCleared();
}

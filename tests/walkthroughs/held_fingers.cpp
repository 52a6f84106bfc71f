// Levels won by how the fingers stay on the screen: held, lifted together, or kept off it.

#include "playtest/walkthrough.h"

WALKTHROUGH(hidden_game_icon) {
    const auto hide = [&player] {
        player.Press("GameIcon");
        player.Wait(1.2f);
        player.MoveTo("StudyFolder");
        player.Release();
        player.WaitUntil([] { return !Player::Sees("GameIcon"); }, "the game to go into the folder", 1);
        player.WaitUntil([] { return Player::Find("StudyFolder")->LocalScale().x > 1.05f; }, "the folder to gulp it",
                         0.4f);
    };
    player.Tap("GameIcon");
    player.ExpectWrongMark();  // a tap starts the game
    const Vec2 icon = Spot("GameIcon").OnScreen();
    player.WaitUntil([] { return !Player::Sees("WrongMark"); }, "the mark to go");
    player.Drag("GameIcon", "StudyFolder");
    player.ExpectWrongMark();  // it will not move before it wiggles, and so the game opens
    player.Expect(Distance(Spot("WrongMark").OnScreen(), icon) < 20, "the game to open where its icon is");
    player.ExpectWrongMark(10);  // Mum comes in and sees it
    player.Expect(player.Reads("又在玩手机") &&
                      player.Find("Mum")->GetComponent<Image>()->sprite == Sprite::Load("people/woman_surprised"),
                  "Mum to be cross");
    player.ExpectRestarted();

    // Held, it wiggles loose; let go beside the folder, it goes back with a word, and is fixed again.
    const Vec2 home = Spot("GameIcon").OnScreen();
    player.Press("GameIcon");
    player.WaitUntil([] { return std::abs(DeltaAngle(0, Player::Find("GameIcon")->LocalAngle())) > 1; },
                     "the icon to wiggle", 1.2f);
    player.Wait(0.2f);
    player.MoveTo(Spot("GameIcon").Offset(0, -150));
    player.Release();
    player.WaitFor("Astray", 1);
    player.Shot("astray");
    player.WaitUntil([&] { return Distance(Spot("GameIcon").OnScreen(), home) < 1; }, "the icon to glide home", 1);
    player.Tap("GameIcon");
    player.ExpectWrongMark();  // a tap opens the game again
    player.ExpectWrongMark(10);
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
    player.WaitFor("Steps", 8);
    player.Shot("knocking");
    // Each word has a place of its own, over no other and over none of the phone's icons and names.
    const auto bounds = [](std::string_view name) {
        for (const Ref<SceneObject>& object : Scene::Current().AllObjects())
            if (object->Name() == name) return object->WorldBounds();
        throw PlayError(Format("no '{}' in the level", name));
    };
    const auto coversThePhone = [&](std::string_view name) {
        for (const Ref<SceneObject>& app : player.Find("Phone")->Children())
            for (const Ref<SceneObject>& part : app->Children())
                if (bounds(name).Overlaps(app->WorldBounds()) || bounds(name).Overlaps(part->WorldBounds()))
                    return true;
        return false;
    };
    for (const char* word : {"Steps", "Praise", "Scold"})
        player.Expect(!coversThePhone(word), "Mum's words clear of the phone");
    player.Expect(!bounds("Steps").Overlaps(bounds("Astray")), "her steps clear of the word about the folder");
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
    player.Tap("HomeKey");
    player.ExpectWrongMark();  // nor does the home button wake it
    player.Tap("PowerKey");
    player.WaitFor("TooShort", 1);
    player.Shot("too_short");
    player.ExpectNotCleared(1);
    Player::Expect(Player::Sees("Dark"), "a tap on the side key to leave the phone off");
    player.Hold("PowerKey", 1.3f);
    player.WaitFor("LockScreen", 1);
    player.Expect(!Player::Sees("TooShort"), "no word of too short a press once the phone is on");
    player.Shot("lock_screen");
    player.Drag(screen.Offset(0, 150), screen.Offset(0, -150), 0.4f);
    player.ExpectNotCleared(1);
    Player::Expect(!Player::Sees("Pad"), "a swipe down to leave the lock screen shut");
    player.Drag(screen.Offset(0, -150), screen.Offset(0, 150), 0.4f);
    player.WaitFor("Pad", 1);
    player.Shot("pad");
    player.Tap("One");
    player.ExpectWrongMark();
    player.Tap("Fingerprint");
    player.ExpectNotCleared(1);
    player.Press("Fingerprint");
    player.Wait(0.4f);
    player.Expect(Player::Sees("Scan"), "the fingerprint to light up under the finger");
    player.Wait(0.9f);
    player.Release();
    player.ExpectCleared();
}

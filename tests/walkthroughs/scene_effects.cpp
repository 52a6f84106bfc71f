#include "playtest/walkthrough.h"

WALKTHROUGH(swallowed_coins) {
    player.Tap("Refund");
    player.ExpectWrongMark();
    player.Drag("Plug", "Plant");
    player.ExpectNotCleared();
    player.Expect(!player.Sees("Lights"), "no power while the plant hides the socket");
    player.Drag("Plant", Spot("Plant").Offset(0, 260));
    player.Drag("Plug", "Socket");
    player.WaitFor("Lights");
    player.ExpectNotCleared();
    player.Tap("Refund");
    player.Wait(1.3f);
    const auto row = player.Find("Row")->Children();
    player.Expect(row.Count() == 5 && row[0]->LocalPosition().x == -200 && row[4]->LocalPosition().x == 200,
                  "five coins in a centred row");
    player.ExpectCleared();
}

WALKTHROUGH(nimble_mosquito) {
    player.Tap("Mosquito");
    player.ExpectWrongMark();
    player.ExpectNotCleared();
    // Swatted again, and caught by the picture while it dodges: the touch area flies with it.
    const float home = Spot("Insect").OnScreen().x;
    player.Tap("Mosquito");
    player.WaitUntil([&] { return Spot("Insect").OnScreen().x > home + 120; }, "the mosquito to dodge");
    player.Press("Insect");
    player.MoveTo("Pig", 0.5f);
    player.Release();
    player.WaitFor("Sated");
    player.ExpectNotCleared();
    player.Shot("sated");
    player.Tap("Sated");
    player.ExpectCleared();
}

WALKTHROUGH(unlocked_lock) {
    for (const char* key : {"GoldKey", "BlueKey", "PinkKey"}) {
        player.Drag(key, "Padlock");
        player.ExpectWrongMark();
    }
    const Spot bow = Spot("Padlock").Offset(0, 230);
    player.Tap(bow);
    player.ExpectNotCleared();
    player.Drag(bow, bow.Offset(0, 110));
    player.ExpectCleared();
}

WALKTHROUGH(hot_lid) {
    player.Tap("Lid");
    player.ExpectWrongMark();
    player.Drag("TopLog", "Fire");
    player.Drag("MiddleLog", "Fire");
    player.ExpectNotCleared(3);
    player.Shot("rising");
    player.Drag("BottomLog", "Fire");
    player.ExpectCleared();
}

WALKTHROUGH(last_biscuit_roll) {
    player.Drag("Tin", "Girl");
    player.ExpectWrongMark();
    player.ExpectNotCleared();
    float rollX = Spot("Roll").OnScreen().x;
    for (int pat = 0; pat < 3; ++pat) {
        player.Tap("TinBottom");
        player.Wait(0.3f);
        player.Expect(Spot("Roll").OnScreen().x > rollX + 20, "each pat to shake the roll nearer the mouth");
        rollX = Spot("Roll").OnScreen().x;
        if (pat == 1) player.Shot("patted");
    }
    player.ExpectNotCleared();
    player.Shot("out");
    const Spot end = Spot("Roll").Offset(70, 0);
    player.Drag(end, end.Offset(-200, 200));
    player.ExpectNotCleared();
    player.Drag(end, "Girl");
    player.ExpectCleared();
}

WALKTHROUGH(falling_durian) {
    player.Drag("Pig", {200, -350});
    player.ExpectWrongMark();
    player.Tap("Durian");
    player.ExpectWrongMark();
    player.Expect(player.Reads("扎手"), "the durian to prick");
    player.Press({-20, -150});  // a hand on the tree, but it stays there
    player.ExpectWrongMark(15);
    player.Expect(player.Find("Pig")->GetComponent<Image>()->sprite == Sprite::Load("animals/pig"), "the pig woken");
    player.Shot("hit");
    const Vec3 planted = player.Find("Orchard")->LocalPosition();
    player.MoveTo({200, -150});
    player.Expect(player.Find("Orchard")->LocalPosition() == planted, "the tree to stay put once its durian is down");
    player.Release();
    player.ExpectRestarted();
    player.Wait(1);
    player.Drag({-20, -150}, {40, -150});
    player.ExpectNotCleared(1);
    player.Expect(player.Sees("Seconds"), "a tree moved a little keeps its durian over the pig until it is ripe");
    player.Drag({40, -150}, {230, -150});
    const auto durianY = [] { return Player::Find("Durian")->LocalPosition().y; };
    player.WaitUntil([&] { return std::abs(durianY() + 5) < 1; }, "the durian to fall and bounce onto the grass", 3);
    player.ExpectCleared();
}

WALKTHROUGH(iceberg_ahead) {
    player.Tap("Iceberg");
    player.ExpectWrongMark();
    player.Drag("Lens", {160, 70});
    player.ExpectNotCleared(6);
    player.Drag("Cloud", {-200, 240});
    player.WaitFor("Beam");
    player.Shot("melting");
    player.ExpectCleared();
}

WALKTHROUGH(fourth_apple) {
    for (const char* apple : {"LeftApple", "MiddleApple", "RightApple"}) player.Drag(apple, "Opening");
    player.Drag("Tomato", "Opening");
    player.ExpectWrongMark();
    player.ExpectNotCleared();
    player.Drag("PrintedApple", "Opening");
    player.ExpectCleared();
}

WALKTHROUGH(melon_crossing) {
    player.Drag(Spot("Granny").Offset(0, 60), {260, -100});
    player.ExpectWrongMark();
    player.ExpectNotCleared();
    player.Drag("Melon", {0, -200});
    player.Wait(2.2f);
    const auto cars = [&] { return std::pair(player.Find("RedCar")->Position(), player.Find("BlueCar")->Position()); };
    const auto stopped = cars();
    player.Wait(0.5f);
    player.Expect(cars() == stopped, "the cars wait at the crossing");
    player.Wait(0.3f);
    player.Shot("crossing");
    player.ExpectCleared();
}

#include "playtest/walkthrough.h"

WALKTHROUGH(bolted_door_sign) {
    const auto character = [] { return Player::Find("Sign/Character")->GetComponent<Label>()->text; };
    const auto boyX = [] { return Player::Find("Boy")->LocalPosition().x; };
    // The sign reads 门 with a bar across it, drawn for the script that the game speaks.
    player.Expect(character() == "门" || character() == "門", "the sign to read 门");
    player.Expect(player.Sees("Bolt/Simplified") != player.Sees("Bolt/Traditional"), "one bar, for this script");
    player.ExpectNotCleared();
    player.Tap("Door");
    player.WaitUntil([] { return std::abs(Player::Find("Door")->LocalPosition().x) > 3; }, "the door to rattle", 1);
    player.ExpectWrongMark();
    player.Expect(player.Reads("推不动"), "the door to be bolted");
    player.Drag("Bolt", Spot("Bolt").Offset(30, 0));
    player.ExpectNotCleared();
    player.Expect(player.Find("Door")->IsActiveInHierarchy(), "a little push leaves the bar in the character");
    // He pushes as often as he is told, one push after another, and keeps at it while the bar comes out.
    for (int push = 0; push < 3; ++push) player.Tap("Door");
    player.ExpectWrongMark();
    const float home = boyX();
    player.Drag("Bolt", Spot("Bolt").Offset(230, -60));
    player.ExpectWrongMark(0.2f);
    player.WaitFor("Doorway", 0.5f);
    const Vec3 bar = player.Find("Bolt")->LocalPosition();
    player.Expect(std::abs(bar.x - 200) < 5 && std::abs(bar.y + 395) < 5, "the bar to drop to the floor");
    player.Expect(character() == "门" || character() == "門", "the sign to read 门 without its bar");
    // Once it is open he goes in when the push he is making ends, not after all those still to come.
    player.WaitUntil([&] { return boyX() > home + 20; }, "him to go in", 1.6f);
    player.WaitUntil([] { return Player::Reads("我回来啦"); }, "him to say he is home", 1);
    player.Expect(player.Find("Boy")->GetComponent<Image>()->sprite == Sprite::Load("people/boy_happy"), "him glad");
    player.Shot("home");
    // The bar, once out, stays out.
    player.Drag("Bolt", "Sign", 0.3f);
    player.Expect(player.Find("Bolt")->LocalPosition() == bar, "the bar to stay on the floor");
    player.ExpectCleared();
    player.Wait(1.5f);
    player.Expect(!player.Sees("Stuck"), "the pushes left over to find the door open");
}

WALKTHROUGH(overnight_seed) {
    const auto pour = [&] {
        player.Drag("Can", "Pot");
        player.WaitFor("Splash", 0.2f);
        player.WaitUntil([] { return !Player::Sees("Splash"); }, "the water to run into the pot", 1);
    };
    player.ExpectNotCleared();
    pour();
    player.ExpectWrongMark();
    player.Expect(player.Reads("还没发芽呢"), "her to say nothing has come up yet");
    player.Drag("Seed", "Pot");
    player.WaitFor("GoodNight");
    player.Drag("Can", "Pot");
    player.ExpectWrongMark();
    player.ExpectNotCleared(3);
    // Starting again is the night in between; the top bar may show an ad on the way.
    player.Tap("ResetButton");
    player.ExpectRestarted();
    player.Wait(1);
    if (player.Sees("AdClose")) player.Tap("AdClose");
    player.WaitFor("Sprout");
    player.Expect(!player.Sees("Seed"), "the seed planted yesterday is not to be planted again");
    pour();
    player.ExpectCleared();
    player.Expect(!player.Reads("还没发芽呢"), "a sprout watered not to be too soon");
    player.Expect(player.Sees("Flower") && !player.Sees("Sprout"), "the sprout to flower");
    player.Expect(player.Find("Girl")->GetComponent<Image>()->sprite == Sprite::Load("people/girl_happy"), "her glad");
}

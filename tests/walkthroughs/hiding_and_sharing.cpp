// Levels about hiding from a seeker and about sharing the game.

#include "host/links/links.h"
#include "host/publisher/publisher.h"
#include "playtest/walkthrough.h"

WALKTHROUGH(hide_and_seek_piglet) {
    const auto behindTheBush = [] {
        const Ref<SceneObject> over = input::HitTest(Spot("Bush").OnScreen());
        return over && over->Name() == "Bush";
    };
    player.ExpectNotCleared(1.5f);
    // At the end of the count the others run behind the bush and duck out of sight there; the piglet goes with
    // them, but pops straight back up.
    player.WaitFor("BoyDucks", 3);
    player.Expect(!player.Sees("Boy") && player.Sees("SheepDucks"), "the others to run off to hide");
    player.Shot("ducking");
    player.WaitUntil([&] { return player.Find("BoyDucks")->LocalPosition().x > 0; }, "the boy to run", 0.5f);
    player.Expect(behindTheBush(), "him to run behind the bush, not over it");
    player.Expect(player.Find("PigDucks")->LocalPosition().x < 200, "the piglet to run along with them");
    player.WaitUntil([&] { return player.Find("BoyDucks")->LocalPosition().y < -280; }, "the boy to duck", 0.5f);
    const Ref<SceneObject> underTheGrass = input::HitTest(Spot(40, -420).OnScreen());
    player.Expect(!underTheGrass || underTheGrass->Parent() != player.Find("Ducking"),
                  "them to duck out of sight, not below the grass");
    player.WaitUntil([] { return !Player::Sees("BoyDucks") && !Player::Sees("SheepDucks"); }, "them to duck", 1);
    player.WaitFor("Hungry", 1);
    player.Expect(player.Sees("Pig"), "the piglet, hungry, will not stay hidden");
    player.Shot("hidden");
    player.ExpectNotCleared(2);
    // Hidden by hand behind the bush or in the box, it comes straight back.
    player.Drag("Pig", "Bush");
    player.WaitFor("Hungry", 1);
    player.Wait(2);
    player.Drag("Pig", "Box");
    player.WaitUntil([] { return !Player::Sees("Pig"); }, "the piglet to get into the box", 0.3f);
    player.ExpectWrongMark();
    player.WaitFor("Pig");
    player.Expect(player.Sees("Stuffy") && !player.Sees("Hungry"), "out of the box, it finds it stuffy in there");
    player.Wait(1);
    // The apple let go anywhere else goes back to the tree.
    for (const char* spot : {"Bush", "Pig"}) {
        player.Drag("Apple", spot);
        player.WaitFor("AppleBack", 1);
        player.Shot("apple_back");
        player.Wait(2);
    }
    player.Drag("Apple", "Box");
    player.WaitFor("Crunch", 1);
    player.Expect(!player.Sees("AppleBack") && !player.Sees("Pig"), "the apple in the box, and the piglet after it");
    player.Tap("ResetButton");
    player.ExpectRestarted();
    if (player.Sees("AdClose")) player.Tap("AdClose");

    // The apple given to the piglet in front of the box while they count goes into the box and waits there, for
    // nobody is hiding yet: the piglet hops in after it once the count is over.
    player.Drag("Apple", "PigOut");
    player.WaitUntil([] { return std::abs(Player::Find("Box")->LocalAngle()) > 1; }, "the box to take the apple", 0.5f);
    player.Expect(!player.Sees("Apple") && player.Sees("Counting") && player.Sees("PigOut"), "the apple in the box");
    player.WaitUntil([] { return !Player::Sees("Counting"); }, "the count to end", 4);
    player.Expect(!player.IsCleared(), "no win before the piglet is in");
    while (player.Sees("PigDucks")) {
        player.Expect(player.Find("PigDucks")->LocalPosition().x > 200, "the piglet to hop into the box, not run off");
        player.Wait(0.05f);
    }
    player.WaitFor("Crunch", 1);
    player.Expect(!player.Sees("PigDucks") && !player.Sees("Pig") && !player.Sees("PigOut"), "the piglet in the box");
    player.ExpectCleared();
}

WALKTHROUGH(five_star_review) {
    const auto installed = [] { return Player::Sees("GirlPhone/NewApp"); };
    player.ExpectNotCleared();
    // His copy of the game will not go across to her phone, and goes home.
    player.Press("GameApp");
    player.MoveTo("GirlPhone");
    const Ref<SceneObject> under = input::HitTest(input::PointerPosition());
    player.Expect(under && under->Name() == "GameApp", "his copy to show over her phone");
    player.Release();
    player.ExpectWrongMark();
    player.Expect(player.Reads("拖不过去"), "him to find it will not go");
    player.Wait(1);
    player.Expect(!installed() && links::Opened().empty(), "her phone still has no game");
    const Vec3 at = player.Find("BoyPhone/GameApp")->LocalPosition();
    player.Expect(std::abs(at.x) < 2 && std::abs(at.y + 20) < 2, "his copy to be back on his phone");
    // Her phone's store goes to the game's page, and the game is on her phone.
    player.Tap("StoreApp");
    player.WaitUntil(installed, "the game on her phone");
    player.Expect(player.Find("Girl")->GetComponent<Image>()->sprite == Sprite::Load("people/girl_happy"), "her glad");
    player.Shot("installed");
    player.Expect(links::Opened().size() == 1 && links::Opened()[0] == Publisher::Current().storeAddress,
                  "the game's page in the store was opened");
    player.ExpectCleared();
}

// Levels about hiding from a seeker and about sharing the game.

#include "host/links/links.h"
#include "host/publisher/publisher.h"
#include "playtest/walkthrough.h"

WALKTHROUGH(hide_and_seek_piglet) {
    player.ExpectNotCleared(3.5f);
    // At the end of the count all duck out of sight, but the piglet pops straight back up.
    player.Expect(!player.Sees("Boy") && !player.Sees("BoyHead") && !player.Sees("SheepHead"), "the others hide");
    player.Expect(player.Sees("Pig") && player.Sees("Hungry"), "the piglet, hungry, will not stay hidden");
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
    player.Expect(!player.Sees("AppleBack"), "the apple in the box stays there");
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

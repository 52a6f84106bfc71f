// Levels about hiding from a seeker and about rating the game.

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
    player.Wait(1);
    player.Drag("Pig", "Box");
    player.ExpectWrongMark();
    player.WaitFor("Pig");
    player.Wait(1);
    // The apple let go anywhere else goes back to the tree.
    for (const char* spot : {"Bush", "Pig"}) {
        player.Drag("Apple", spot);
        player.WaitFor("AppleBack", 1);
        player.Shot("apple_back");
        player.Wait(1.5f);
    }
    player.Drag("Apple", "Box");
    player.ExpectCleared();
}

WALKTHROUGH(five_star_review) {
    player.ExpectNotCleared();
    // Five stars coloured in on paper rate nothing, and the card starts again.
    for (const char* star : {"Star1", "Star2", "Star3", "Star4", "Star5"}) {
        player.Tap(star);
        player.Wait(0.3f);
    }
    player.Shot("drawn");
    player.ExpectWrongMark();
    player.ExpectRestarted();
    player.Wait(1);
    player.Expect(!player.Sees("Star5/Lit"), "the card is blank again");
    player.Expect(links::Opened().empty(), "nothing has gone to the store yet");
    player.Tap("Phone");
    player.ExpectCleared();
    player.Expect(links::Opened().size() == 1 && links::Opened()[0] == Publisher::Current().storeAddress,
                  "the game's own store page was asked for");
}

// Levels about hiding from a seeker and about rating the game.

#include "playtest/walkthrough.h"

WALKTHROUGH(hide_and_seek_piglet) {
    player.ExpectNotCleared(3.5f);
    // At the end of the count all duck out of sight, but the piglet pops straight back up.
    player.Expect(!player.Sees("Boy") && !player.Sees("BoyHead") && !player.Sees("SheepHead"), "the others hide");
    player.Expect(player.Sees("Pig"), "the piglet will not stay hidden");
    player.Shot("hidden");
    player.ExpectNotCleared(2);
    player.Drag("Pig", "Box");
    player.ExpectWrongMark();
    player.WaitFor("Pig");
    player.Wait(1);
    player.Drag("Apple", "Box");
    player.ExpectCleared();
}

#include "playtest/walkthrough.h"

WALKTHROUGH(bolted_door_sign) {
    player.ExpectNotCleared();
    player.Tap("Door");
    player.ExpectWrongMark();
    player.Drag("Bolt", Spot("Bolt").Offset(30, 0));
    player.ExpectNotCleared();
    player.Expect(player.Find("Door")->IsActiveInHierarchy(), "a little push leaves the bar in the character");
    player.Drag("Bolt", Spot("Bolt").Offset(230, -60));
    player.ExpectCleared();
}

WALKTHROUGH(overnight_seed) {
    player.ExpectNotCleared();
    player.Drag("Can", "Pot");
    player.ExpectWrongMark();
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
    player.Drag("Can", "Pot");
    player.ExpectCleared();
}

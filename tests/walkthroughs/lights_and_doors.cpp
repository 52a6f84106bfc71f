#include "playtest/walkthrough.h"

WALKTHROUGH(bedtime_title_switch) {
    player.ExpectNotCleared();
    player.Tap("CeilingLamp");
    player.ExpectWrongMark();
    player.Tap("Switch");
    player.ExpectWrongMark();
    player.Tap("BedsideLamp");
    player.WaitFor("OneLeft");
    player.ExpectNotCleared(2);
    // The last character of the title's "第几关".
    player.Tap(Spot("LevelNumber").Offset(60, 0));
    player.Expect(!player.Sees("CeilingGlow"), "the ceiling light is out");
    player.ExpectCleared();
}

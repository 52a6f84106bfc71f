// Levels won by letting time or the weather do the work.

#include "playtest/walkthrough.h"

WALKTHROUGH(raincloud_fire) {
    player.Tap("Flame2");
    player.ExpectWrongMark();
    player.Drag("Bucket", "Flame1");
    player.ExpectWrongMark();
    player.Shot("splash");
    player.Expect(player.Find("Bucket")->LocalPosition().y < -380, "the bucket back at the granny's feet");

    player.ExpectNotCleared(10);
    player.ExpectWrongMark(6);
    player.Shot("burnt");
    player.ExpectRestarted();
    player.Wait(0.5f);

    player.Press("Cloud");
    player.MoveTo({130, 200}, 0.8f);
    player.Wait(0.5f);
    player.Shot("rain");
    player.WaitUntil([] { return !Player::Sees("Flame1") && !Player::Sees("Flame2") && !Player::Sees("Flame3"); },
                     "the rain to put out every flame", 6);
    player.Release();
    player.ExpectCleared();
}

// Levels won by letting time or the weather do the work.

#include "playtest/walkthrough.h"

WALKTHROUGH(raincloud_fire) {
    player.Tap("Flame2");
    player.ExpectWrongMark();
    // Set down away from the fire, the bucket pours nothing and goes home.
    player.Drag("Bucket", Spot(-250, -20));
    player.Wait(0.2f);
    player.Expect(!player.Sees("Splash") && !player.Reads("水太少"), "no water thrown away from the fire");
    player.Expect(player.Find("Bucket")->LocalPosition().y < -380, "the bucket back at the granny's feet");
    player.Drag("Bucket", "Flame1");
    player.ExpectWrongMark();
    player.Shot("splash");
    player.Expect(player.Find("Bucket")->LocalPosition().y < -380, "the bucket back at the granny's feet");

    player.ExpectNotCleared(10);
    player.ExpectWrongMark(6);
    player.Shot("burnt");
    player.ExpectRestarted();
    player.Wait(0.5f);

    // Rain on the left of the roof puts out the flames there; the level is won only when the last is out.
    player.Press("Cloud");
    player.MoveTo({40, 200}, 0.8f);
    player.WaitUntil([] { return !Player::Sees("Flame1"); }, "the rain to put out a flame", 4);
    player.ExpectNotCleared(1.5f);
    player.Expect(player.Sees("Flame3"), "a flame still burning on the right");
    player.Shot("rain");
    player.MoveTo({150, 200}, 0.5f);
    player.WaitUntil([] { return !Player::Sees("Flame1") && !Player::Sees("Flame2") && !Player::Sees("Flame3"); },
                     "the rain to put out every flame", 6);
    player.Release();
    player.ExpectCleared();
}

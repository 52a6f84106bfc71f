// Levels of two fingers, falling things, a countdown and a wanderer.

#include "playtest/walkthrough.h"

WALKTHROUGH(small_umbrella) {
    player.Drag("Boy", "Granny");
    player.ExpectWrongMark();
    player.Pinch("Umbrella", 1.5f);
    player.ExpectNotCleared();
    player.Expect(player.Find("Umbrella")->LocalScale().x == 1, "the umbrella to spring back");
    player.Pinch("Umbrella", 2.4f);
    player.ExpectCleared();
}

WALKTHROUGH(ladder_bridge) {
    player.Drag("Chick", "Hen");
    player.ExpectWrongMark();
    player.Drag("Ladder", "Crossing");
    player.ExpectNotCleared(3);
    player.Drag("Ladder", {100, 150});
    player.Pinch("Ladder", 1, -90);
    player.ExpectNotCleared(3);
    player.Drag("Ladder", "Crossing");
    player.ExpectCleared();
}

WALKTHROUGH(hard_coconut) {
    player.Drag("Rock", "Coconut");
    player.ExpectWrongMark();
    player.Drag("Coconut", {-80, 250});
    player.ExpectNotCleared(3);
    player.Drag("Coconut", Spot("Rock").Offset(-30, 190));
    player.WaitFor("Remark");
    player.ExpectNotCleared(3);
    player.Drag("Coconut", Spot("Rock").Offset(0, 550));
    player.ExpectCleared();
}

WALKTHROUGH(long_red_light) {
    player.Drag("Granny", {250, -300});
    player.ExpectWrongMark();
    player.Tap("CrossingButton");
    player.ExpectNotCleared(8);
    player.Drag("Poster", {0, 100});
    player.Tap("CrossingButton");
    player.ExpectCleared();
}

WALKTHROUGH(restless_butterfly) {
    player.Drag("Net", "Butterfly");
    player.ExpectWrongMark();
    player.Tap("Wings");  // nor can a hand catch it
    player.ExpectWrongMark();
    for (int i = 0; i < 20; ++i) {
        const Vec2 before = player.Find("Butterfly")->Position();
        player.ExpectNotCleared(0.5f);
        const Vec2 now = player.Find("Butterfly")->Position();
        player.Expect(now != before && std::abs(now.x) < 2.8f && std::abs(now.y - 1.1f) < 1.7f, "it to roam its air");
    }
    // Let go away from the plant, the can goes back to its place, dry.
    const Vec2 home = player.Find("Can")->LocalPosition();
    player.Drag("Can", {-150, -120});
    player.Wait(0.6f);
    player.Expect(Distance(Vec2(player.Find("Can")->LocalPosition()), home) < 1 && !player.Sees("Water"),
                  "the can back in its place");
    // Set down on the drooping head and let go at once: it stays and pours onto the flower.
    const Spot head = Spot("Plant").Offset(50, 15);
    player.Drag("Can", head);
    player.WaitFor("Water", 1);
    player.Wait(0.4f);
    player.Expect(player.Find("Water")->Require<Particles>()->Count() > 0, "water to pour from the spout");
    player.Shot("watering");
    const Vec2 above = Spot("Spout").OnScreen() - head.OnScreen();
    player.Expect(std::abs(above.x) < 50 && above.y > 20 && above.y < 140, "the spout pours onto the head");
    player.ExpectCleared();
}

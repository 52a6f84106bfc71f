// Levels of two fingers, falling things, a countdown and a wanderer.

#include "playtest/walkthrough.h"

WALKTHROUGH(small_umbrella) {
    player.Drag("Boy", "Granny");
    player.ExpectWrongMark();
    for (const char* huddled : {"Girl", "Granny"}) {
        player.Tap(huddled);
        player.ExpectWrongMark();
    }
    player.Pinch("Umbrella", 1.5f);
    player.ExpectNotCleared();
    player.Expect(player.Find("Umbrella")->LocalScale().x == 1, "the umbrella to spring back");
    player.Pinch("Umbrella", 2.4f);
    player.ExpectCleared();
    player.Wait(0.5f);
    player.Expect(std::abs(player.Find("WideUmbrella")->LocalScale().x - 2.45f) < 0.01f,
                  "a wide umbrella over all three");
    player.WaitFor("GoRate", 3);  // and then the game asks to be rated
}

WALKTHROUGH(ladder_bridge) {
    const auto chick = [] { return Player::Find("Chick")->LocalPosition(); };
    const Vec3 bank = chick();
    player.Drag("Chick", "Hen");
    player.WaitUntil([] { return Player::Find("Chick")->LocalAngle() != 0; }, "the chick to shrink back", 0.3f);
    player.ExpectWrongMark();
    player.Drag("Ladder", "Crossing");
    player.ExpectNotCleared(3);
    // Let go far to the side or far below, the ladder comes back to the tree.
    for (const Vec2& far : {Vec2(358, -80), Vec2(0, -530)}) {
        player.Drag("Ladder", far);
        player.Wait(0.6f);
        const Vec3 ladder = player.Find("Ladder")->LocalPosition();
        player.Expect(std::abs(ladder.x + 255) < 1 && std::abs(ladder.y - 55) < 1, "the ladder back by the tree");
    }
    player.Drag("Ladder", {100, 150});
    player.Pinch("Ladder", 1, -90);
    player.ExpectNotCleared(3);
    player.Drag("Ladder", "Crossing");
    player.WaitUntil([&] { return chick().y > bank.y + 10; }, "the chick to hop onto the bridge", 0.5f);
    player.ExpectCleared();
    player.Expect(chick().x > 140, "the chick across, with the hen");
}

WALKTHROUGH(hard_coconut) {
    player.Drag("Rock", "Coconut");
    player.ExpectWrongMark();
    // Let go low beside the rock, it slides off and stays on the beach.
    player.Drag("Coconut", {280, -180});
    player.Wait(1.5f);
    player.Expect(player.Find("Coconut")->LocalPosition().x < 290, "the coconut to stay on the beach");
    player.Drag("Coconut", {-80, 250});
    player.ExpectNotCleared(3);
    player.Drag("Coconut", Spot("Rock").Offset(-30, 190));
    player.WaitFor("Remark");
    player.ExpectNotCleared(3);
    player.Drag("Coconut", Spot("Rock").Offset(0, 550));
    // It bursts into two halves with a splash.
    player.WaitFor("Halves", 3);
    const List<Ref<SceneObject>> pieces = player.Find("Halves")->Children();
    player.Frames(2);
    player.Expect(pieces[2]->GetComponent<Particles>()->Count() > 0, "the milk to splash");
    player.ExpectCleared();
    player.Expect(Distance(Vec2(pieces[0]->LocalPosition()), Vec2(-85, -25)) < 1 &&
                      Distance(Vec2(pieces[1]->LocalPosition()), Vec2(85, -30)) < 1,
                  "the halves to fall apart");
    player.Expect(!player.Reads("力气不够大"), "the cracked coconut not to be called too weak a drop");
}

WALKTHROUGH(long_red_light) {
    const auto granny = [] { return Player::Find("Granny")->LocalPosition(); };
    const Vec3 kerb = granny();
    player.Drag("Granny", {250, -300});
    player.WaitUntil([] { return Player::Find("Granny")->LocalAngle() != 0; }, "her to shake her head", 0.3f);
    player.ExpectWrongMark();
    player.Tap("CrossingButton");
    player.ExpectNotCleared(8);
    player.Drag("Poster", {0, 100});
    const Ref<SceneObject> button = player.Find("CrossingButton");
    player.Press(button);
    player.WaitUntil([&] { return button->LocalScale().x > 1.05f; }, "the button to give under the finger", 0.3f);
    player.Release();
    player.WaitUntil([&] { return granny().y > kerb.y + 5; }, "her to step out on the green", 6);
    player.ExpectCleared();
    player.Expect(granny().x > 200, "her across the road");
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

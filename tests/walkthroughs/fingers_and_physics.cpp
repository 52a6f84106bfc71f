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
    player.Drag("Coconut", {-80, 250});
    player.ExpectNotCleared(3);
    player.Drag("Coconut", Spot("Rock").Offset(-30, 190));
    player.WaitFor("Remark");
    player.ExpectNotCleared(3);
    player.Drag("Coconut", Spot("Rock").Offset(0, 550));
    player.ExpectCleared();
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
    for (int i = 0; i < 20; ++i) {
        const Vec2 before = player.Find("Butterfly")->Position();
        player.ExpectNotCleared(0.5f);
        const Vec2 now = player.Find("Butterfly")->Position();
        player.Expect(now != before && std::abs(now.x) < 2.8f && std::abs(now.y - 1.1f) < 1.7f, "it to roam its air");
    }
    player.Press("Can");
    player.MoveTo(Spot("Plant").Offset(120, 170));
    player.Wait(1.2f);
    player.Release();
    player.ExpectCleared();
}

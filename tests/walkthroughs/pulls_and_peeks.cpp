// Levels in which a thing is pulled long, swapped for another or peeked through.

#include "playtest/walkthrough.h"

namespace {

float YOf(const char* name) { return Player::Find(name)->Position().y * 100; }

}  // namespace

WALKTHROUGH(stretchy_cat_window) {
    player.ExpectNotCleared(3);
    player.Drag("Cat/Body", "Window");  // lifted, the cat only jumps and drops back
    player.ExpectWrongMark();
    player.Wait(1.5f);
    const float neck = YOf("Head");
    const Vec2 face = Spot("Head").OnScreen() - screen::Center();
    player.Drag("Head", face + Vec2(0, 45));  // a pull is no pat, though the finger lifts on the head
    player.ExpectWrongMark();
    player.Wait(1.5f);
    player.Drag("Head", {110, 200});  // a cross cat stretches no further than a yawn
    player.ExpectWrongMark();
    player.Expect(YOf("Head") < neck + 80, "the cross cat stays short");
    player.Wait(1.5f);
    player.Rub("Head", {60, 0}, 4);  // stroked, as the tip says
    player.WaitFor("Purring");
    player.Shot("petted");
    player.Drag("Head", {110, 200});
    player.ExpectCleared();
    player.Expect(player.Find("Cat/Body")->Size().y > 450, "the whole cat is long");
}

WALKTHROUGH(stars_after_sunset) {
    player.ExpectNotCleared(3);
    player.Press("Sun");
    player.MoveTo({-150, -200}, 0.5f);  // pushed down by hand, it sticks above the hills
    player.ExpectWrongMark();
    player.Expect(YOf("Sun") > -140, "the sun will not set by hand");
    player.Shot("stuck");
    player.Release();
    player.Wait(1);
    player.Drag("Moon", {0, 250});  // dropped in the sky, it goes back
    player.ExpectWrongMark();
    player.Wait(1);
    player.Drag("Sun", "Moon");
    player.ExpectCleared();
}

WALKTHROUGH(mouse_in_the_dark) {
    player.ExpectNotCleared(3);
    player.Tap("Box");  // lit at first
    player.ExpectWrongMark();
    player.Tap({0, 430});  // the torch pointed up under the title leaves the whole room dark
    const Ref<SceneObject> dark = player.Find("Dark"), under = input::HitTest(Spot("Flower").OnScreen());
    player.Expect(under == dark || (under && under->Parent() == dark), "the room stays dark");
    const Spot ring = Spot("Doughnut").Offset(85, 0);
    player.Tap(ring);  // in the dark a press only brings the torch
    player.ExpectNotCleared(1);
    player.Tap(ring);
    player.ExpectWrongMark();
    player.Shot("lit");
    player.Wait(1);
    const Ref<SceneObject> doughnut = player.Find("Doughnut"), mouse = player.Find("MousePeek");
    const Vec2 before = doughnut->Position(), peek = mouse->Position() - doughnut->Position();
    player.Drag(ring, {60, 40}, 1);  // the mouse keeps behind the doughnut
    player.ExpectWrongMark();
    player.Expect(Distance(Vec2(doughnut->Position()), before) > 0.5f, "the doughnut moves");
    player.Expect(Distance(Vec2(mouse->Position() - doughnut->Position()), peek) < 0.01f, "the mouse keeps behind it");
    player.Wait(1);
    player.Tap("MousePeek");
    if (player.Sees("Dark")) player.Tap("MousePeek");  // the first press may only bring the torch
    player.ExpectCleared();
}

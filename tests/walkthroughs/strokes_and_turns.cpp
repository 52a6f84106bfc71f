#include "playtest/walkthrough.h"

namespace {

void Trace(LevelPlayer& player, const List<Spot>& holes) {
    player.Press(holes[0]);
    for (int next = 1; next < holes.Count(); ++next) {
        player.Shot("tracing");
        player.MoveTo(holes[next], 0.6f);
    }
    player.Release();
}

}  // namespace

WALKTHROUGH(unhappy_girl) {
    player.Drag("Cake", "Girl");
    player.ExpectWrongMark();
    player.Rub("Happy", {40, 0}, 12);
    player.ExpectNotCleared();
    player.Rub("Not", {35, 0}, 2);
    player.ExpectNotCleared();
    player.Rub("Not", {35, 0}, 12);
    player.ExpectCleared();
}

WALKTHROUGH(worm_number) {
    Trace(player, {"Hole1", "Hole2", "Hole4", "Hole5"});
    player.ExpectWrongMark();
    Trace(player, {"Hole1", "Hole2", "Hole4", "WormHole", "Hole5"});
    player.ExpectWrongMark();
    Trace(player, {"WormHole", "Hole4", "Hole5"});
    player.ExpectWrongMark();
    player.ExpectNotCleared();
    Trace(player, {"Hole1", "Hole2", "WormHole", "Hole4", "Hole5"});
    player.ExpectCleared();
}

WALKTHROUGH(eye_chart) {
    const auto blur = player.Find("Blur")->Require<Image>();
    player.Tap("OpensLeft");
    player.ExpectWrongMark();
    player.ExpectNotCleared();
    player.Drag("Glasses", Spot("Eyes").Offset(0, 45));
    player.Expect(blur->color.a > 0.3f && blur->color.a < 0.8f, "half way down, the chart is half clear");
    player.Drag("Glasses", "Eyes");
    player.Expect(blur->color.a < 0.2f, "the chart is clear");
    player.Tap("OpensUp");
    player.ExpectWrongMark();
    player.Tap("OpensLeft");
    player.ExpectCleared();
}

WALKTHROUGH(hanging_apple) {
    player.Drag("Scissors", "CutPlace");
    player.ExpectWrongMark();
    player.Shot("lost");
    player.ExpectRestarted();
    player.Wait(1);
    player.Press(Spot("Pinwheel").Offset(60, 0));
    player.Circle("Pinwheel", 400, 1.5f);
    player.ExpectNotCleared();
    player.Circle("Pinwheel", -300, 1.5f);
    player.Release();
    player.ExpectCleared();
}

WALKTHROUGH(parting_clouds) {
    const Ref<SceneObject> cloud = player.Find("BigCloud");
    const Vec3 home = cloud->LocalPosition();
    player.Drag("BigCloud", Spot("BigCloud").Offset(200, 0));
    player.ExpectWrongMark();
    player.Expect(player.Reads("一根手指可拨不动"), "the sky to shrug off one finger");
    player.WaitUntil([] { return !Player::Sees("Stubborn"); }, "the remark to go");
    player.Pinch("Sun", 3, 45);
    player.Pinch("Sun", 0.4f, -45);
    player.Expect(cloud->LocalPosition() == home, "neither spreading upwards nor pinching moves a cloud");
    player.Expect(!player.Sees("Stubborn"), "two fingers not to be taken for one");
    player.PressPinch("Sun");
    player.MoveTo(Spot("Sun").Offset(220, 0), 0.8f);
    player.Release();
    player.ExpectCleared();
}

WALKTHROUGH(shoot_the_sun) {
    player.Drag("Arrow", Spot("Arrow").Offset(-40, -70));
    player.ExpectWrongMark();
    player.ExpectNotCleared();
    player.Drag("Arrow", "Sun", 0.8f);
    player.ExpectCleared();
}

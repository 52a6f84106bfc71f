/*
 * Plays one-finger and two-finger gestures on placed objects and checks the scale, angle, place,
 * sorting order and node firings that result. A pinned finger stays down while another one moves,
 * which lets a test choose the span between the two exactly.
 */
#include "support/firing_test.h"

namespace {

using ObjectGestures = FiringTest;

TEST_F(ObjectGestures, APinchOnAPictureReportsTheSpreadOnceItHasASpan) {
    Place(R"(
- {name: Gauge}
- {name: Pad, size: [400, 400], image: {}, with: [BRYScaleGesture_Image: {gestureDirection: LeftRight, scaleEvent: Gauge.SetScale}]})");
    // One finger has no span, so the gauge keeps its scale.
    player.Drag({0, 0}, {100, 0});
    player.Press({0, 0});
    player.Pin({300, 0});  // beside the picture, so no press on it has seen two fingers
    player.MoveTo({-100, 0});
    player.Release();
    // The pinned finger outlasts the release of the other, and has to be lifted before the next
    // part pins one elsewhere.
    player.Key(ControlKey::LiftPinned);
    EXPECT_EQ(Get("Gauge")->LocalScale().x, 1);

    player.Pin({-50, 0});
    player.Drag({50, 0}, {100, 150});
    // LeftRight measures along x alone: the span grows from 100 to 150, a factor of 1.5, and the
    // 150 moved upwards adds nothing.
    EXPECT_FLOAT_EQ(Get("Gauge")->LocalScale().x, 1.5f);
}

TEST_F(ObjectGestures, APinchIsAnnouncedAndLeavesTheObjectAsItWas) {
    Place(R"(
- {name: Node, with: [NodeController_Ex]}
- name: Dough
  scale: 2
  image: props/box
  with: [BRYScaleGesture: {startGestureAction: .SetScale(3), endGestureAction: Node.CheckCompletion}])");
    // This pinch lands away from the dough and must not start or end a gesture on it.
    player.Pinch({0, 400}, 2);
    EXPECT_EQ(Fired(), 0);
    player.PressPinch("Dough");
    player.MoveTo({60, 60});
    // The 3 comes from startGestureAction, which proves that the start was announced; the release
    // then puts back the scale of 2.
    EXPECT_EQ(Get("Dough")->LocalScale().x, 3);
    player.Release();
    EXPECT_EQ(Get("Dough")->LocalScale().x, 2);
    EXPECT_EQ(Fired(), 1);
}

TEST_F(ObjectGestures, FreeHandlingKeepsItsBoundsAndEveryDoubleTapResetsAllButThePlace) {
    Place(
        "- {name: Toy, size: [400, 400], image: {}, with: [Test: {MinMaxScale: [0.5, 2], DoubleTapResetMode: "
        "ResetScaleRotation}]}");
    const Ref<SceneObject> toy = Get("Toy");
    player.Drag("Toy", {0, 200});
    // The factors overshoot on purpose: 4 is held at 2 and 0.1 at 0.5, and x alone takes the
    // scale. The second round shows that a double tap works more than once.
    for (const auto& [factor, scale] : {std::pair{4.f, 2.f}, {0.1f, 0.5f}}) {
        player.Pinch("Toy", factor, 0, 0.2f);
        EXPECT_EQ(toy->LocalScale(), Vec3(scale, 1, 1));
        player.Pinch("Toy", 1, 30);
        EXPECT_NEAR(toy->LocalAngle(), 30, 0.1f);
        player.Tap("Toy");
        player.Tap("Toy");
        EXPECT_EQ(toy->LocalScale(), Vec3(1));
        // The difference is taken around the circle, so an angle just under 360 also counts as 0.
        EXPECT_NEAR(DeltaAngle(0, toy->LocalAngle()), 0, 0.01f);
        EXPECT_NEAR(toy->LocalPosition().y, 200, 10);
    }
}

TEST_F(ObjectGestures, InTheAnyObjectModeEachGestureTakesWhatItLandsOn) {
    Place(R"(
- {with: [Test: {Mode: AllowOnAnyGameObjectViaRaycast}]}
- {name: A, at: [-200, 0], with: [SpriteRenderer: {sprite: props/box, sortingOrder: 3}, BoxCollider2D]}
- {name: B, at: [200, 0], image: props/box})");
    player.Press("A");
    player.MoveTo({-200, 300});
    // The held sprite is raised above its own order of 3, and gets that order back on release.
    EXPECT_GT(Get<SpriteRenderer>("A")->sortingOrder, 3);
    player.Release();
    EXPECT_EQ(Get<SpriteRenderer>("A")->sortingOrder, 3);
    // Nothing lies at the centre, so this drag must move nothing. Had it still held A, A would end
    // far above 300.
    player.Drag({0, 0}, {0, 200});
    player.Drag("B", {200, -300});
    EXPECT_NEAR(Get("A")->LocalPosition().y, 300, 20);
    EXPECT_NEAR(Get("B")->LocalPosition().y, -300, 20);
}

TEST_F(ObjectGestures, EachBurstOfScalingFiresWhenItSettles) {
    Place("- {name: Node, with: [NodeController_Ex, ChangeScaleStopSetup: .]}");
    for (const int burst : {1, 2}) {
        // Linear easing keeps the scale changing evenly to the end; a curve that slows down could
        // look settled too early.
        tween::Scale(Get("Node"), 1.0f + static_cast<float>(burst), 1).Ease(Ease::Linear);
        player.Wait(0.9f);
        EXPECT_EQ(Fired(), burst - 1);
        player.Wait(0.3f);
        EXPECT_EQ(Fired(), burst);
    }
}

}  // namespace

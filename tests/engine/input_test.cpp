/*
 * Drives simulated fingers and keys and checks what the engine reports: pointer events and their
 * order, the object that is hit, gestures, and the posture and brightness of the handset. Hear
 * subscribes to an object's pointer events and collects them as lines, and Heard hands these over
 * and empties the list, so a check sees just what came since the last one. Listeners add up in the
 * course of a test.
 */
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

class InputTest : public EngineTest {
protected:
    void Hear(const std::string& name, std::initializer_list<Pointer> kinds) {
        // Indexed by the value of Pointer, so the names must keep the enum's order.
        constexpr const char* kNames[] = {"down", "up", "click", "enter", "exit", "begin", "drag", "end"};
        for (const Pointer kind : kinds) {
            input::Listen(Get(name), kind, canvas, [this, line = name + " " + kNames[static_cast<int>(kind)]] {
                // A drag is reported again while the finger moves. A line equal to the last is
                // dropped, so the expected lists do not depend on the number of frames.
                if (heard.empty() || heard.back() != line) heard.push_back(line);
            });
        }
    }
    List<std::string> Heard() { return std::exchange(heard, {}); }

    List<std::string> heard;
};

TEST_F(InputTest, EventsComeInOrderAndADraggedListKeepsTheClickFromItsRow) {
    using enum Pointer;
    Place("- {name: List, children: [{name: Row, size: 300, image: {color: red}}]}");
    Hear("Row", {Down, Up, Click, Enter, Exit});
    Hear("List", {Click, BeginDrag, Drag, EndDrag});
    // Nine units are too few for a drag, so this stays a click. At 50 the List takes the drag, as
    // Row does not listen for one yet, and Row loses its click.
    player.Drag("Row", {9, 0});
    EXPECT_THAT(Heard(), ElementsAre("Row enter", "Row down", "Row up", "Row click", "Row exit"));
    player.Drag("Row", {50, 0});
    EXPECT_THAT(Heard(),
                ElementsAre("Row enter", "Row down", "List begin", "List drag", "Row up", "List end", "Row exit"));

    // Now Row takes the drag itself and List hears nothing. At 50 the finger is still on the row,
    // whose edge is 150 from its centre, so the click survives; at 250 it has left the row and
    // there is no click.
    Hear("Row", {Drag, EndDrag});
    player.Drag("Row", {50, 0});
    EXPECT_THAT(Heard(),
                ElementsAre("Row enter", "Row down", "Row drag", "Row up", "Row click", "Row end", "Row exit"));
    player.Drag("Row", {250, 0});
    EXPECT_THAT(Heard(), ElementsAre("Row enter", "Row down", "Row drag", "Row exit", "Row drag", "Row up", "Row end"));

    input::ReportFingerDown(7, screen::Center());
    input::ReportFingerUp(7);
    player.Frames(2);
    EXPECT_THAT(Heard(), testing::Contains("Row click")) << "a tap shorter than a frame";
}

TEST_F(InputTest, WhatIsHitIsTheTopmostGraphicThatTakesTouchesThere) {
    const std::pair<const char*, const char*> covers[] = {
        {"{name: Cover, size: 200, image: {color: clear}}", "Cover"},
        {"{name: Cover, size: 200, image: {raycastTarget: false}}", "Floor"},
        {"{name: Cover, size: 200, scale: [0, 1], image: {}}", "Floor"},
        {"{name: Cover, size: 200, image: {}, with: [CanvasGroup: {blocksRaycasts: false}]}", "Floor"},
        {"{name: Cover, size: 200, image: {}, with: [Canvas: -1]}", "Floor"},
        {"{size: 20, with: [RectClip], children: [{name: Cover, size: 200, image: {}}]}", "Floor"},
        {"{name: Cover, size: 200, image: {sprite: props/apple, alphaHitThreshold: 0.5}}", "Floor"},
        {"{name: Cover, size: 200, with: [BoxCollider2D]}", "Floor"},
    };
    Place("- {name: Floor, size: 400, image: {}}");
    for (const auto& [cover, expected] : covers) {
        const Ref<SceneObject> placed = Place(std::string("- ") + cover);
        // The point is 95 to the left and 95 up: inside a cover of size 200, which reaches 100
        // each way, but near its corner, where the apple's picture falls below the alpha
        // threshold.
        EXPECT_EQ(input::HitTest(screen::Center() + Vec2(-95, 95))->Name(), expected) << cover;
        placed->SetActive(false);
    }
}

TEST_F(InputTest, APinchIsReadAsScaleAndRotationAndTwoQuickTapsAsOneGesture) {
    ScaleGestureRecognizer scale;
    RotateGestureRecognizer rotate;
    TapGestureRecognizer doubleTap;
    SwipeGestureRecognizer swipe;
    scale.runsWith = {&rotate};
    doubleTap.tapsRequired = 2;
    float factor = 1, degrees = 0;
    int doubleTaps = 0;
    // The multiplier and the degrees are changes since the last update, so they are multiplied and
    // added up over the pinch. Updates in other states leave the totals as they are.
    scale.stateUpdated.Subscribe(canvas,
                                 [&] { factor *= scale.State() == GestureState::Executing ? scale.multiplier : 1; });
    rotate.stateUpdated.Subscribe(
        canvas, [&] { degrees += rotate.State() == GestureState::Executing ? rotate.degreesDelta : 0; });
    doubleTap.stateUpdated.Subscribe(canvas, [&] { ++doubleTaps; });
    for (GestureRecognizer* recognizer : List<GestureRecognizer*>{&scale, &rotate, &doubleTap, &swipe})
        recognizer->Register();

    player.Pinch({0, 0}, 2, 60);
    EXPECT_NEAR(factor, 2, 0.01f);
    EXPECT_NEAR(degrees, 60, 0.1f);
    player.Drag({0, 0}, {20, -200}, 0.2f);
    EXPECT_EQ(swipe.direction, Vec2(0, -1));
    // The first two taps are a second apart and do not pair. The last two follow each other at
    // once and make the one double tap.
    for (const float pause : {1.0f, 0.0f, 1.0f}) {
        player.Tap({0, 0});
        player.Wait(pause);
    }
    EXPECT_EQ(doubleTaps, 1);
}

TEST_F(InputTest, TheKeysPutThePhoneInEachPosture) {
    using enum DeviceOrientation;
    const std::tuple<ControlKey, Vec3, DeviceOrientation> postures[] = {
        {ControlKey::FaceUp, {0, 0, -1}, FaceUp},
        {ControlKey::FaceDown, {0, 0, 1}, FaceDown},
        {ControlKey::UpsideDown, {0, 1, 0}, PortraitUpsideDown},
        {ControlKey::Upright, {0, -1, 0}, Portrait},
    };
    const Handset& handset = Handset::Current();
    // Upright comes last in the table, so the tilt that follows starts from there.
    for (const auto& [key, gravity, orientation] : postures) {
        player.Key(key);
        EXPECT_LT(Distance3D(handset.Acceleration(), gravity), 1e-3f);
        EXPECT_EQ(handset.Orientation(), orientation);
    }
    player.HoldKey(ControlKey::TiltRight, 2);
    EXPECT_NEAR(handset.Acceleration().x, 1, 1e-3f);
    player.Key(ControlKey::Upright);
    player.HoldKey(ControlKey::TurnLeft, 0.75f);
    EXPECT_EQ(handset.Orientation(), LandscapeLeft);
}

TEST_F(InputTest, EachTapOfABrightnessKeyStepsAndAHeldOneGoesOn) {
    const Handset& handset = Handset::Current();
    // Pressed and let go within one frame, as a quick tap can be.
    for (int tap = 0; tap < 3; ++tap) {
        DesktopControls::Current().SetKey(ControlKey::Dim, true);
        DesktopControls::Current().SetKey(ControlKey::Dim, false);
        player.Frames(1);
    }
    // From a full 1, three steps of 0.1 leave 0.7.
    EXPECT_NEAR(handset.brightness, 0.7f, 1e-3f);
    player.HoldKey(ControlKey::Dim, 0.5f);
    EXPECT_LT(handset.brightness, 0.3f);
    player.HoldKey(ControlKey::Brighten, 2);
    EXPECT_EQ(handset.brightness, 1);
}

}  // namespace

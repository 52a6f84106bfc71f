/*
 * Feeds postures and raw accelerations to the simulated handset and counts how often nodes fire or
 * how far an object slides. Fired keeps a running total within a test, so expectations are either
 * totals so far or differences from an earlier reading. Time matters throughout: a reading must
 * stay for some frames or seconds before its effect is checked.
 */
#include "support/firing_test.h"

namespace {

using Sensors = FiringTest;
using enum ControlKey;

TEST_F(Sensors, EachSetupFiresInItsOwnPostureOnceOrEveryFrame) {
    // One setup with a posture that must not fire it and one that must. `repeats` marks the setups
    // that go on firing for as long as the posture lasts.
    struct Case {
        const char* setup;
        ControlKey wrong, right;
        bool repeats;
    };
    const Case cases[] = {
        {"MobilTiltOnXSetup", TiltLeft, TiltRight, false},
        {"MobilTiltQrientation: FaceUp", Upright, FaceUp, true},
        {"MobileFaceDownSetup", FaceUp, FaceDown, false},
        {"MobileFaceFrontSetup", FaceUp, Upright, false},
        {"MobileFaceUpSetup", FaceDown, FaceUp, false},
        {"MobileUpsideDownSetup", Upright, UpsideDown, true},
        {"MobileBrightnessSetup: {maxBrightness: 0.3}", Brighten, Dim, false},
    };
    for (const auto& [setup, wrong, right, repeats] : cases) {
        SCOPED_TRACE(setup);
        const int before = Fired();
        const auto root = Place(Format("- {{name: Node, with: [NodeController_Ex, {}]}}", setup));
        player.HoldKey(wrong, 1);
        // Going back to rest between the two postures makes the right one a fresh entry.
        player.Key(Rest);
        EXPECT_EQ(Fired(), before);
        player.HoldKey(right, 1);
        player.Key(Rest);
        // A repeating setup must add more than 20 firings for the second it is held; the others
        // add exactly one.
        EXPECT_TRUE(repeats ? Fired() > before + 20 : Fired() == before + 1) << Fired() - before;
        // Without this the old node would react to the postures of the next case and spoil its
        // count.
        root->Destroy();
    }
}

TEST_F(Sensors, OnlyALeapUpwardsIsAShake) {
    Place("- {name: Node, with: [NodeController_Ex, ShackMobilCheck: {shackY: true, NC: .}]}");
    // Each pair is the new y and the total of firings after it. The rise of 0.7 from -1 to -0.3 is
    // too small, 0.9 up to 0.6 fires, staying or dropping does not, and the rise of 1 from -1 to 0
    // fires again.
    const std::pair<float, int> steps[] = {{-1, 0}, {-0.3f, 0}, {0.6f, 1}, {0.6f, 1}, {-1, 1}, {0, 2}};
    for (const auto& [y, firings] : steps) {
        // x moves the opposite way and twice as far. When y drops from 0.6 to -1, x leaps from
        // -1.2 to 2, and that must not count because only shackY is set.
        Handset::Current().ReportAcceleration({-y * 2, y, 0});
        player.Frames(1);
        EXPECT_EQ(Fired(), firings) << y;
    }
}

TEST_F(Sensors, ATiltSlidesAnObjectBeyondTheDeadZoneAndUpToItsBounds) {
    Place("- {name: Cart, with: [TiltMobileMove: {speed: 6, minX: -100, MaxX: 200, minAngle: 0.2}]}");
    // A tilt of 0.2 equals minAngle and still leaves the cart at 0. The stronger tilts last long
    // enough to carry it to MaxX and then to minX.
    for (const auto& [tilt, x] : {std::pair{0.2f, 0}, {0.5f, 200}, {-0.5f, -100}}) {
        Handset::Current().ReportAcceleration({tilt, 0, 0});
        player.Wait(2);
        EXPECT_NEAR(Get("Cart")->LocalPosition().x, x, 5.1f);
    }
}

TEST_F(Sensors, AMovingThingThatStandsStillFiresOnceForEachStop) {
    Place(R"(
- {name: Cart, with: [TiltMobileMove: {speed: 6, minX: -100, MaxX: 100, minAngle: 0.2}]}
- {name: Node, with: [NodeController_Ex, StillnessWatch: {item: Cart, seconds: 1, NC: .}]})");
    player.Wait(2);
    EXPECT_EQ(Fired(), 0);  // it has not moved yet
    Handset::Current().ReportAcceleration({0.5f, 0, 0});
    player.Wait(0.9f);  // it reaches its bound within a third of a second
    EXPECT_EQ(Fired(), 0);
    // That makes 1.4 s since the tilt. Less the time spent moving, the cart has stood for more
    // than the required second.
    player.Wait(0.5f);
    EXPECT_EQ(Fired(), 1);
    player.Wait(2);
    EXPECT_EQ(Fired(), 1);
    // The opposite tilt moves the cart to its other bound, and only this new stop may add a
    // firing.
    Handset::Current().ReportAcceleration({-0.5f, 0, 0});
    player.Wait(2);
    EXPECT_EQ(Fired(), 2);
}

TEST_F(Sensors, APostureFiresEachTimeItIsEntered) {
    Place(R"(
- {name: NodeSky, with: [NEKToolScripts.GravityInduction: {checkAngle: 0.6, NC: ., targetState: LyDownFacingSky}, NodeController_Ex]}
- {name: NodeNone, with: [NEKToolScripts.GravityInduction: {checkAngle: 0.9, NC: .}, NodeController_Ex]})");
    player.Frames(5);
    EXPECT_EQ(Fired("NodeSky"), 0) << "at rest both y and z bear enough, and y comes first";
    EXPECT_EQ(Fired("NodeNone"), 1);
    // NodeSky enters its posture with each FaceUp, which makes two. NodeNone fired at rest in the
    // beginning and fires again on the Rest in between, so it reaches two as well.
    for (const ControlKey key : {FaceUp, Rest, FaceUp}) player.Key(key);
    EXPECT_EQ(Fired("NodeSky"), 2);
    EXPECT_EQ(Fired("NodeNone"), 2);
}

}  // namespace

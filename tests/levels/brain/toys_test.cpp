/*
 * Plays with toys that answer to the phone's posture, to tilting or to touch: a boat in a bottle,
 * a jumping frog and a ketchup bottle. The boat and the frog are mostly built from small parts,
 * while the stranded boat and the ketchup come from whole level templates. The handset's state is
 * set before the boat is placed, because the boat takes its starting turn and its kind of control
 * from it.
 */
#include "support/engine_test.h"

namespace {

class Toys : public EngineTest {
protected:
    void PlaceBoat() {
        Place(R"(
- {name: Bottles, children: [{name: Wheel}, {name: Swing}]}
- {name: Drip1, active: false}
- {name: Drip2, active: false}
- name: Boat
  with:
    - TweenAnimation: {property: Y, to: 100, duration: 60}
    - Lv103_Boat: {transCircle: Wheel, transBottle: Bottles, transDropWater1: Drip1, transDropWater2: Drip2,
                   animWater1: Boat, animWater2: Boat, animBoat: Boat})");
    }
    void HoldPhone(Handset::Posture posture) {
        // Only the goal is set, so the second that follows gives the handset time to reach it.
        Handset::Current().goal = posture;
        player.Wait(1);
    }
    bool IsSailing() const { return Get<TweenAnimation>("Boat")->IsPlaying(); }
};

TEST_F(Toys, BoatSailsBeyondATurnOf130DegreesEitherWayFromWhereItBegan) {
    // Starting at 10 puts the limits at 140 and -120. A turn of 141 is 131 away and sails, while
    // -119 is 129 away and does not.
    HoldPhone({.turn = 10});
    PlaceBoat();
    // With a gyroscope Swing is hidden; without one, in the next test, it is Wheel.
    EXPECT_FALSE(Get("Swing")->IsActive());
    const std::pair<float, bool> turns[] = {{141, true}, {139, false}, {-1, false}, {-119, false}, {-121, true}};
    for (const auto& [turn, sails] : turns) {
        HoldPhone({.turn = turn});
        EXPECT_EQ(IsSailing(), sails) << turn;
    }
}

TEST_F(Toys, BoatWithoutAGyroscopeFollowsTheTiltAndKeepsItsStateBeyondIt) {
    Handset::Current().hasGyroscope = false;
    PlaceBoat();
    EXPECT_FALSE(Get("Wheel")->IsActive());
    // -0.8 appears twice with different results: it neither starts nor stops the boat, but keeps
    // what was before. -0.45 starts it and -0.3 stops it.
    const std::pair<float, bool> tilts[] = {{-0.8f, false}, {-0.45f, true}, {-0.8f, true}, {-0.3f, false}};
    for (const auto& [x, sails] : tilts) {
        Handset::Current().ReportAcceleration({x, 0, 0});
        player.Frames(3);
        EXPECT_EQ(IsSailing(), sails) << x;
    }
    EXPECT_NEAR(Get("Swing")->LocalAngle(), 30, 0.01);
}

TEST_F(Toys, StrandedBoatCanBeFloatedWithoutAGyroscope) {
    Handset::Current().hasGyroscope = false;
    Place("- {use: levels/stranded_boat}");
    // This level must be solvable by tilting alone, so the tilt is the only input given.
    player.HoldKey(ControlKey::TiltLeft, 0.6f);
    player.WaitFor("Afloat/TouchShield");
}

TEST_F(Toys, FrogJumpsOnceByTheNeedlesRiseAndTheNeedleAlwaysComesHome) {
    Place(R"(
- {name: Frog}
- {name: Needle, at: [0, 5]}
- name: Leap
  size: [400, 200]
  image: {color: clear}
  with:
    - Lv_Frog: {transFrog: Frog, transPointer: Needle, transPowerBar: Leap}
    - EventTrigger: {onDown: Leap.Hold, onUp: Leap.Release})");
    float highest = 0;
    // Records the peak on each frame, since the frog is back on the ground by the time it is
    // checked.
    timers::EveryFrame(Get("Frog"), [&] { highest = std::max(highest, Get("Frog")->Position().y); });
    player.Pin({-100, 0});
    player.Wait(1);
    // A second finger presses and lifts while the first is still pinned, so the presses overlap.
    player.Hold({100, 0}, 2.2f);
    player.Pin({-100, 0});  // lets go in mid-air
    player.Wait(1);
    EXPECT_NEAR(highest, 3, 0.1);
    EXPECT_NEAR(Get("Frog")->Position().y, 0, 1e-4);
    // The needle started at 5 and not at 0, so this shows that it returns to its own place.
    EXPECT_FLOAT_EQ(Get("Needle")->LocalPosition().y, 5);
}

}  // namespace

/// A hand shaking the ketchup bottle over the chips: how far and how long its strokes go, by turns. The bottle's motion
/// is sampled every 0.1 s, and a shake is a sample much quicker than the one before, so a hand shake counts only at
/// some paces; the phone's own shake, which the tip names, always does.
struct Shake {
    float reach, seconds, otherSeconds;
};
class KetchupShake : public EngineTest, public testing::WithParamInterface<Shake> {};

TEST_P(KetchupShake, BottleShakenByHandOverTheChipsLetsTheKetchupGo) {
    Place("- {use: levels/ketchup_on_the_chips}");
    // The bottle is held 180 above the chips, and each stroke is measured from there.
    const Spot over = Spot("Chips").Offset(0, 180);
    player.Press("Bottle");
    player.MoveTo(over, 0.6f);
    player.Wait(1);
    player.MoveTo(over.Offset(150, 0), 1);  // a slow drift is no shake
    player.MoveTo(over, 1);
    player.Wait(0.5f);
    EXPECT_FALSE(Get("Ketchup")->IsActive());
    const auto [reach, seconds, otherSeconds] = GetParam();
    for (int stroke = 0; stroke < 8; ++stroke) {
        // Even strokes go right in `seconds` and odd ones go left in `otherSeconds`. After the
        // first, a stroke spans twice the reach, from one side to the other.
        player.MoveTo(over.Offset(stroke % 2 ? -reach : reach, 0), stroke % 2 ? otherSeconds : seconds);
    }
    player.Wait(0.3f);
    // Checked before the release, so it is the shaking and not the letting go that frees the
    // ketchup.
    EXPECT_TRUE(Get("Ketchup")->IsActive());
    player.Release();
}
// One even pace, with 0.15 s for each stroke. A new pace must give the sampling a clear jump in
// speed, or the shake will not count.
INSTANTIATE_TEST_SUITE_P(Strokes, KetchupShake, testing::Values(Shake{100, 0.15f, 0.15f}));

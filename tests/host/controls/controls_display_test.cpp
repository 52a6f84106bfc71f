/*
 * Presses the control keys and checks that their notes appear, let a touch through to the toy
 * beneath, and go away again.
 */
#include "support/engine_test.h"

namespace {

using ControlsOnScreen = EngineTest;

TEST_F(ControlsOnScreen, ShowOnlyWhatIsInUseAndTakeNoTouches) {
    Place("- {name: Toy, image: props/box}\n- {use: controls/display}");
    // Holds the key that brings a note up, the note, and the key that removes it. Help and network
    // are toggles and name one key twice; the other two need a second key.
    const std::tuple<ControlKey, const char*, ControlKey> notes[] = {
        {ControlKey::ToggleHelp, "ControlsCard", ControlKey::ToggleHelp},
        {ControlKey::FaceDown, "HeldPhoneBack", ControlKey::Rest},
        {ControlKey::Dim, "DimNote", ControlKey::Brighten},
        {ControlKey::ToggleNetwork, "NetworkNote", ControlKey::ToggleNetwork},
    };
    for (const auto& [on, note, off] : notes) {
        EXPECT_FALSE(player.Sees(note)) << note;
        player.Key(on);
        EXPECT_TRUE(player.Sees(note)) << note;
        EXPECT_TRUE(input::HitTest(screen::Center()) == Get("Toy")) << note;
        player.HoldKey(off, 1);
        EXPECT_FALSE(player.Sees(note)) << note;
    }

    player.Pin({100, 200});
    EXPECT_LT(Distance(Spot("FingerMark").OnScreen(), Spot(100, 200).OnScreen()), 0.01f);
    player.Key(ControlKey::LiftPinned);
    EXPECT_FALSE(player.Sees("FingerMark"));
}

}  // namespace

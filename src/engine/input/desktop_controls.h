#pragma once

#include <set>

#include "engine/core/geometry.h"
#include "engine/core/list.h"

/// The keys that stand in for a hand holding a phone.
enum class ControlKey {
    // While held.
    TiltLeft,
    TiltRight,
    TiltAway,
    TiltTowards,
    TurnLeft,
    TurnRight,
    Dim,
    Brighten,
    Shake,
    // When pressed.
    Rest,
    FaceUp,
    FaceDown,
    Upright,
    UpsideDown,
    ToggleNetwork,
    LiftPinned,
    ToggleHelp,
};

/// Turns mouse and keyboard into fingers and motions. The window and the walkthroughs both act through it,
/// so a walkthrough can do just what a player can. Positions are on the game's screen.
class DesktopControls {
public:
    /// Where the moving finger of a pinch lands, from the point pressed; the other lands opposite.
    static inline const Vec2 kPinchStart{45, 45};
    static constexpr float kTiltDegreesPerSecond = 70, kTurnDegreesPerSecond = 120;

    DesktopControls();
    static DesktopControls& Current();

    /// With `pinch`, two fingers land around the point, and then mirror each other about it.
    void MouseDown(Vec2 position, bool pinch = false);
    void MouseMove(Vec2 position);
    void MouseUp();
    /// Pins a finger down, or lifts the one pinned there.
    void TogglePin(Vec2 position);
    void SetKey(ControlKey key, bool down);
    /// Lets go of the mouse and every key, as when the window loses focus.
    void ReleaseAll();

    /// Where fingers are that the mouse pointer does not show: pinned ones and those of a pinch.
    List<Vec2> UnseenFingers() const;
    bool IsHelpShown() const { return helpShown_; }

private:
    struct Pin {
        int fingerId;
        Vec2 position;
    };

    void Press(ControlKey key);
    void ApplyHeldKeys() const;

    bool mouseDown_ = false;
    bool pinching_ = false;
    Vec2 pressedAt_, mouse_;
    List<Pin> pins_;
    int nextPinId_;
    std::set<ControlKey> held_;
    bool helpShown_ = false;
};

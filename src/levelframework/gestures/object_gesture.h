#pragma once

#include "engine/engine.h"

/// The line along which a pinch is measured.
enum class GestureDirection { UpDown, LeftRight, NoLimit };

/// Base of the components that let fingers work on an object: its own, or in the any-object mode the one they land
/// on. It keeps the recognisers, the object's start state and the double-tap reset; a subclass answers the pinch.
class ObjectGesture : public Component {
public:
    enum class _DoubleTapResetMode { Off, ResetScaleRotation, ResetScaleRotationPosition };

    /// Whether a sprite is drawn above the others while it is worked on.
    bool BringToFront = true;
    bool AllowExecutionWithAllGestures = false;
    GestureObjectMode Mode = GestureObjectMode::RequireIntersectWithGameObject;
    /// Bounds as multiples of the start scale: none when both are 0, and no pinch at all when one is negative.
    Vec2 MinMaxScale;
    float ScaleThresholdUnits = 0.15f;
    _DoubleTapResetMode DoubleTapResetMode = _DoubleTapResetMode::Off;

    ScaleGestureRecognizer ScaleGesture;
    TapGestureRecognizer DoubleTapGesture;

protected:
    /// A subclass that overrides this calls it first.
    void OnCreate() override;
    /// Adds a recogniser, from `OnCreate`. The start state is taken before `updated` hears that it began, and is
    /// cleared after it has heard of the end.
    void Recognise(GestureRecognizer& gesture, std::function<bool()> isAllowed, Action updated);

    virtual bool AllowsScale() const { return true; }
    /// At each change of the pinch's state.
    virtual void ScaleGestureUpdated() = 0;
    /// Scales the held object, within `MinMaxScale`. It is flat, so its z scale stays.
    void ScaleWithinBounds(Vec2 scale);

    /// The object that is worked on; empty while none is held.
    Ref<SceneObject> _transform;
    std::optional<Vec3> startScale;

private:
    struct SavedState {
        Ref<SceneObject> object;
        Vec3 Scale;
        Quat Rotation;
        Vec3 Position;
    };

    void OnEnable() override;
    void OnDisable() override;
    bool SetStartState(Ref<GestureRecognizer> gesture, Ref<SceneObject> object, bool force);
    void ClearStartState();
    void DoubleTapGestureUpdated();
    bool TakesAnyObject() const { return Mode == GestureObjectMode::AllowOnAnyGameObjectViaRaycast; }
    bool IsAnyUnderWay() const;

    List<Ref<GestureRecognizer>> recognisers_;
    Ref<SpriteRenderer> spriteRenderer;
    int startSortOrder = 0;
    List<SavedState> savedStates;
};

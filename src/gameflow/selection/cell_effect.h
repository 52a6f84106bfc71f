#pragma once

#include "engine/engine.h"

/// Squeezes a list's cell while it is pressed, springs it back, and then says whether the press was a click.
class CellEffect : public Component {
public:
    /// The scale over 0..1 of the duration.
    Curve curveElasticIn;
    Curve curveElasticBack;
    float durationIn = 0.18f;
    float durationBack = 0.3f;
    Action clickedAction;
    /// Instead, when the finger has slid away.
    Action clickedFailedAction;

private:
    void OnCreate() override;
    Routine ScaleAlong(Curve curve, float duration);
    Routine SpringBack(Action then);

    Subscription pressing_;
    Subscription releasing_;
    Vec2 downPosi;
};

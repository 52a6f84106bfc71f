/*
 * Animates a cell's scale on press and release and reports the outcome once the spring back has
 * ended. The two routines also act as locks: a press is not animated while either runs, and a
 * release is ignored while the cell is springing back.
 */
#include "gameflow/selection/cell_effect.h"

namespace {

/// Screen pixels.
constexpr float kClickSlack = 11;

}  // namespace

void CellEffect::OnCreate() {
    OnPointer(Pointer::Down, [this](const PointerEvent& event) {
        downPosi = event.position;
        if (pressing_.IsActive() || releasing_.IsActive()) return;
        pressing_ = StartRoutine(ScaleAlong(curveElasticIn, durationIn));
    });
    OnPointer(Pointer::Up, [this](const PointerEvent& event) {
        if (releasing_.IsActive()) return;
        // A move of 8 by 6 pixels is a distance of 10 and still a click.
        const bool slid = event.delta != Vec2(0) && glm::distance(event.position, downPosi) > kClickSlack;
        releasing_ = StartRoutine(SpringBack(slid ? clickedFailedAction : clickedAction));
    });
}

Routine CellEffect::ScaleAlong(Curve curve, float duration) {
    for (float time = 0; time < duration; time += clocks::Delta()) {
        Object()->SetScale(curve.Evaluate(time / duration));
        co_await NextFrame();
    }
}

Routine CellEffect::SpringBack(Action then) {
    while (pressing_.IsActive()) co_await NextFrame();
    // The press has ended by now, so the two routines do not both set the scale.
    co_await ScaleAlong(curveElasticBack, durationBack);
    if (then) then();
}

COMPONENT(CellEffect, FIELDS(curveElasticIn, curveElasticBack, durationIn, durationBack));

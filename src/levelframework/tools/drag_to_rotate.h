#pragma once

#include "engine/engine.h"

namespace NEKToolScripts {

/// Turns `rotateTarget` as a finger that began on `drageArea` circles round it.
class DragToRotate : public Component {
public:
    using RotateEvent = Event<float>;

    Ref<SceneObject> rotateTarget, drageArea;
    /// The finger's last step round this component's object, in degrees clockwise. It is off by a whole turn when
    /// the finger passes on the left, and a new drag's first step is measured from where the last one ended.
    float changeAngle = 0;
    /// Each `changeAngle`; for code alone.
    RotateEvent rotateEvent;

private:
    void OnCreate() override;
    void Turn(const PointerEvent& event);
    float Bearing(Vec2 point) const;

    /// In the object's own space; zero until the first drag.
    Vec2 lastScreenPosition;
};

}  // namespace NEKToolScripts

#pragma once

#include "engine/engine.h"
#include "levelframework/nodes/node_controller.h"

namespace NEKToolScripts {

/// Names the way the phone is held, and fires its node each time that becomes `targetState`.
class GravityInduction : public Component {
public:
    enum class MobileFacingState {
        Null,
        StandHomeDown,
        StandHomeUp,
        LyDownFacingSky,
        LyDownFacingGround,
        LyDownFacingSkyTurnLeft,
        LyDownFacingSkyTurnRight,
    };

    /// The share of gravity that an axis must bear. The first axis that does decides, in the order y, z, x.
    float checkAngle = 0;
    Ref<NodeController_Ex> NC;
    MobileFacingState targetState = MobileFacingState::Null;
    MobileFacingState state = MobileFacingState::Null;

private:
    void OnCreate() override;
    void OnUpdate() override { state = Facing(Handset::Current().Acceleration()); }
    MobileFacingState Facing(Vec3 gravity) const;
};

}  // namespace NEKToolScripts

/*
 * Fires a node when the phone comes to face the wanted way, and sorts gravity into the facing
 * states. The check runs in each frame and compares the state with the one it saw last, so a held
 * posture fires once.
 */
#include "levelframework/tools/gravity_induction.h"

namespace NEKToolScripts {

void GravityInduction::OnCreate() {
    // The first report waits for the watchers' step, by when the node has been prepared.
    timers::EveryFrame(this, [this, reported = std::optional<MobileFacingState>()]() mutable {
        // A target of Null fires on the first pass whatever the state; the next line then takes
        // Null as the earlier state, so it does not fire twice.
        if (!reported && targetState == MobileFacingState::Null && NC) NC->CheckCompletion();
        const MobileFacingState before = std::exchange(reported, state).value_or(MobileFacingState::Null);
        if (state != before && state == targetState && NC) NC->CheckCompletion();
    });
}

GravityInduction::MobileFacingState GravityInduction::Facing(Vec3 gravity) const {
    using enum MobileFacingState;
    // The order decides when two axes qualify: with `checkAngle` 0.6, a pull of -0.7 along both y
    // and z counts as StandHomeDown.
    if (std::abs(gravity.y) >= checkAngle) return gravity.y <= 0 ? StandHomeDown : StandHomeUp;
    if (std::abs(gravity.z) >= checkAngle) return gravity.z < 0 ? LyDownFacingSky : LyDownFacingGround;
    if (std::abs(gravity.x) >= checkAngle) return gravity.x < 0 ? LyDownFacingSkyTurnLeft : LyDownFacingSkyTurnRight;
    return Null;
}

}  // namespace NEKToolScripts

ENUM(NEKToolScripts::GravityInduction::MobileFacingState, Null, StandHomeDown, StandHomeUp, LyDownFacingSky,
     LyDownFacingGround, LyDownFacingSkyTurnLeft, LyDownFacingSkyTurnRight);
COMPONENT(NEKToolScripts::GravityInduction, FIELDS(checkAngle, targetState), OPTIONAL_FIELDS(NC));

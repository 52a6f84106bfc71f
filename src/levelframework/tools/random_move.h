#pragma once

#include "engine/engine.h"

namespace NEKToolScripts {

/// Wanders once started: flies straight, turns smoothly now and then, and bounces off the edges of an area.
class RandomMove : public Component {
public:
    /// Only its size counts: the area is centred on the origin of the wanderer's parent.
    Ref<SceneObject> moveArea;
    /// Seconds of straight flight between turns.
    float maxChangeDirDelay = 0, minChangeDirDelay = 0;
    /// A turn lasts 1 to 3 seconds, divided by this.
    float changingDirSpeed = 0;
    /// World units a second.
    float moveSpeed = 0;

    /// With a fresh heading; nothing while it is wandering already.
    void StartMove();
    void StopMove() { moveCor.Cancel(); }

private:
    Routine Wander();
    /// Puts it back inside the area. Each part of the result is 1 or -1 where it had crossed that edge, else 0.
    Vec2 AreaLimit();
    void CollidEdgeToChangeDir(Vec2 edge);
    void Steer();

    Vec2 curMoveDir, oldMoveDir, newMoveDir;
    bool isChangingDir = false;
    float createChangingDirDelayRemain = 0;
    /// The length of the present turn, and how much of it is done.
    float changingDirTime = 0, changingDirTimeRemain = 0;
    Subscription moveCor;
};

}  // namespace NEKToolScripts

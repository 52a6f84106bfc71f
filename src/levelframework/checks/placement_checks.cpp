// Checks of where things are, how they are turned, how large they are and how fast they move.

#include "levelframework/nodes/node_action.h"
#include "levelframework/oldergraph/older_node.h"

namespace {

bool Within(float value, float least, float most) { return least <= value && value <= most; }
bool StrictlyWithin(float value, float low, float high) { return low < value && value < high; }

/// Degrees in 0..180; 0 when either has no direction.
float AngleInSpace(Vec3 a, Vec3 b) {
    const float lengths = Length(a) * Length(b);
    return lengths > 0 ? std::acos(Clamp(Dot(a, b) / lengths, -1, 1)) / kRadiansPerDegree : 0;
}

}  // namespace

/// A range of distances between two objects, in world units: in the plane, or along y, or else along x.
class DistanceRule : public Component {
public:
    Ref<SceneObject> t1, t2;
    bool checkX = false, checkY = false;
    float MaxDistance = 0, MinDistance = 0;
    bool LogDistance = false;

protected:
    float Measure() const {
        const Vec2 gap = t1->Position() - t2->Position();
        return checkY ? std::abs(gap.y) : checkX ? std::abs(gap.x) : Length(gap);
    }
    bool IsInRange() const { return Within(Measure(), MinDistance, MaxDistance); }
};
COMPONENT_BASE(DistanceRule, FIELDS(t1, t2, checkX, checkY, MaxDistance, MinDistance, LogDistance));

class DistanceCheck : public DistanceRule, public INodeCompletionCheck_Ex {
public:
    bool Check() override {
        if (LogDistance) logs::Debug("{}", Measure());
        return IsInRange();
    }
};
COMPONENT(DistanceCheck);

/// No check, but a watcher: fires an older node in every frame in which the distance is in range.
class NewDisCheck : public DistanceRule {
public:
    Ref<NodeController> nvc;

private:
    void OnUpdate() override {
        if (IsInRange()) nvc->CheckCompletion();
    }
};
COMPONENT(NewDisCheck, FIELDS(nvc));

/// The target's bearing, in unsigned degrees from the origin's own up and right axes. The bounds are strict.
class AngleCheck : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<SceneObject> origin, target;
    float minUpAngle = 0, maxUpAngle = 0, minRightAngle = 0, maxRightAngle = 0;
    bool LogUp = false, LogRight = false;

    bool Check() override {
        const Vec3 bearing = target->Position() - origin->Position();
        const float up = AngleInSpace(bearing, origin->Up()), right = AngleInSpace(bearing, origin->Right());
        if (LogUp) logs::Debug("up:{}", up);
        if (LogRight) logs::Debug("right:{}", right);
        return StrictlyWithin(right, minRightAngle, maxRightAngle) && StrictlyWithin(up, minUpAngle, maxUpAngle);
    }
};
COMPONENT(AngleCheck, FIELDS(origin, target, minUpAngle, maxUpAngle, minRightAngle, maxRightAngle, LogUp, LogRight));

/// The world angle, read in 0..360, lies in [least, most].
class rotateCheck : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<SceneObject> tr;
    Vec2 minMaxAngle;

    bool Check() override {
        const Vec3 angles = tr->EulerAngles();
        logs::Debug("({}, {}, {})", angles.x, angles.y, angles.z);
        return Within(angles.z, minMaxAngle.x, minMaxAngle.y);
    }
};
COMPONENT(rotateCheck, FIELDS(tr, minMaxAngle));

/// The local scale lies strictly between the bounds: in x, or else in y, or with neither flag in both.
class ScaleCheck : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<SceneObject> TargetTransfrom;
    float MaxScale = 0, MinScale = 0;
    bool CheckX = false, CheckY = false;

    bool Check() override {
        const Vec3 scale = TargetTransfrom->LocalScale();
        const bool x = StrictlyWithin(scale.x, MinScale, MaxScale), y = StrictlyWithin(scale.y, MinScale, MaxScale);
        return CheckX ? x : CheckY ? y : x && y;
    }
};
COMPONENT(ScaleCheck, FIELDS(TargetTransfrom, MaxScale, MinScale, CheckX, CheckY));

/// A check, whatever its name: the local scale exceeds the value on all three axes.
class CheckScaleAction : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<SceneObject> targetTransform;
    Vec3 compareValue;

    bool Check() override {
        const Vec3 scale = targetTransform->LocalScale();
        return scale.x > compareValue.x && scale.y > compareValue.y && scale.z > compareValue.z;
    }
};
COMPONENT(CheckScaleAction, FIELDS(targetTransform, compareValue));

/// The speed over the last frame, in world units a second, is in range.
class VelocityCheck : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<SceneObject> transTarget;
    float minVelocity = 0, maxVelocity = 0;

    bool Check() override { return Within(fCurVelocity, minVelocity, maxVelocity); }

private:
    void OnEnable() override { lastPosition_ = transTarget->Position(); }
    void OnUpdate() override {
        if (clocks::Delta() <= 0) return;
        const Vec3 position = transTarget->Position();
        fCurVelocity = Distance3D(std::exchange(lastPosition_, position), position) / clocks::Delta();
    }

    float fCurVelocity = 0;
    Vec3 lastPosition_;
};
COMPONENT(VelocityCheck, FIELDS(transTarget, minVelocity, maxVelocity));

#include "engine/engine.h"
#include "levelframework/nodes/node_action.h"

namespace NEKToolScripts {

/// Passes when two objects are a certain way apart, in world units: along any axis that is switched on or,
/// with none, as the crow flies.
class DistanceCheck : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<SceneObject> rectTrans, targetRectTrans;
    bool checkX = false;
    float minDistanceX = 0, maxDistanceX = 0;
    bool checkY = false;
    float minDistanceY = 0, maxDistanceY = 0;
    float minRedius = 0, maxRedius = 0;

    bool Check() override {
        const Vec2 gap = rectTrans->Position() - targetRectTrans->Position();
        if (!checkX && !checkY) return IsBetween(Length(gap), minRedius, maxRedius);
        return (checkX && IsBetween(std::abs(gap.x), minDistanceX, maxDistanceX)) ||
               (checkY && IsBetween(std::abs(gap.y), minDistanceY, maxDistanceY));
    }

private:
    static bool IsBetween(float value, float least, float most) { return least <= value && value <= most; }
};

}  // namespace NEKToolScripts

COMPONENT(NEKToolScripts::DistanceCheck, FIELDS(rectTrans, targetRectTrans, checkX, minDistanceX, maxDistanceX, checkY,
                                                minDistanceY, maxDistanceY, minRedius, maxRedius));

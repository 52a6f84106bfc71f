#include "levelframework/nodes/node_action.h"
#include "levelframework/nodes/node_controller.h"

/// Fires its node each time an object's scale, having changed, stays the same for a frame.
class ChangeScaleStopSetup : public Component, public INodeSetup_Ex {
public:
    Ref<SceneObject> TargetTransfrom;

    void Setup(Ref<NodeController_Ex> nc) override {
        timers::WatchChanges(
            this, [this] { return TargetTransfrom->LocalScale(); },
            timers::Debounced(this, 1, [this, nc] { nc->CheckCompletion(); }));
    }
};
COMPONENT(ChangeScaleStopSetup, FIELDS(TargetTransfrom));

#include "levelframework/nodes/node_controller.h"

/// Fires its node on the chosen signals of the node with that `ID`.
class NodeControllerIDSetup : public Component, public INodeSetup_Ex {
public:
    using Signal = NodeController_Ex::NodeSignal;

    std::string ID;
    bool OnComplete = false;
    bool OnIncomplete = false;
    List<Signal::Type> FiredType;

    void Setup(Ref<NodeController_Ex> nc) override {
        broker::Subscribe<Signal>(this, [this, nc](const Signal& signal) {
            const bool followsBranch = signal.IsComplete ? OnComplete : OnIncomplete;
            if (signal.Id == ID && followsBranch && FiredType.Contains(signal.SignalType)) nc->CheckCompletion();
        });
    }
};
COMPONENT(NodeControllerIDSetup, FIELDS(ID, OnComplete, OnIncomplete, FiredType));

/// A setup that watches where an object is in the world.
class MovementWatcher : public Component, public INodeSetup_Ex {
public:
    Ref<SceneObject> TargetTransfrom;

protected:
    void OnEachMove(Action moved) {
        timers::EveryFrame(this, [this, moved, last = std::optional<Vec3>()]() mutable {
            if (!TargetTransfrom) return;
            const Vec3 now = TargetTransfrom->Position();
            if (std::exchange(last, now).value_or(now) != now) moved();
        });
    }
};
COMPONENT_BASE(MovementWatcher, FIELDS(TargetTransfrom));

/// Fires its node each time the target has come to rest.
class MovementSetup : public MovementWatcher {
public:
    void Setup(Ref<NodeController_Ex> nc) override {
        OnEachMove(timers::Debounced(this, kRestFrames, [nc] { nc->CheckCompletion(); }));
    }

private:
    static constexpr int kRestFrames = 10;
};
COMPONENT(MovementSetup);

/// Fires its node in every frame in which the target has moved.
class MovementLastSetup : public MovementWatcher {
public:
    void Setup(Ref<NodeController_Ex> nc) override {
        OnEachMove([nc] { nc->CheckCompletion(); });
    }
};
COMPONENT(MovementLastSetup);

/// Only a marker.
class ResetSetup : public Component, public INodeSetup_Ex {
public:
    void Setup(Ref<NodeController_Ex>) override {}
};
COMPONENT(ResetSetup);

#include "levelframework/nodes/node_controller.h"
#include "levelframework/tools/event_trigger_listener.h"

/// A knife that spins until it is caught by the handle. Touching the blade is a wrong move, and the spin goes on.
class Level081_RotatingKnife : public Component {
public:
    Ref<NodeController_Ex> SuccessNode, FailedNode;
    /// The touch areas.
    Ref<SceneObject> Handle, KnifeEdge;

private:
    static constexpr float kFullTurn = 360, kTurnSeconds = 1;

    void OnCreate() override {
        using NEKToolScripts::EventTriggerListener;
        EventTriggerListener::Get(KnifeEdge)->onDown.Subscribe(this, [this] { FailedNode->CheckCompletion(); });
        EventTriggerListener::Get(Handle)->onDown.Subscribe(this, [this] {
            KnifeAnim.Kill();
            SuccessNode->CheckCompletion();
        });
    }

    void OnEnable() override {
        KnifeAnim.Kill();
        KnifeAnim = tween::Rotate(Object(), {0, 0, kFullTurn}, kTurnSeconds, RotateMode::WorldAxisAdd)
                        .Loops(Tween::kForever, LoopType::Incremental)
                        .Ease(Ease::Linear);
    }

    Tween KnifeAnim;
};
COMPONENT(Level081_RotatingKnife, FIELDS(SuccessNode, FailedNode, Handle, KnifeEdge));

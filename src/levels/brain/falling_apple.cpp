#include "levelframework/nodes/node_controller.h"

/// An apple that falls after a delay, at an even speed, and is lost when it reaches the ground. Its first child is its
/// look.
class Level099_AppleController : public Component {
public:
    float delay = 0;
    Ref<NodeController_Ex> FailedNode;

    void StopAnim() {
        AppleFallAnim.Kill();
        ContinueFallAnim.Kill();
    }

    /// Falls on from where it is now.
    void ContinueFall() {
        ContinueFallAnim.Kill();  // two fingers let go one after the other
        const float shareLeft = (kGround - Object()->LocalPosition().y) / (kGround - Height);
        ContinueFallAnim = Fall(kFallSeconds * std::max(shareLeft, 0.0f)).OnComplete(this, [this] { Land(); });
    }

private:
    static constexpr float kGround = -261;
    static constexpr float kFallSeconds = 3;

    void OnCreate() override {
        Height = Object()->LocalPosition().y;
        AppleFallAnim =
            tween::NewSequence(this).AppendInterval(delay).Append(Fall(kFallSeconds)).OnComplete(this, [this] {
                Land();
            });
    }

    void OnDestroy() override { StopAnim(); }

    Tween Fall(float seconds) const { return tween::LocalY(Object(), kGround, seconds).Ease(Ease::Linear); }

    void Land() {
        const Ref<SceneObject> look = Object()->Child(0);
        look->SetActive(false);  // showing it anew replays its motion
        look->SetActive(true);
        FailedNode->CheckCompletion();
    }

    Tween AppleFallAnim, ContinueFallAnim;
    float Height = 0;
};
COMPONENT(Level099_AppleController, FIELDS(delay, FailedNode), OPERATIONS(StopAnim, ContinueFall));

/// A box that fires the node of each apple that enters its trigger.
class Level099_BoxCatchController : public Component {
    void OnCreate() override {
        OnContact(Contact::TriggerEnter, [](Ref<Collider2D> other) {
            if (other->GetComponent<Level099_AppleController>())
                other->Object()->Require<NodeController_Ex>()->CheckCompletion();
        });
    }
};
COMPONENT(Level099_BoxCatchController);

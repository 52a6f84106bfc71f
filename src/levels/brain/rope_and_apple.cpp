#include "levelframework/nodes/node_controller.h"
#include "levelframework/tools/drag_to_rotate.h"

namespace {

void SetLength(Ref<SceneObject> rope, float length) { rope->SetSize({rope->Size().x, length}); }

}  // namespace

/// A rope, as long as its object is high, that a crank pays out by a pixel for each degree clockwise. At full length
/// the hero eats.
class Level065_Rope : public Component {
public:
    float MaxLen = 0;
    float MinLen = 0;
    Ref<NEKToolScripts::DragToRotate> rotateState;
    Ref<Image> PlayerIdle, PlayerEat;
    Ref<NodeController_Ex> SuccessNode;

private:
    /// Degrees. A larger step is the crank's angle wrapping round.
    static constexpr float kLargestStep = 100;
    /// So much short of `MaxLen` is long enough.
    static constexpr float kSlack = 1;

    void OnStart() override {
        cranking_ = rotateState->rotateEvent.Subscribe(this, [this](float angle) { ChangeRopeLength(angle); });
        timers::When(
            this, [this] { return Object()->Size().y >= MaxLen - kSlack; }, [this] { Eat(); });
    }

    void ChangeRopeLength(float changeAngle) {
        if (std::abs(changeAngle) > kLargestStep) return;
        SetLength(Object(), Clamp(Object()->Size().y + changeAngle, MinLen, MaxLen));
    }

    void Eat() {
        PlayerIdle->Object()->SetActive(false);
        PlayerEat->Object()->SetActive(true);
        cranking_.Cancel();
        SuccessNode->CheckCompletion();
    }

    Subscription cranking_;
};
COMPONENT(Level065_Rope, FIELDS(MaxLen, MinLen, rotateState, PlayerIdle, PlayerEat, SuccessNode));

/// Drops the apple off its rope and onto the hero, which loses the level.
class Level065_AppleDrop : public Component {
public:
    Ref<SceneObject> LongRope;
    /// A child of the rope until it falls.
    Ref<SceneObject> apple;
    /// The piece of rope that falls with it.
    Ref<Image> CutDownRope;
    Ref<Image> PlayerIdle, PlayerDead;
    Ref<NodeController_Ex> FailedNode;

    void AppleFallDownAnim() {
        apple->SetParent(apple->Parent()->Parent());
        CutDownRope->Object()->SetActive(true);
        SetLength(LongRope, kStumpLength);
        tween::LocalY(apple, kLandingY, kFallSeconds).Ease(Ease::Linear).OnComplete(this, [this] { Land(); });
    }

private:
    static constexpr float kStumpLength = 206;
    /// In the space of the rope's parent.
    static constexpr float kLandingY = -273;
    static constexpr float kFallSeconds = 0.8f;

    void Land() {
        CutDownRope->Object()->SetActive(false);
        PlayerIdle->Object()->SetActive(false);
        PlayerDead->Object()->SetActive(true);
        FailedNode->CheckCompletion();
    }
};
COMPONENT(Level065_AppleDrop, FIELDS(LongRope, apple, CutDownRope, PlayerIdle, PlayerDead, FailedNode),
          OPERATIONS(AppleFallDownAnim));

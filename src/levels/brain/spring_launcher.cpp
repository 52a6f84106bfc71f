#include "levelframework/nodes/node_controller.h"
#include "levelframework/tools/holding.h"

/// The bar that fills during a hold and runs down after it, while the button takes no touches.
class Level073_StrengthSlider : public Component {
public:
    Ref<Image> HandleBtn;
    Ref<Slider> sliderStrength;
    Ref<NEKToolScripts::HandledTimeCheck> timeCheck;

private:
    void OnCreate() override {
        timeCheck->OnHoldingEvent.Subscribe(this, [this](float progress) { sliderStrength->SetValue(progress); });
        timeCheck->OnHandleRelease.Subscribe(this, [this](float strength) { RunDown(strength); });
    }

    void RunDown(float strength) {
        HandleBtn->SetRaycastTarget(false);
        tween::Value(this, sliderStrength->value, 0, strength, [this](float value) { sliderStrength->SetValue(value); })
            .Ease(Ease::Linear)
            .OnComplete(this, [this] { HandleBtn->SetRaycastTarget(true); });
    }
};
COMPONENT(Level073_StrengthSlider, FIELDS(HandleBtn, sliderStrength, timeCheck));

/// A spring, as long as its object is high, that a hold presses down and that launches its rider once. Only a
/// middling strength from a lowered stage wins.
class Level073_UpDownMachine : public Component {
public:
    /// Takes the touches from the launch on.
    Ref<Image> Mask;
    Ref<SceneObject> NPC, NPCFlyParent;
    Ref<SceneObject> StageRootTrans;
    Ref<NEKToolScripts::HandledTimeCheck> timeCheck;
    Ref<NodeController_Ex> SuccessNode, FailedNode;
    Ref<Animation> Anim;

    /// The stage is all the way down, and stays there.
    void DragDown() {
        StageRootTrans->Require<Image>()->SetRaycastTarget(false);
        dragDownFlag = true;
    }

    /// Shortens the spring by as much as the stage has sunk since the last call.
    void ReduceHeight() {
        const float displacement = StageRootTrans->LocalPosition().y - defaultHeight;
        if (oldDis != 0) {
            normalHeight = Height() + displacement - oldDis;
            SetHeight(normalHeight);
        }
        oldDis = displacement;
    }

private:
    static constexpr float minHeight = 70;
    static constexpr float kSafeFrom = 0.58f, kTooStrongFrom = 0.9f;
    static constexpr float kSlowestRecoil = 1.2f;
    static constexpr float kWeakPeak = 360, kGround = -190, kOffTheTop = 700;
    static constexpr float kLyingDown = 90;

    void OnCreate() override {
        Mask->SetRaycastTarget(false);
        defaultHeight = StageRootTrans->LocalPosition().y;
        normalHeight = Height();
        timeCheck->OnHoldingEvent.Subscribe(
            this, [this](float progress) { SetHeight(Lerp(normalHeight, minHeight, progress)); });
        timeCheck->OnHandleRelease.Subscribe(this, [this](float strength) { Recoil(strength); });
        timers::When(
            this, [this] { return Height() > normalHeight && tempCount > 0; }, [this] { Launch(tempCount); });
    }

    float Height() const { return Object()->Size().y; }
    void SetHeight(float height) { Object()->SetSize({Object()->Size().x, height}); }

    void Recoil(float strength) {
        tempCount = strength;
        tween::Value(this, Height(), normalHeight, kSlowestRecoil - strength, [this](float height) {
            SetHeight(height);
        }).Ease(Ease::OutElastic);
    }

    void Launch(float strength) {
        NPC->SetParent(NPCFlyParent);
        Mask->SetRaycastTarget(true);
        const auto fail = [this] { FailedNode->CheckCompletion(); };
        const float rest = 1 - strength;
        if (strength < kSafeFrom) {
            tween::NewSequence(this)
                .Append(tween::LocalY(NPC, kWeakPeak, strength).Ease(Ease::Linear))
                .Append(tween::LocalY(NPC, kGround, rest).Ease(Ease::OutBounce))
                .Join(tween::LocalRotate(NPC, {0, 0, kLyingDown}, rest).Ease(Ease::OutBounce))
                .OnComplete(this, fail);
        } else if (strength < kTooStrongFrom) {
            Anim->Play(dragDownFlag ? "SafeAnim" : "SafeOutAnim");
            (dragDownFlag ? SuccessNode : FailedNode)->CheckCompletion();
        } else {
            tween::LocalY(NPC, kOffTheTop, rest).OnComplete(this, fail);
        }
    }

    float normalHeight = 0;
    /// The strength of the last release.
    float tempCount = -1;
    bool dragDownFlag = false;
    /// The stage's first height, and its last known displacement from there.
    float defaultHeight = 0;
    float oldDis = 0;
};
COMPONENT(Level073_UpDownMachine,
          FIELDS(Mask, NPC, NPCFlyParent, StageRootTrans, timeCheck, SuccessNode, FailedNode, Anim),
          OPERATIONS(DragDown, ReduceHeight));

#include "levelframework/tools/drag_and_return.h"

/// Pops out of its hole, and can be grabbed only in its moment at the top. Its parent is what the player drags; its
/// two children are its usual face and its dazed one.
class Level094_Hamster : public Component {
public:
    /// The layer that it is carried in, and the layer of the holes.
    Ref<SceneObject> showRoot, homeRoot;
    /// Jumping or held.
    bool outFlag = false;

    void Jump() {
        outFlag = true;
        HamsterJumpAnims.Restart();
    }

private:
    static constexpr float kUpY = -13, kDownY = -195;
    static constexpr float kMoveSeconds = 0.5f, kGrabSeconds = 0.3f;

    void OnCreate() override {
        parentRectTrans = Object()->Parent();
        parentRaycast = parentRectTrans->Require<Image>();
        // It takes the finger itself, so the touch area is where it stands; its window cuts it off below.
        raycast = Object()->Require<Image>();
        const auto drag = parentRectTrans->Require<NEKToolScripts::SingleDragAndAutoBack>();
        drag->startEvent.Subscribe(this, [this] { StopJumpAnim(); });
        drag->endDragEvent.Subscribe(this, [this] { raycast->SetRaycastTarget(false); });
        drag->backEvent.Subscribe(this, [this] { ReBackHomeAnim(); });
        drag->arriveEvent.Subscribe(this, [this] { BeHit(); });
        HamsterJumpAnims = tween::NewSequence(this)
                               .Append(SlideTo(kUpY))
                               .AppendCallback([this] { raycast->SetRaycastTarget(true); })
                               .AppendInterval(kGrabSeconds)
                               .AppendCallback([this] { raycast->SetRaycastTarget(false); })
                               .Append(SlideTo(kDownY))
                               .OnComplete(this, [this] { outFlag = false; })
                               .Keep()
                               .Rewind();
    }

    Tween SlideTo(float y) const { return tween::LocalY(Object(), y, kMoveSeconds).Ease(Ease::OutBack); }

    void StopJumpAnim() {
        HamsterJumpAnims.Pause();
        // It may have ducked between the press and the first pull, and would be carried off unseen.
        outFlag = true;
        Object()->SetLocalY(kUpY);
        parentRectTrans->SetParent(showRoot);
    }

    void ReBackHomeAnim() {
        parentRaycast->SetRaycastTarget(false);
        outFlag = false;
        parentRectTrans->SetParent(homeRoot);
        SlideTo(kDownY);
    }

    void BeHit() {
        Object()->Child(0)->SetActive(false);
        Object()->Child(1)->SetActive(true);
    }

    Ref<SceneObject> parentRectTrans;
    Ref<Image> parentRaycast, raycast;
    Tween HamsterJumpAnims;
};
COMPONENT(Level094_Hamster, FIELDS(showRoot, homeRoot));

/// Every so often sends up one of its hamsters, unless one is out already.
class Level094_HamsterController : public Component {
public:
    List<Ref<Level094_Hamster>> Hamsters;

private:
    static constexpr float kShortestWait = 1, kLongestWait = 3;

    void OnStart() override { StartRoutine(RandomHamster()); }

    Routine RandomHamster() {
        while (true) {
            const bool anyOut = std::ranges::any_of(Hamsters, [](const auto& one) { return one->outFlag; });
            if (!anyOut) rng::Pick(Hamsters)->Jump();
            co_await Seconds(rng::Float(kShortestWait, kLongestWait));
        }
    }
};
COMPONENT(Level094_HamsterController, FIELDS(Hamsters));

#include "levelframework/nodes/node_controller.h"
#include "levelframework/tools/event_trigger_listener.h"

/// A shape that one long, level swipe through a mark parts into an upper and a lower piece.
class Level037_CutTriangle : public Component {
public:
    /// The pieces' parent after the cut.
    Ref<SceneObject> Main;
    Ref<SceneObject> TriangleUp, TriangleBotton;
    /// The mark, a child of this object.
    Ref<SceneObject> ErrorDrag;

    /// From `pt3` to the straight line through `pt1` and `pt2`.
    static float GetMinDistance(Vec2 pt1, Vec2 pt2, Vec2 pt3) {
        if (pt1.x == pt2.x) return std::abs(pt3.x - pt1.x);
        const Vec2 along = Normalized(pt2 - pt1);
        return std::abs(Dot(pt3 - pt1, Vec2(-along.y, along.x)));
    }

private:
    /// Local units.
    static constexpr float kShortestSwipe = 115;
    static constexpr float kWidestMiss = 20;
    static constexpr float kParting = 50;
    /// The cosine of the steepest swipe.
    static constexpr float kLevelness = 0.8f;
    static constexpr float kPartingSeconds = 0.5f;

    void OnCreate() override {
        const auto relay = NEKToolScripts::EventTriggerListener::Get(Object());
        relay->onDown.Subscribe(this, [this](const PointerEvent& event) { StartPoint = LocalPoint(event); });
        relay->onUp.Subscribe(this, [this](const PointerEvent& event) {
            if (IsWhole() && Cuts(LocalPoint(event))) Cut();
        });
    }

    Vec2 LocalPoint(const PointerEvent& event) const {
        return Object()->ScreenToLocal(event.position).value_or(Vec2());
    }
    bool IsWhole() const { return Object()->Require<Image>()->raycastTarget; }

    bool Cuts(Vec2 EndPoint) const {
        const Vec2 swipe = EndPoint - StartPoint;
        return Length(swipe) > kShortestSwipe && std::abs(Normalized(swipe).x) > kLevelness &&
               GetMinDistance(EndPoint, StartPoint, ErrorDrag->LocalPosition()) < kWidestMiss;
    }

    void Cut() {
        SetLoose(TriangleBotton, -kParting);
        SetLoose(TriangleUp, kParting);
        Object()->Require<Image>()->SetRaycastTarget(false);
        ErrorDrag->Require<Image>()->SetRaycastTarget(false);
    }

    void SetLoose(Ref<SceneObject> piece, float rise) {
        piece->SetParent(Main);
        tween::LocalY(piece, piece->LocalPosition().y + rise, kPartingSeconds).Ease(Ease::OutCubic);
        piece->Require<Image>()->SetRaycastTarget(true);
    }

    Vec2 StartPoint;
};
COMPONENT(Level037_CutTriangle, FIELDS(Main, TriangleUp, TriangleBotton, ErrorDrag));

/// Snaps a piece onto its place, a sibling of it, where it pulses once and wins.
class Level037_ArrivePointAndAnim : public NodeCompleteAction {
public:
    Ref<SceneObject> TargetRect;
    Ref<SceneObject> ImageRectTrans;
    Ref<NodeController_Ex> SuccessNode;

    void OnComplete() override {
        ImageRectTrans->SetLocalPosition(TargetRect->LocalPosition());
        ImageRectTrans->Require<Image>()->SetRaycastTarget(false);
        tween::Scale(ImageRectTrans, Vec3(kPulse), kSwellSeconds)
            .Loops(2, LoopType::Yoyo)
            .Ease(Ease::InOutCubic)
            .OnComplete(this, [this] {
                FinishActing = true;
                SuccessNode->CheckCompletion();
            });
    }

private:
    static constexpr float kPulse = 1.2f;
    static constexpr float kSwellSeconds = 0.5f;
};
COMPONENT(Level037_ArrivePointAndAnim, FIELDS(TargetRect, ImageRectTrans, SuccessNode));

#include "levelframework/dragging/drag_triggers.h"

namespace {

constexpr const char* kFallApartClip = "马儿裂开了";

Ref<Animation> AnimationOf(Ref<SceneObject> horse) { return horse->Child(0)->Require<Animation>(); }

}  // namespace

/// A horse that gallops to its left unless it is stopped. Its first child holds its animation.
class BRYMaRun : public Component {
public:
    /// World units a second.
    float Speed = 0;
    bool Stop = true;

private:
    void OnUpdate() override {
        if (Stop) return;
        AnimationOf(Object())->PlayDefault();
        Object()->SetPosition(Object()->Position() - Object()->Right() * (Speed * clocks::Delta()));
    }
};
COMPONENT(BRYMaRun, FIELDS(Speed, Stop));

/// A betting card. Dragged against another, it trades places with it and can be dragged no more.
class SaiMaControl : public Component {
public:
    bool canDrag = true;

private:
    static constexpr float kReturnSeconds = 0.3f;
    static constexpr float kSwapSeconds = 0.5f;

    void OnCreate() override {
        startPos = Object()->LocalPosition();
        dragTrigger = Object()->Require<SpriteDragTrigger>();
        box_ = Object()->Require<BoxCollider2D>();
        OnPointer(Pointer::Down, [this](const PointerEvent& event) {
            dragTrigger->isMissTarget = !IsLoose();
            if (IsLoose()) vecOffset = Object()->Position() - event.WorldPosition();
        });
        OnPointer(Pointer::Drag, [this](const PointerEvent& event) {
            if (IsLoose()) Object()->SetPosition(event.WorldPosition() + vecOffset);
        });
        OnPointer(Pointer::Up, [this] {
            if (!isChanged && box_->IsEnabled()) GlideTo(Home(), kReturnSeconds);
        });
        OnContact(Contact::TriggerEnter, [this](Ref<Collider2D> touched) {
            if (const auto other = touched->GetComponent<SaiMaControl>()) SwapWith(other);
        });
    }

    bool IsLoose() const { return canDrag && box_->IsEnabled(); }
    Vec3 Home() const { return Object()->Parent()->LocalToWorld(startPos); }

    /// In the world, as the card may be handed to a horse on the way.
    Tween GlideTo(Vec3 place, float seconds) {
        glide_.Kill();
        return glide_ = tween::Move(Object(), place, seconds);
    }

    /// Both cards hear of the contact; the first to do so makes the swap for the two.
    void SwapWith(Ref<SaiMaControl> other) {
        if (isChanged || other->isChanged) return;
        const Vec3 mine = Home(), theirs = other->Home();
        MoveHome(theirs);
        other->MoveHome(mine);
    }

    void MoveHome(Vec3 place) {
        canDrag = false;
        isChanged = true;
        box_->SetEnabled(false);
        dragTrigger->MissTarget();
        GlideTo(place, kSwapSeconds).OnComplete(this, [this] {
            startPos = Object()->LocalPosition();
            box_->SetEnabled(true);
            isChanged = false;
        });
    }

    Vec3 startPos;
    Vec3 vecOffset;
    bool isChanged = false;
    Ref<SpriteDragTrigger> dragTrigger;
    Ref<BoxCollider2D> box_;
    Tween glide_;
};
COMPONENT(SaiMaControl, FIELDS(canDrag));

/// Closes the betting: each card rides along on the horse that it lies on.
class StartSaiMa : public Component {
public:
    Ref<Animation> anima;
    List<Ref<SceneObject>> MaList;
    List<Ref<SceneObject>> CardList;

    void ClickStartSaiMa() {
        for (const Ref<SceneObject>& card : CardList) card->Require<BoxCollider2D>()->SetEnabled(false);
        for (const Ref<SceneObject>& horse : MaList) {
            for (const Ref<SceneObject>& card : CardList) {
                if (Distance3D(card->Position(), horse->Position()) < kSaddleReach) card->SetParent(horse);
            }
        }
    }

    void PlayMuMaAnimation() { anima->Play(kFallApartClip); }

private:
    static constexpr float kSaddleReach = 0.3f;
};
COMPONENT(StartSaiMa, FIELDS(anima, MaList, CardList), OPERATIONS(ClickStartSaiMa, PlayMuMaAnimation));

/// The race. The first horse falls apart soon after the start, and runs on only once its second child is shown.
class SaiMaControl2 : public Component {
public:
    List<Ref<BRYMaRun>> MaList;
    /// The swipe hint.
    Ref<SceneObject> HuaDong;

    void MaRun() {
        for (const Ref<BRYMaRun>& horse : MaList) horse->Stop = false;
        if (IsLieKai && !HasRider(MaList[0]->Object())) MaList[0]->Stop = true;
        timers::After(this, kSecondsToFallApart, [this] { FallApart(); });
    }

    void MaStop() {
        for (const Ref<BRYMaRun>& horse : MaList) {
            AnimationOf(horse->Object())->Stop();
            horse->Stop = true;
        }
    }

private:
    static constexpr float kSecondsToFallApart = 1;

    static bool HasRider(Ref<SceneObject> horse) { return horse->ChildCount() > 1 && horse->Child(1)->IsActive(); }

    void FallApart() {
        if (std::exchange(IsLieKai, true)) return;
        AnimationOf(MaList[0]->Object())->Play(kFallApartClip);
        MaList[0]->Stop = true;
        HuaDong->SetActive(true);
    }

    bool IsLieKai = false;
};
COMPONENT(SaiMaControl2, FIELDS(MaList, HuaDong), OPERATIONS(MaRun, MaStop));

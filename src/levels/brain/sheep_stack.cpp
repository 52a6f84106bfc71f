#include "levelframework/nodes/node_controller.h"
#include "levelframework/tools/event_trigger_listener.h"

/// A sheep that can stand on another and carry only so many itself. Three on its back, all unhurt, win. A drag
/// component of the scene moves it.
class Level043_SheepController : public Component {
public:
    /// How many sheep it can carry.
    int SheepWeight = 0;
    /// Takes touches exactly while it is unhurt.
    Ref<Image> SheepDragImage;
    /// Shown while another sheep hovers over its back.
    Ref<Image> SheepStackHint;
    Ref<Image> SheepNormal, SheepDead;
    /// On a child named "SheepCollider".
    Ref<Collider2D> SheepCollider;
    /// The zone that catches a sheep dropped on its back.
    Ref<Collider2D> UpCheckCollider;
    /// A child named "UpSheeps", which holds the sheep standing on this one.
    Ref<SceneObject> UpSheepParent;
    /// The parent of free sheep.
    Ref<SceneObject> RootRectTrans;
    Ref<NodeController_Ex> SuccessNode;

    bool IsDrag = false;

    /// Takes another sheep on its back, with all that stand on that one.
    void Carry(Ref<Level043_SheepController> rider) {
        rider->IsOnOtherSheep = true;
        rider->SheepCollider->SetEnabled(false);
        if (!rider->Above()) rider->UpCheckCollider->SetEnabled(true);
        rider->SetFalling(false);
        rider->Object()->SetPosition(UpSheepParent->Position());
        rider->Object()->SetParent(UpSheepParent);
        UpCheckCollider->SetEnabled(false);
        Check();
    }

    /// Weighs the load of this sheep and of each one below it.
    void Check() {
        const int UpSheepCount = CheckSheepCount();
        const bool unhurt = UpSheepCount <= SheepWeight;
        SheepNormal->Object()->SetActive(unhurt);
        SheepDead->Object()->SetActive(!unhurt);
        SheepDragImage->SetRaycastTarget(unhurt);
        if (UpSheepCount == kWinningLoad && IsUpSheepAlive()) SuccessNode->CheckCompletion();
        if (const auto below = Below()) below->Check();
    }

    int CheckSheepCount() const { return Above() ? 1 + Above()->CheckSheepCount() : 0; }

    /// Whether this sheep and all above it are unhurt.
    bool IsUpSheepAlive() const {
        logs::Debug("{}", SheepDragImage->raycastTarget);
        return SheepDragImage->raycastTarget && (!Above() || Above()->IsUpSheepAlive());
    }

private:
    static constexpr int kWinningLoad = 3;

    void OnCreate() override {
        SheepRig = Object()->Require<Rigidbody2D>();
        const auto relay = NEKToolScripts::EventTriggerListener::Get(Object());
        relay->onBeginDrag.Subscribe(this, [this] { PickUp(); });
        relay->onEndDrag.Subscribe(this, [this] { LetGo(); });
    }

    void PickUp() {
        IsDrag = true;
        if (IsOnOtherSheep) {
            const auto below = Below();
            below->UpCheckCollider->SetEnabled(true);
            Object()->SetParent(RootRectTrans);
            below->Check();
            IsOnOtherSheep = false;
            SheepCollider->SetEnabled(true);
        }
        SetFalling(false);
        SheepCollider->SetTrigger(true);
    }

    void LetGo() {
        IsDrag = false;
        if (IsOnOtherSheep) return;  // a second finger had already put it down
        SetFalling(true);
        SheepCollider->SetTrigger(false);
    }

    void SetFalling(bool falls) {
        SheepRig->SetVelocity({});
        SheepRig->SetKinematic(!falls);
    }

    Ref<Level043_SheepController> Above() const {
        if (UpSheepParent->ChildCount() == 0) return {};
        return UpSheepParent->Child(0)->Require<Level043_SheepController>();
    }

    Ref<Level043_SheepController> Below() const {
        const Ref<SceneObject> holder = Object()->Parent();
        if (holder->Name() != "UpSheeps") return {};
        return holder->Parent()->Require<Level043_SheepController>();
    }

    bool IsOnOtherSheep = false;
    Ref<Rigidbody2D> SheepRig;
};
COMPONENT(Level043_SheepController, FIELDS(SheepWeight, SheepDragImage, SheepStackHint, SheepNormal, SheepDead,
                                           SheepCollider, UpCheckCollider, UpSheepParent, RootRectTrans, SuccessNode));

/// The zone over a sheep's back. It heeds only the bodies of other sheep, not their zones or the scenery.
class Level043_UpColliderCheck : public Component {
    static bool IsSheep(Ref<Collider2D> other) { return other->Name() == "SheepCollider"; }

    void OnCreate() override {
        SheepController = Object()->GetComponentInParent<Level043_SheepController>();
        OnContact(Contact::TriggerEnter, [this](Ref<Collider2D> other) {
            if (IsSheep(other)) Hint()->SetActive(true);
        });
        OnContact(Contact::TriggerExit, [this](Ref<Collider2D> other) {
            if (IsSheep(other)) Hint()->SetActive(false);
        });
        OnContact(Contact::TriggerStay, [this](Ref<Collider2D> other) {
            if (!IsSheep(other) || !Hint()->IsActive()) return;
            const auto rider = other->Object()->Parent()->Require<Level043_SheepController>();
            if (!rider->IsDrag) SheepController->Carry(rider);
        });
    }

    Ref<SceneObject> Hint() const { return SheepController->SheepStackHint->Object(); }

    Ref<Level043_SheepController> SheepController;
};
COMPONENT(Level043_UpColliderCheck);

/*
 * Fills an area with drifting balloons and keeps a big one near its starting place. Each small
 * balloon is in one of two states: a wandering trigger, or a solid body at rest that a path handle
 * can push. Contact with a handle switches between them, and the collider's isTrigger flag records
 * which one holds. The spawner sets the drift area on each copy before ReSpown sets it moving.
 */
#include "levelframework/tools/drag_in_way.h"
#include "levelframework/tools/random_move.h"

/// A small balloon that drifts through everything, but turns solid while a path handle shoves it.
class Level057_Balloon : public Component {
public:
    /// Whole, and burst.
    Ref<Image> balloonImg, boomImg;

    // Makes the balloon whole again near its parent's centre. It reads the collider that OnCreate
    // stores, so OnCreate must have run by then. Without a RandomMove it changes nothing.
    void ReSpown() {
        const auto wanderer = GetComponent<NEKToolScripts::RandomMove>();
        if (!wanderer) return;
        Object()->SetActive(true);
        for (const Ref<Image>& look : {balloonImg, boomImg}) {
            look->SetEnabled(look == balloonImg);
            look->SetColor(palette::kWhite);
        }
        const Vec2 offset{rng::Int(-kScatter, kScatter), rng::Int(-kScatter, kScatter)};
        Object()->SetPosition(Object()->Parent()->Position() + Vec3(offset, 0));
        // A balloon that is solid at this moment is still against a handle, so its drift waits for
        // the CollisionExit handler.
        if (collider->isTrigger) wanderer->StartMove();
    }

private:
    /// Whole world units.
    static constexpr int kScatter = 3;

    // The path component is looked for on the parent of the touching collider, not on the
    // collider's own object. An object without a parent is no handle.
    static bool IsOnHandle(Ref<Collider2D> other) {
        const Ref<SceneObject> parent = other->Object()->Parent();
        return parent && parent->GetComponent<NEKToolScripts::DragInWay>();
    }

    void OnCreate() override {
        move = GetComponent<NEKToolScripts::RandomMove>();
        collider = Object()->Require<Collider2D>();
        OnContact(Contact::TriggerEnter, [this](Ref<Collider2D> other) {
            if (!IsOnHandle(other)) return;
            // Drifting stops before the balloon turns solid, so that from here on only the push
            // moves it.
            move->StopMove();
            collider->SetTrigger(false);
        });
        // Once solid, the balloon reports collisions instead of trigger contacts, so the way back
        // hangs on this event and not on TriggerExit.
        OnContact(Contact::CollisionExit, [this](Ref<Collider2D> other) {
            if (!IsOnHandle(other)) return;
            collider->SetTrigger(true);
            move->StartMove();
        });
    }

    Ref<NEKToolScripts::RandomMove> move;
    Ref<Collider2D> collider;
};
COMPONENT(Level057_Balloon, FIELDS(balloonImg, boomImg));

/// Fills an area with small balloons.
class Level057_SpownBalloon : public Component {
public:
    Ref<SceneObject> balloon;
    /// Their parent, and the area in which they drift.
    Ref<SceneObject> spownParent;
    int spownCount = 0;

private:
    void OnCreate() override {
        for (int i = 0; i < spownCount; ++i) {
            const Ref<SceneObject> copy = Instantiate(balloon, spownParent);
            // Must come before ReSpown, which starts the drift that uses this area.
            copy->Require<NEKToolScripts::RandomMove>()->moveArea = spownParent;
            copy->Require<Level057_Balloon>()->ReSpown();
        }
    }
};
COMPONENT(Level057_SpownBalloon, FIELDS(balloon, spownParent, spownCount));

/// The big balloon, which springs home when it is pushed too far.
class Level057_MainBalloon : public Component {
    /// World units.
    static constexpr float kTether = 3;
    static constexpr float kReturnSeconds = 1;

    void OnStart() override { originPosi = Object()->Position(); }

    void OnUpdate() override {
        // The flag keeps later frames from starting a second tween while the first is still
        // bringing the balloon home. A distance of exactly 3 is still allowed.
        if (isBacking || Distance3D(Object()->Position(), originPosi) <= kTether) return;
        isBacking = true;
        // The time is fixed, so a balloon pushed further away returns faster: 4 units away means 4
        // units a second.
        tween::Move(Object(), originPosi, kReturnSeconds).Ease(Ease::Linear).OnComplete(this, [this] {
            isBacking = false;
        });
    }

    Vec3 originPosi;
    bool isBacking = false;
};
COMPONENT(Level057_MainBalloon);

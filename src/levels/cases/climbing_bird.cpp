// A bird that hops up a tree, branch by branch. It is a child of the tree, which scrolls down as it climbs.

#include "gameflow/progress/brain_level_manager.h"
#include "levelframework/nodes/node_controller.h"

namespace {

constexpr float kLeftX = -98.5f, kRightX = 101.5f;
constexpr float kGroundY = -282;
constexpr float kBranchSpacing = 160;
constexpr float kHopSeconds = 0.5f, kScrollSeconds = 0.5f;

/// What the bird and all its actions share.
struct Climb {
    /// The branches behind it, and so the index of the next.
    int jumpCount = 0;
    bool isJumping = false;
};

/// Brings that height of the tree down to where the ground was.
Tween ScrollTo(Ref<SceneObject> tree, float height) { return tween::LocalY(tree, kGroundY - height, kScrollSeconds); }

/// Decides what becomes of the bird when the player has carried it and lets go.
class g43_bird : public Component {
public:
    Ref<SceneObject> bird;
    /// The parent of the branches, lowest first.
    Ref<SceneObject> branch;
    Ref<SceneObject> tree, finishPoint;
    Ref<NodeController_Ex> ncFall;

    void FallOrAdsorb() {
        bool landed = false;
        for (const Ref<SceneObject>& perch : branch->Children()) {
            if (!IsWithin(kBranchReach, perch)) continue;
            Adsorb(perch);
            landed = true;
        }
        if (!PerRun<Climb>().isJumping && !landed && !IsWithin(kFinishReach, finishPoint)) ncFall->CheckCompletion();
    }

private:
    /// World units.
    static constexpr float kBranchReach = 0.9f, kFinishReach = 0.8f;

    void OnCreate() override {
        startX = bird->LocalPosition().x;
        startY = bird->LocalPosition().y;
        PerRun<Climb>() = {};  // an earlier visit may have ended halfway up
    }

    bool IsWithin(float reach, Ref<SceneObject> place) const {
        return Distance(place->Position(), bird->Position()) <= reach;
    }

    void Adsorb(Ref<SceneObject> perch) {
        const int climbed = perch->SiblingIndex() + 1;
        const float y = startY + kBranchSpacing * static_cast<float>(climbed);
        bird->SetLocalPosition(Vec2(perch->LocalPosition().x > 0 ? kRightX : kLeftX, y));
        if (y > 0) ScrollTo(tree, y);
        PerRun<Climb>().jumpCount = climbed;
    }

    float startX = 0, startY = 0;
};
COMPONENT(g43_bird, FIELDS(bird, branch, tree, finishPoint, ncFall), OPERATIONS(FallOrAdsorb));

/// One hop up to a side. Unless the next branch is on that side, the fall follows.
class g43_birdMoveAction : public NodeCompleteAction {
public:
    enum class LR { left, right };

    Ref<SceneObject> treeHeight;
    /// The parent of the branches, each named "L" or "R".
    Ref<SceneObject> Branch;
    Ref<SceneObject> birdHeight;
    LR Lr = LR::left;
    Ref<NodeController_Ex> FallNC;
    /// The height that its last hop reached.
    float moveY = 0;

    void OnComplete() override {
        Climb& climb = PerRun<Climb>();
        climb.isJumping = true;
        moveY = birdHeight->LocalPosition().y + kBranchSpacing;
        const Sequence hop = tween::NewSequence(this);
        hop.Append(tween::LocalY(birdHeight, moveY, kHopSeconds).Ease(Ease::OutBack));
        if (const float x = Lr == LR::right ? kRightX : kLeftX; birdHeight->LocalPosition().x != x) {
            hop.Join(tween::LocalX(birdHeight, x, kHopSeconds).Ease(Ease::Linear));
        }
        hop.AppendCallback([this] {
            PerRun<Climb>().isJumping = false;
            FinishActing = true;
        });
        if (IsOnThisSide(climb.jumpCount)) {
            if (moveY > 0) hop.Append(ScrollTo(treeHeight, moveY));
            ++climb.jumpCount;
        } else {
            climb.jumpCount = 0;
            hop.AppendCallback([this] { FallNC->CheckCompletion(); });
        }
    }

private:
    bool IsOnThisSide(int index) const {
        return index < Branch->ChildCount() && Branch->Child(index)->Name() == (Lr == LR::right ? "R" : "L");
    }
};
ENUM(g43_birdMoveAction::LR, left, right);
COMPONENT(g43_birdMoveAction, FIELDS(treeHeight, Branch, birdHeight, Lr, FallNC));

/// The bird drops to the ground, a wrong mark shows at this object's parent, and the view follows the bird down.
class g43_fallAction : public NodeCompleteAction {
public:
    Ref<g43_birdMoveAction> bma;

    void OnComplete() override {
        PerRun<Climb>() = {.jumpCount = 0, .isJumping = true};
        const Ref<Image> bird = bma->birdHeight->Require<Image>();
        bird->SetRaycastTarget(false);
        tween::KillAll(bma->birdHeight);
        tween::KillAll(bma->treeHeight);
        const float seconds = (bma->moveY - kGroundY) * kSecondsPerPixel;
        tween::NewSequence(this)
            .Append(tween::LocalY(bma->birdHeight, kGroundY, seconds).Ease(Ease::InCirc))
            .AppendCallback([this] { BrainLevelManager::LevelWrong(Object()->Parent()->Position()); })
            .AppendInterval(kDazedSeconds)
            .Append(tween::LocalY(bma->treeHeight, 0, seconds).Ease(Ease::InOutQuart))
            .AppendCallback([this, bird] {
                PerRun<Climb>().isJumping = false;
                bird->SetRaycastTarget(true);
                FinishActing = true;
            });
    }

private:
    static constexpr float kSecondsPerPixel = 0.001f;
    static constexpr float kDazedSeconds = 0.7f;
};
COMPONENT(g43_fallAction, FIELDS(bma));

}  // namespace

#include "levelframework/nodes/node_action.h"

namespace {

constexpr int kLastLook = 4;
/// The look at which the sheep stops growing until it is given room.
constexpr int kCrampedLook = 2;

}  // namespace

/// Passes while the sheep shows its present look, and moves it on to the next if it may grow.
class Level067_SheepStateCheck : public Component, public INodeCompletionCheck_Ex {
public:
    /// Its children are the five looks.
    Ref<SceneObject> Sheep;
    /// Active once the sheep has room.
    Ref<SceneObject> GrassRFlag;
    int CurrentSheepState = 0;

    bool Check() override {
        if (CurrentSheepState > kLastLook || !Sheep->Child(CurrentSheepState)->IsActive()) return false;
        if (CurrentSheepState < kCrampedLook || GrassRFlag->IsActive()) ++CurrentSheepState;
        return true;
    }

private:
    void OnEnable() override { CurrentSheepState = 0; }
};
COMPONENT(Level067_SheepStateCheck, FIELDS(Sheep, GrassRFlag));

/// Passes only for a cramped sheep, and takes it one look further.
class Level067_SheepStateAddCheck : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<Level067_SheepStateCheck> check;

    bool Check() override {
        if (check->CurrentSheepState != kCrampedLook) return false;
        ++check->CurrentSheepState;
        return true;
    }
};
COMPONENT(Level067_SheepStateAddCheck, FIELDS(check));

/// On a bunch of grass: uses it up and shows the look that the sheep has reached.
class Level067_SheepStateChangeAction : public NodeCompleteAction {
public:
    /// Another bunch, which can be taken once the sheep is cramped.
    Ref<Image> dragGrass;
    Ref<SceneObject> Sheep;
    Ref<Level067_SheepStateCheck> check;

    void OnComplete() override {
        const int state = check->CurrentSheepState;
        for (int look = std::max(state - 1, 0); look <= std::min(state + 1, kLastLook); ++look) {
            Sheep->Child(look)->SetActive(look == state);
        }
        grassImg->SetRaycastTarget(false);
        if (state == kCrampedLook && dragGrass) dragGrass->SetRaycastTarget(true);
        FinishActing = true;
    }

private:
    void OnCreate() override { grassImg = Object()->Require<Image>(); }

    Ref<Image> grassImg;
};
COMPONENT(Level067_SheepStateChangeAction, FIELDS(Sheep, check), OPTIONAL_FIELDS(dragGrass));

#include "gameflow/progress/brain_level_manager.h"
#include "levelframework/actions/instant_action.h"
#include "levelframework/nodes/node_controller.h"

namespace {

using Names = List<std::string>;

Names NamesOf(const List<Ref<SceneObject>>& objects) {
    Names names;
    for (const Ref<SceneObject>& object : objects) names.push_back(object->Name());
    return names;
}

}  // namespace

/// Records taps by the names of their objects, numbers them with badges, and passes on the right sequence.
class ClickOrderCheck : public Component, public INodeCompletionCheck_Ex {
public:
    /// A full sequence is judged when its last badge has appeared, and cleared if it is wrong.
    bool resetWhenFull = false;
    /// The n-th tap's badge.
    List<Sprite> indexImage;
    List<Ref<SceneObject>> CorrectOrder;
    /// The length of a full sequence; 0 for no limit.
    int MaxCount = 0;
    Ref<NodeController_Ex> CheckWhenFalse;

    void AddClick(Ref<SceneObject> go) {
        currentOrder.push_back(go->Name());
        AddIndexImage(go);
        if (MaxCount == 0 || currentOrder.Count() <= MaxCount) return;
        resetWhenFull ? Clear() : void(currentOrder.RemoveAt(0));
    }

    /// Pins the latest tap's badge, if there is one, on the object's bottom right corner.
    void AddIndexImage(Ref<SceneObject> goOrder) {
        if (currentOrder.empty() || currentOrder.Count() > indexImage.Count()) return;
        const Ref<SceneObject> badge = SceneObject::Create("index", goOrder);
        const Ref<Image> image = badge->AddComponent<Image>();
        image->SetSprite(indexImage[currentOrder.Count() - 1]);
        image->SetNativeSize();
        badge->SetLocalPosition(goOrder->LocalRect().At({1, 0}));
        badge->SetScale(0);
        tween::Scale(badge, 1, kBadgeSeconds).Ease(Ease::OutBack).OnComplete(this, [this] { JudgeIfFull(); });
        currentIndexs.push_back(badge);
    }

    void Clear() { currentOrder.clear(); }
    Names CurrentOrder() const { return currentOrder; }
    bool Check() override { return currentOrder == NamesOf(CorrectOrder); }

private:
    static constexpr float kBadgeSeconds = 0.1f;

    void JudgeIfFull() {
        if (!resetWhenFull || currentOrder.Count() != MaxCount || Check()) return;
        BrainLevelManager::LevelWrong(Object()->Position());
        for (const Ref<SceneObject>& badge : std::exchange(currentIndexs, {})) {
            if (badge) badge->Destroy();
        }
        if (CheckWhenFalse) CheckWhenFalse->CheckCompletion();
        Clear();
    }

    Names currentOrder;
    List<Ref<SceneObject>> currentIndexs;
};
COMPONENT(ClickOrderCheck, FIELDS(resetWhenFull, indexImage, CorrectOrder, MaxCount), OPTIONAL_FIELDS(CheckWhenFalse),
          OPERATIONS(AddClick, Clear));

/// Passes while the taps so far are a right beginning.
class FollowClickOrderCheck : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<ClickOrderCheck> clickOrderCheck;

    bool Check() override {
        const Names tapped = clickOrderCheck->CurrentOrder();
        return std::ranges::mismatch(tapped, NamesOf(clickOrderCheck->CorrectOrder)).in1 == tapped.end();
    }
};
COMPONENT(FollowClickOrderCheck, FIELDS(clickOrderCheck));

/// Passes when none of `ExcludeGos` has been tapped and all of `IncludeGos` have, in any order. Without
/// `NeedIncludeAll` it is also enough that nothing else has.
class IncludeExcludeClickOrderCheck : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<ClickOrderCheck> clickOrderCheck;
    List<Ref<SceneObject>> IncludeGos;
    List<Ref<SceneObject>> ExcludeGos;
    bool NeedIncludeAll = false;

    bool Check() override {
        const Names tapped = clickOrderCheck->CurrentOrder(), wanted = NamesOf(IncludeGos);
        const auto isTapped = [&](const std::string& name) { return tapped.Contains(name); };
        const auto isWanted = [&](const std::string& name) { return wanted.Contains(name); };
        if (std::ranges::any_of(NamesOf(ExcludeGos), isTapped)) return false;
        return std::ranges::all_of(wanted, isTapped) || (!NeedIncludeAll && std::ranges::all_of(tapped, isWanted));
    }
};
COMPONENT(IncludeExcludeClickOrderCheck, FIELDS(clickOrderCheck, IncludeGos, ExcludeGos, NeedIncludeAll));

/// Records a tap of its own object.
class AddClickOrderAction : public InstantAction {
public:
    Ref<ClickOrderCheck> clickOrderCheck;

private:
    void Act() override { clickOrderCheck->AddClick(Object()); }
};
COMPONENT(AddClickOrderAction, FIELDS(clickOrderCheck));

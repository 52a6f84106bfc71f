// Checks of what belongs to what, and of what is shown.

#include "levelframework/nodes/node_action.h"

/// An unset parent matches an item at the top level.
class ParentCheck : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<SceneObject> item, parent;

    bool Check() override { return item->Parent() == parent; }
};
COMPONENT(ParentCheck, FIELDS(item), OPTIONAL_FIELDS(parent));

/// The number of children lies in [least, most].
class ChildCountCheck : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<SceneObject> parent;
    Vec2 minMax;

    bool Check() override {
        const auto count = static_cast<float>(parent->ChildCount());
        return minMax.x <= count && count <= minMax.y;
    }
};
COMPONENT(ChildCountCheck, FIELDS(parent, minMax));

/// Counts the children whose own flag is set, whether or not the target is shown.
class ChildActiveCountCheck : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<SceneObject> target;
    int minCount = 0, maxCount = 0;

    bool Check() override {
        const auto count = std::ranges::count_if(target->Children(), &SceneObject::IsActive);
        return minCount <= count && count <= maxCount;
    }
};
COMPONENT(ChildActiveCountCheck, FIELDS(target, minCount, maxCount));

/// All of one list are to be seen, and none of the other.
class ActiveHierarchyChecktionCheck : public Component, public INodeCompletionCheck_Ex {
public:
    List<Ref<SceneObject>> ActiveGo, InactiveGo;

    bool Check() override {
        const bool shown = AreAll(ActiveGo, true), hidden = AreAll(InactiveGo, false);
        return shown && hidden;
    }

private:
    /// Logs each one that is not.
    static bool AreAll(const List<Ref<SceneObject>>& objects, bool active) {
        bool all = true;
        for (const Ref<SceneObject>& object : objects) {
            if (object->IsActiveInHierarchy() == active) continue;
            logs::Debug("{}", object->Name());
            all = false;
        }
        return all;
    }
};
COMPONENT(ActiveHierarchyChecktionCheck, FIELDS(ActiveGo, InactiveGo));

class BRYCheckHaveChild : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<SceneObject> targetParent;
    std::string childName;

    bool Check() override { return std::ranges::count(targetParent->Children(), childName, &SceneObject::Name) > 0; }
};
COMPONENT(BRYCheckHaveChild, FIELDS(targetParent, childName));

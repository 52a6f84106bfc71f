#include "levelframework/nodes/node_controller.h"
#include "levelframework/tools/drag_and_return.h"

/// Six items to put on six places in the one right order. The items' drag tools have no target and do not go home
/// by themselves.
class Level052_ItemController : public Component {
public:
    using Item = Ref<NEKToolScripts::SingleDragAndAutoBack>;

    Ref<NodeController_Ex> SuccessNode;
    Ref<NodeController_Ex> FailedNode;
    List<Item> items;
    List<Ref<SceneObject>> targetsPosi;

    void SetCurrentDragItem(const std::string& index) { currentDragItem = items[std::stoi(index)]; }

    /// The drop: the current item takes the place within reach, or goes home.
    void CheckDistance() {
        const Item item = std::exchange(currentDragItem, {});
        if (!item) return;
        const int place = PlaceWithinReach(item->dragRectTrans->Position());
        if (place >= 0 && flags[place]) flags[place]->Autoback();
        std::ranges::replace(flags, item, Item());
        if (place < 0) return item->Autoback();

        item->AutoMoveToTarget(targetsPosi[place], kRestOffset, -kRestOffset);
        flags[place] = item;
        if (!flags.Contains({})) CheckSuccess();
    }

    void CheckSuccess() {
        for (int place = 0; place < kPlaces; ++place) {
            if (flags[place] && currectKey[items.IndexOf(flags[place])] != place) return FailedNode->CheckCompletion();
        }
        SuccessNode->CheckCompletion();
    }

private:
    static constexpr int kPlaces = 6;
    /// World units. An item comes to rest to the lower right of its place.
    static constexpr float kReach = 0.6f;
    static constexpr float kRestOffset = 0.5f;
    /// The right place of each item.
    static constexpr int currectKey[kPlaces] = {0, 4, 3, 5, 2, 1};

    void OnLoaded() override {
        if (items.Count() != kPlaces || targetsPosi.Count() != kPlaces)
            throw std::invalid_argument("there must be six items and six places");
    }

    /// The nearest one, or -1.
    int PlaceWithinReach(Vec2 point) const {
        int nearest = -1;
        float best = kReach;
        for (int place = 0; place < kPlaces; ++place) {
            const float distance = Distance(targetsPosi[place]->Position(), point);
            if (distance >= best) continue;
            nearest = place;
            best = distance;
        }
        return nearest;
    }

    /// What lies on each place.
    List<Item> flags = List<Item>(kPlaces);
    Item currentDragItem;
};
COMPONENT(Level052_ItemController, FIELDS(SuccessNode, FailedNode, items, targetsPosi),
          OPERATIONS(SetCurrentDragItem, CheckDistance, CheckSuccess));

// Tokens that walk over a board. A token is always a child of the cell it stands on.

#include "gameflow/progress/brain_level_manager.h"
#include "levelframework/nodes/node_controller.h"

namespace {

enum class Direction { left, right, up, down };

Tween StepOnto(Ref<SceneObject> token, Ref<SceneObject> cell, float seconds) {
    token->SetParent(cell);
    return tween::LocalMove(token, Vec3(), seconds);
}

}  // namespace
ENUM(Direction, left, right, up, down);

/// Walks a token over a grid, one step at a time.
class g212_gridMove : public Component {
public:
    /// Columns and rows.
    Vec2 grid;
    Ref<SceneObject> item;
    /// Its children are the cells, named "0", "1", … row by row from the top left.
    Ref<SceneObject> map;
    float duration = 0;
    /// Fired after every step.
    Ref<NodeController_Ex> NC;
    bool moving = false;

    /// 0 left, 1 right, 2 up, 3 down.
    void move(int direction) {
        if (moving) return;
        const std::optional<int> target = Neighbour(ParseInt(item->Parent()->Name()), Direction{direction});
        if (!target) return;
        moving = true;
        StepOnto(item, map->Find(std::to_string(*target)), duration).Ease(Ease::Linear).OnComplete(this, [this] {
            moving = false;
            NC->CheckCompletion();
        });
    }

private:
    /// None beyond the edge.
    std::optional<int> Neighbour(int cell, Direction direction) const {
        const int columns = static_cast<int>(grid.x), rows = static_cast<int>(grid.y);
        const int column = cell % columns, row = cell / columns;
        if (direction == Direction::left && column > 0) return cell - 1;
        if (direction == Direction::right && column < columns - 1) return cell + 1;
        if (direction == Direction::up && row > 0) return cell - columns;
        if (direction == Direction::down && row < rows - 1) return cell + columns;
        return {};
    }
};
COMPONENT(g212_gridMove, FIELDS(grid, item, map, duration, NC), OPERATIONS(move));

/// A token and the roads that it may take. The first entry is the start.
class g20_moveControl : public Component {
public:
    /// A cell and its neighbours.
    struct MoveRoute {
        Ref<SceneObject> Current, Left, Right, Up, Down;
    };

    Ref<SceneObject> Item;
    List<MoveRoute> moveRoute;

    /// Empty where no road leads that way from the token's cell.
    Ref<SceneObject> Neighbour(Direction direction) const {
        const auto found = std::ranges::find(moveRoute, Item->Parent(), &MoveRoute::Current);
        const MoveRoute& route = found != moveRoute.end() ? *found : moveRoute[0];
        switch (direction) {
            case Direction::left: return route.Left;
            case Direction::right: return route.Right;
            case Direction::up: return route.Up;
            case Direction::down: return route.Down;
        }
        return {};
    }
};
STRUCT(g20_moveControl::MoveRoute, FIELDS(Current), OPTIONAL_FIELDS(Left, Right, Up, Down));
COMPONENT(g20_moveControl, FIELDS(Item, moveRoute));

/// Asking it moves the token. It passes on the one right way into a guarded cell; any other way into such a cell is
/// marked wrong and leads back to the start.
class g20_moveCheck : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<g20_moveControl> moveControl;
    Direction direction = Direction::left;

    bool Check() override {
        const Ref<SceneObject> token = moveControl->Item, target = moveControl->Neighbour(direction);
        if (!target) return false;
        const bool guarded = static_cast<bool>(target->Find(kGuard));
        const bool right = guarded && token->Parent()->Name() == kApproach && target->Name() == kGoal;
        const Tween step = StepOnto(token, target, kStepSeconds);
        if (guarded && !right) {
            BrainLevelManager::LevelWrong(target->Position());
            step.OnComplete(this, [this, token] { StepOnto(token, moveControl->moveRoute[0].Current, kStepSeconds); });
        }
        return right;
    }

private:
    static constexpr float kStepSeconds = 0.5f;
    /// Names: of the child that guards a cell, and of the two cells of the winning move.
    static constexpr std::string_view kGuard = "I", kApproach = "1", kGoal = "2";
};
COMPONENT(g20_moveCheck, FIELDS(moveControl, direction));

/// Sends a token to a cell, road or no road.
class g20_setParentAndMove : public NodeCompleteAction {
public:
    Ref<SceneObject> Item, Parent;
    /// Seconds for each world unit.
    float speed = 0;

    void OnComplete() override {
        const float way = Distance(Item->Position(), Parent->Position());
        StepOnto(Item, Parent, way * speed).OnComplete(this, [this] { FinishActing = true; });
    }
};
COMPONENT(g20_setParentAndMove, FIELDS(Item, Parent, speed));

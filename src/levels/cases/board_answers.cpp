// Boards that the player arranges, and the checks that read them: pieces in a grid, counted areas, a sum and dials.

#include "levelframework/dragging/drag_triggers.h"
#include "levelframework/nodes/node_action.h"

/// A piece for a `g90_grid`. Its pivot is its anchor cell.
class g90_Item : public Component {
public:
    /// The cells that it covers: eight for each row below the anchor, and one for each column to its right.
    List<int> placeholders;
};
COMPONENT(g90_Item, FIELDS(placeholders));

/// A grid, eight cells to a row, into which pieces snap. It passes when it is full.
class g90_grid : public Component, public INodeCompletionCheck_Ex {
public:
    List<Ref<SceneObject>> Pos;
    /// The piece on each cell, if any.
    List<Ref<SceneObject>> posItem;
    /// The snap radius, in world units.
    float distance = 0.3f;
    /// Whether a piece of one cell let go on another such piece takes its place, which then goes to the cell that
    /// the newcomer left, or home when it left none. Otherwise it would stay on top of it, covering nothing.
    bool swaps = false;

    /// For a piece just let go. One that does not fit stays where it is and covers nothing.
    void Adsorbent(Ref<g90_Item> tr) {
        const Ref<SceneObject> piece = tr->Object();
        const int left = posItem.IndexOf(piece);
        std::ranges::replace(posItem, piece, Ref<SceneObject>());
        const auto gap = [piece](Ref<SceneObject> cell) { return Distance(cell->Position(), piece->Position()); };
        const auto nearest = std::ranges::min_element(Pos, {}, gap);
        if (nearest == Pos.end() || gap(*nearest) >= distance) return;
        const int anchor = Pos.IndexOf(*nearest);
        if (swaps && IsSingle(piece)) MakeWay(anchor, left);
        if (!std::ranges::all_of(tr->placeholders, [&](int offset) { return HasRoom(anchor, offset); })) return;
        piece->SetPosition((*nearest)->Position());
        for (const int offset : tr->placeholders) posItem[anchor + offset] = piece;
    }

    bool Check() override {
        return std::ranges::all_of(posItem, [](Ref<SceneObject> piece) { return static_cast<bool>(piece); });
    }

private:
    static constexpr int kColumns = 8;
    static constexpr float kMakeWaySeconds = 0.3f;

    static bool IsSingle(Ref<SceneObject> piece) {
        const auto item = piece->GetComponent<g90_Item>();
        return item && item->placeholders == List<int>{0};
    }

    /// Moves the single piece on `cell` to the cell `left`, or home when that is none.
    void MakeWay(int cell, int left) {
        const Ref<SceneObject> sitter = posItem[cell];
        if (!sitter || !IsSingle(sitter)) return;
        posItem[cell] = nullptr;
        if (left >= 0) {
            posItem[left] = sitter;
            tween::Move(sitter, Pos[left]->Position(), kMakeWaySeconds);
        } else if (const auto drag = sitter->GetComponent<UIDragTriggerLocal>()) {
            tween::LocalMove(sitter, drag->vecOld, kMakeWaySeconds);
        }
    }

    void OnCreate() override {
        if (posItem.empty()) posItem.resize(Pos.size());
    }

    bool HasRoom(int anchor, int offset) const {
        const int cell = anchor + offset;
        return cell < posItem.Count() && !posItem[cell] && anchor % kColumns + offset % kColumns < kColumns;
    }
};
COMPONENT(g90_grid, FIELDS(Pos, distance), OPTIONAL_FIELDS(posItem, swaps), OPERATIONS(Adsorbent));

/// Passes when every cell of a grid holds a piece whose name occurs in that cell's answer.
class g206_GridAnswerCheck : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<g90_grid> grid;
    List<std::string> answer;

    bool Check() override {
        return std::ranges::equal(answer, grid->posItem, [](const std::string& names, Ref<SceneObject> piece) {
            return piece && Contains(names, piece->Name());
        });
    }
};
COMPONENT(g206_GridAnswerCheck, FIELDS(grid, answer));

/// Counts the bodies inside its trigger area. Another area, having no body, does not count.
class g90_triggerCount : public Component {
public:
    int Count = 0;

private:
    void OnCreate() override {
        OnContact(Contact::TriggerEnter, [this](Ref<Collider2D> other) { Count += other->Body() ? 1 : 0; });
        OnContact(Contact::TriggerExit, [this](Ref<Collider2D> other) { Count -= other->Body() ? 1 : 0; });
    }
};
COMPONENT(g90_triggerCount, FIELDS(Count));

/// Passes when each area holds as many bodies as its answer says.
class g90_checkTriggerCount : public Component, public INodeCompletionCheck_Ex {
public:
    List<Ref<g90_triggerCount>> Items;
    List<int> answer;

    bool Check() override {
        for (int i = 0; i < Items.Count(); ++i) {
            if (Items[i]->Count != answer[i]) return false;
        }
        return true;
    }
};
COMPONENT(g90_checkTriggerCount, FIELDS(Items, answer));

/// Passes when the numbers in its labels, empty ones aside, add up to thirty.
class g19_sumCheck : public Component, public INodeCompletionCheck_Ex {
public:
    List<Ref<Label>> text;

    bool Check() override {
        int sum = 0;
        for (const Ref<Label>& label : text) {
            if (!label->text.empty()) sum += ParseInt(label->text);
        }
        return sum == kWantedSum;
    }

private:
    static constexpr int kWantedSum = 30;
};
COMPONENT(g19_sumCheck, FIELDS(text));

/// Turns a dial counter-clockwise to its next position.
class g80_rotateAction : public NodeCompleteAction {
public:
    Ref<SceneObject> tr;
    /// The position, counted from unturned.
    int nowAngle = 0;
    /// Positions in a full turn.
    int rotateCount = 4;
    float time = 0.5f;

    void OnComplete() override {
        nowAngle = (nowAngle + 1) % rotateCount;
        tween::LocalRotate(tr, {0, 0, Degrees()}, time).OnComplete(this, [this] { FinishActing = true; });
    }

private:
    void OnCreate() override {
        nowAngle %= rotateCount;
        tr->SetLocalAngle(Degrees());
    }

    float Degrees() const { return 360.0f / static_cast<float>(rotateCount) * static_cast<float>(nowAngle); }
};
COMPONENT(g80_rotateAction, FIELDS(tr, nowAngle, rotateCount, time));

/// Passes when every dial stands at one of its accepted positions.
class g80_checkRotate : public Component, public INodeCompletionCheck_Ex {
public:
    struct rotateAnswer {
        Ref<g80_rotateAction> item;
        List<int> answer;
    };

    List<rotateAnswer> answers;

    bool Check() override {
        return std::ranges::all_of(answers,
                                   [](const rotateAnswer& dial) { return dial.answer.Contains(dial.item->nowAngle); });
    }
};
STRUCT(g80_checkRotate::rotateAnswer, FIELDS(item, answer));
COMPONENT(g80_checkRotate, FIELDS(answers));

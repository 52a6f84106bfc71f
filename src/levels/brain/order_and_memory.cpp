// Puzzles in which things are tapped in an order that is remembered or worked out.

#include "gameflow/progress/brain_level_manager.h"
#include "levelframework/nodes/node_controller.h"

/// Seven shuffled letters to tap in order. They vanish after the third.
class Level036_CountNum : public Component {
public:
    Ref<Label> Text;
    /// Takes the touches once the puzzle is solved.
    Ref<Image> Mask;
    Ref<NodeController_Ex> SuccessNode, FailedNode;

    void AddCount(std::string letter) {
        if (letter != currentKey.substr(Count, 1)) return FailedNode->CheckCompletion();
        Count += kStride;
        if (Count == std::ssize(currentKey)) {
            SuccessNode->CheckCompletion();
            Mask->SetRaycastTarget(true);
        }
        if (Count == kTapsInSight * kStride) Text->Object()->SetActive(false);
    }

private:
    /// A letter and its full stop.
    static constexpr int kStride = 2;
    static constexpr int kTapsInSight = 3;

    void OnCreate() override {
        for (int draw = 0; draw < str.Count(); ++draw) {
            const int drawn = rng::Int(0, str.Count());
            if (Place(str[drawn])) continue;
            for (int step = 1; step < str.Count(); ++step) Place(str[(drawn + step) % str.Count()]);
        }
        logs::Debug("{}", currentKey);
        Text->SetText(currentKey.substr(0, currentKey.size() - 1));
    }

    /// False when the letter has its place already.
    bool Place(char letter) {
        if (usedstr.Contains(letter)) return false;
        usedstr.push_back(letter);
        currentKey += {letter, '.'};
        return true;
    }

    /// Where the next letter stands in `currentKey`.
    int Count = 0;
    List<char> str{'D', 'L', 'E', 'B', 'I', 'G', 'F'};
    List<char> usedstr;
    std::string currentKey;
};
COMPONENT(Level036_CountNum, FIELDS(Text, Mask, SuccessNode, FailedNode), OPERATIONS(AddCount));

/// Four items dealt at random, to be tapped in their own order. Then each walks to its home.
class Level069_AnimPosiController : public Component {
public:
    /// The items' homes, in local units.
    List<Vec2> SpownPosi;
    /// An item's children are its number marks, from 1 up.
    List<Ref<SceneObject>> SpownAnimRectTrans;
    Ref<NodeController_Ex> SuccessNode, FailedNode;

    void Sort(int number) {
        if (inputSort.Contains(number)) return;
        inputSort.push_back(number);
        const Ref<SceneObject> item = SpownAnimRectTrans[number];
        if (std::ranges::any_of(item->Children(), [](Ref<SceneObject> mark) { return mark->IsActive(); })) return;
        item->Child(currentIndex++)->SetActive(true);
        if (inputSort.Count() == kItems) Judge();
    }

private:
    static constexpr int kItems = 4;
    static constexpr float kWalkSeconds = 0.6f, kClosingSeconds = 0.8f;

    void OnCreate() override {
        List<int> dealt;
        for (const Vec2& place : SpownPosi) {
            int number = rng::Int(0, kItems);
            while (dealt.Contains(number)) number = (number + 1) % SpownPosi.Count();
            dealt.push_back(number);
            SpownAnimRectTrans[number]->SetLocalPosition(place);
        }
    }

    void Judge() {
        if (!std::ranges::is_sorted(inputSort)) {
            FailedNode->CheckCompletion();
            inputSort.clear();
            return;
        }
        for (int i = 0; i < kItems; ++i) {
            tween::LocalMove(SpownAnimRectTrans[i], SpownPosi[i], kWalkSeconds)
                .Ease(Ease::Linear)
                .OnComplete(this, [this] { gameOver = true; });
        }
        timers::After(this, kClosingSeconds, [this] {
            if (gameOver) SuccessNode->CheckCompletion();
        });
    }

    int currentIndex = 0;
    List<int> inputSort;
    bool gameOver = false;
};
COMPONENT(Level069_AnimPosiController, FIELDS(SpownPosi, SpownAnimRectTrans, SuccessNode, FailedNode),
          OPERATIONS(Sort));

/// Cards that pair up by name. A card's children are its front, which starts hidden and edge-on, and its back.
class Lv6Card : public Component {
public:
    Ref<SceneObject> cardRoot;
    /// Shown while a card turns.
    Ref<SceneObject> transStopTouch;

    /// A tap calls this and then `TurnCard`.
    void SetCurCard(Ref<SceneObject> card) {
        if (FrontsUp() % 2 == 0) curCard = card;
    }

    void TurnCard(Ref<SceneObject> card) {
        transStopTouch->SetActive(true);
        Object()->Require<Image>()->SetRaycastTarget(false);
        const bool toFront = card->Child(kBack)->IsActive();
        const Ref<SceneObject> leaving = card->Child(toFront ? kBack : kFront);
        const Ref<SceneObject> coming = card->Child(toFront ? kFront : kBack);
        coming->SetActive(true);
        tween::NewSequence(this)
            .Append(Turn(leaving, kEdgeOn))
            .AppendCallback([leaving] { leaving->SetActive(false); })
            .Append(Turn(coming, -kEdgeOn))
            .OnComplete(this, [this, card, toFront] {
                Object()->Require<Image>()->SetRaycastTarget(!toFront);
                transStopTouch->SetActive(false);
                CheckLink(card);
            });
    }

    void CheckLink(Ref<SceneObject> card) {
        if (curCard && curCard->Name() != card->Name()) {
            TurnCard(card);
            TurnCard(std::exchange(curCard, {}));
        } else if (FrontsUp() == kFrontsToWin) {
            BrainLevelManager::LevelClear(Vec2(Object()->Position()));
        }
    }

private:
    static constexpr int kFront = 0, kBack = 1;
    static constexpr std::string_view kFrontName = "正";
    static constexpr int kFrontsToWin = 6;
    static constexpr float kEdgeOn = 90;
    static constexpr float kHalfFlipSeconds = 0.25f;

    static Tween Turn(Ref<SceneObject> face, float degrees) {
        return tween::LocalRotate(face, {0, degrees, 0}, kHalfFlipSeconds).Relative().Ease(Ease::Linear);
    }

    int FrontsUp() const {
        return static_cast<int>(std::ranges::count_if(cardRoot->Subtree(), [](Ref<SceneObject> object) {
            return object->IsActive() && object->Name() == kFrontName;
        }));
    }

    /// The first of the pair being turned.
    Ref<SceneObject> curCard;
};
COMPONENT(Lv6Card, FIELDS(cardRoot, transStopTouch), OPERATIONS(SetCurCard, TurnCard, CheckLink));

/// A column that loses its lowest storey, and drops, at each tap on a white block.
class Lv41_Blocks : public Component {
public:
    /// Its children are the storeys, from the bottom up.
    Ref<SceneObject> transBlocks;
    /// Fired by the tap on the last one.
    Ref<NodeController_Ex> ncResetAndFinish;

    void WhiteBlockClick() {
        List<Ref<SceneObject>> standing = transBlocks->Children();
        std::erase_if(standing, [](Ref<SceneObject> storey) { return !storey->IsActive(); });
        if (standing.Count() == 1) return ncResetAndFinish->CheckCompletion();
        if (!standing.empty()) standing.front()->SetActive(false);
        Next();
    }

    void Next() {
        drop_.Complete();  // or quick taps would leave the column in mid-air
        drop_ = tween::LocalY(transBlocks, -kStoreyHeight, kDropSeconds).Relative().Ease(Ease::Linear);
    }

private:
    static constexpr float kStoreyHeight = 120;
    static constexpr float kDropSeconds = 0.1f;

    Tween drop_;
};
COMPONENT(Lv41_Blocks, FIELDS(transBlocks, ncResetAndFinish), OPERATIONS(WhiteBlockClick, Next));

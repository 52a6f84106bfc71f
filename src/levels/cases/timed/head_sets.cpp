#include "levelframework/countdowns/timer_count.h"
#include "levelframework/nodes/node_controller.h"
#include "levels/cases/side_buttons.h"

/// A queue of head-sets, each to be sent left or right before a countdown ends.
class ChooseHeadSet : public Component {
public:
    /// Its last child is the first in the queue.
    Ref<SceneObject> HeadSetList;
    /// In the queue's order: whether each belongs to the left.
    List<bool> OrderList;
    Ref<SceneObject> EndPos;
    Ref<SceneObject> StartButton, LeftButton, RightButton;
    Ref<NodeController_Ex> LevelWinNode, LevelFailNode;
    Ref<BRYTimerCount> Countdown;

    void StartGame() {
        OpenSideButtons(StartButton, LeftButton, RightButton).OnComplete(this, [this] { Countdown->StartTimer(); });
    }

    void ButtonClick(bool IsLeft) {
        if (!canClick) return;
        if (IsLeft != OrderList[currentIndex]) return CorrectClick();
        canClick = false;
        if (++currentIndex >= childList.Count()) {
            HeadSetList->SetActive(false);
            LevelWinNode->CheckCompletion();
            return;
        }
        MoveUp();
        canClick = true;
    }

    /// Loses the game.
    void CorrectClick() { LevelFailNode->CheckCompletion(); }

private:
    static constexpr float kFadeSeconds = 0.1f;

    void OnCreate() override {
        for (int i = HeadSetList->ChildCount() - 1; i >= 0; --i) childList.push_back(HeadSetList->Child(i));
    }

    void MoveUp() {
        tween::Fade(childList[currentIndex]->Require<Image>(), 1, kFadeSeconds);
        for (int k = childList.Count() - 1; k > 0; --k) {
            childList[k]->SetPosition(Vec2(childList[k]->Position().x, childList[k - 1]->Position().y));
        }
        childList[0]->SetPosition(EndPos->Position());
    }

    List<Ref<SceneObject>> childList;
    int currentIndex = 0;
    bool canClick = true;
};
COMPONENT(ChooseHeadSet,
          FIELDS(HeadSetList, OrderList, EndPos, StartButton, LeftButton, RightButton, LevelWinNode, LevelFailNode,
                 Countdown),
          OPERATIONS(StartGame, ButtonClick, CorrectClick));

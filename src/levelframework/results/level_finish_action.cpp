/*
 * Carries a node's outcome to the managers that hold the level's state. LevelFinishAction picks
 * the manager by the current level type, while the click variant goes straight to the brain
 * manager; both use one helper that turns the flag into a clear or a wrong move. The check and the
 * reset work on that same manager, and the rating action publishes a message whose callback brings
 * the panel's closing back as an event.
 */
#include "levelframework/results/level_finish_action.h"

#include "foundation/startup/game_setting.h"
#include "gameflow/dialogs/rating_messages.h"
#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/progress/detective_level_manager.h"
#include "levelframework/actions/instant_action.h"

namespace {

void ReportToBrainManager(bool isClear, Vec2 mark) {
    isClear ? BrainLevelManager::LevelClear(mark) : BrainLevelManager::LevelWrong(mark);
}

}  // namespace

void LevelFinishAction::OnComplete() {
    // A wrong move leaves `isFinishGame` false, so the action can report again. After a clear,
    // later completions skip the report but still mark the action as finished.
    if (!isFinishGame) Report();
    FinishActing = true;
}

void LevelFinishAction::Report() {
    using LevelType = GameSetting::CurrentLevelTypes;
    const LevelType type = GameSetting::CurrentLevelType();
    logs::Debug("LevelFinishAction.OnComplete.IsClear + {}:{}", IsClear ? "True" : "False", NameOf(type));
    switch (type) {
        case LevelType::None: return;
        case LevelType::BrainLevel: isFinishGame = IsClear; return ReportToBrainManager(IsClear, PosTr->Position());
        case LevelType::DetectiveLevel:
            isFinishGame = IsClear;
            // A wrong move is not passed on in a detective level; only a clear is.
            if (IsClear) DetectiveLevelManager::LevelClear();
            return;
    }
    throw std::out_of_range("LevelFinishAction.OnComplete.ArgumentOutOfRangeException + ");
}
COMPONENT(LevelFinishAction, FIELDS(IsClear, PosTr));

/// Reports a brain level's clear or wrong move with the mark under the finger.
class LevelFinishAtClickAction : public InstantAction {
public:
    bool IsClear = false;

private:
    void Act() override { ReportToBrainManager(IsClear, Camera::ScreenToWorld(input::PointerPosition())); }
};
COMPONENT(LevelFinishAtClickAction, FIELDS(IsClear));

/// Passes once the brain level is cleared, or with `bReverse` until then.
class LevelCleardCheck : public Component, public INodeCompletionCheck_Ex {
public:
    bool bReverse = false;

    bool Check() override { return BrainLevelManager::IsLevelFinish() != bReverse; }
};
COMPONENT(LevelCleardCheck, FIELDS(bReverse));

/// Places the brain level anew, unless it is cleared.
class ForceResetLevelAction : public NodeCompleteAction_Ex {
public:
    void OnComplete() override {
        BrainLevelManager::RestartLevel(false);
        FinishActing = true;
    }
};
COMPONENT(ForceResetLevelAction);

/// Opens the rating panel, and does not wait for it.
class ShowEvaluatePanelAction : public InstantAction {
public:
    Event<> OnClose;

    void clickShow() {
        logs::Debug("clickShow..");
        OnComplete();
    }

private:
    void Act() override {
        // The callback may come after this action is gone, hence the look at `self` before the
        // event is raised.
        broker::Publish(ShowEvaluatePanelMsg{[self = Ref(this)] {
            if (self) self->OnClose.Invoke();
        }});
    }
};
COMPONENT(ShowEvaluatePanelAction, FIELDS(OnClose), OPERATIONS(clickShow));

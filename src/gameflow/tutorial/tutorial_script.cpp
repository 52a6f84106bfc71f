/*
 * Walks the player through a fixed list of steps. checkTutorial decides once whether to guide;
 * from then on DoStep is the one way forward, called by the steps' actions, the level rows and the
 * buttons, and it either shows the next step or finishes. isGuide_ says that the tutorial is
 * running, isHidden that it is paused.
 */
#include "gameflow/tutorial/tutorial_script.h"

#include "foundation/events/event_message.h"
#include "gameflow/dialogs/panel_animation.h"
#include "gameflow/progress/brain_level_manager.h"
#include "services/analytics/analytics.h"

void TutorialScript::Init() {
    logs::Debug("TutorialScript.Init1");
    // Hides the object until checkTutorial starts the guide, and keeps it visible if that has
    // already happened.
    Object()->SetActive(isGuide_);
    current = this;
}

void TutorialScript::checkTutorial() {
    if (std::exchange(isCheck, true)) return;
    logs::Debug("TutorialScript.checkTutorial1");
    if (StatsManager::IsTutorialFinished(type)) {
        hiddenTutorial();
    } else {
        logs::Debug("TutorialScript.checkTutorial2");
        isHidden = false;
        isGuide_ = true;
        // DoStep needs both the flag above and this node, which ShowStep moves to the step.
        node = Instantiate(tutorialNode, Object())->Require<TutoralNode>();
        node->Object()->SetAsFirstSibling();
        Object()->SetActive(true);
        DoStep();
    }
    broker::Publish(TutorialCheckMes{});
}

void TutorialScript::DoStep() {
    if (isHidden || !isGuide_) return;
    if (nextIndex > 0) {
        logs::Debug("TutorialScript.DoStep1.nextIndex={}", nextIndex);
        currentSelection()->SetPressable(false);
    }
    Tongji::startTongjiDualEvent(Format("start_{}", currentStep_));
    // With 3 steps the first three calls show steps 0, 1 and 2; the fourth sets currentStep_ to 3,
    // past the end, and finishes.
    currentStep_ = nextIndex++;
    currentStep_ < tutorialSteps.Count() ? ShowStep() : Finish();
}

void TutorialScript::ShowStep() {
    logs::Debug("TutorialScript.DoStep3");
    logs::Debug("TutorialScript.DoStep1.currentStep={}", currentStep_);
    const Ref<TutoralActionSelection> step = currentSelection();
    step->SetPressable(true);
    rootMask->SetActive(step->clickBgNextStep);
    if (step->clickBgNextStep) maskAni->Restart();
    // The parent is set before Show, which reads the step's settings from it.
    node->Object()->SetParent(step->Object(), /*keepWorldPlace=*/false);
    node->Object()->SetAsFirstSibling();
    node->Show(step->actionScaleX, step->actionScaleY);
}

void TutorialScript::Finish() {
    // currentStep_ is past the list by now, and clearing this flag keeps bgClick from reading a
    // step there.
    isGuide_ = false;
    logs::Debug("TutorialScript.DoStep2");
    StatsManager::FinishedTutorial(type);
    Object()->SetActive(false);
    hiddenTutorial();
    Tongji::startTongjiDualEvent("start_over");
}

void TutorialScript::bgClick() {
    logs::Debug("TutorialScript.bgClick");
    if (isGuide_ && currentSelection()->clickBgNextStep) DoStep();
}

void TutorialScript::hiddenTutorial() {
    // Also runs when the tutorial was finished earlier, so that the steps' buttons do not react
    // then either.
    for (const Ref<TutoralActionSelection>& step : tutorialSteps) step->SetPressable(false);
    for (const Ref<Button>& button : hiddenBtns) button->SetEnabled(false);
    for (const Ref<Image>& image : hiddenImgs) image->SetEnabled(false);
}

void TutorialScript::gotoGuideLevel() {
    // The level is the one that the row of level 1 stored, so that row has to be filled first.
    if (isGuide_) BrainLevelManager::EnterLevel(levelInfoBase.As<BrainLevelInfo>());
}

void TutorialScript::showTips() {
    if (!isGuide_) return;
    BrainLevelManager::showTipByRewardAd();
    DoStep();
}

void TutorialScript::closeTint() {
    if (!isGuide_) return;
    if (PanelAnimationController::current) PanelAnimationController::current->closeAlert();
    DoStep();
}

void TutorialScript::playGame() {
    if (!isGuide_) return;
    // While this is set DoStep returns at once, so no step is used up during play.
    isHidden = true;
    Object()->SetActive(false);
}

void TutorialScript::gameOver() {
    if (!isGuide_) return;
    // Has to be cleared before DoStep, which would return otherwise.
    isHidden = false;
    Object()->SetActive(true);
    DoStep();
}

void TutorialScript::nextLevel() {
    if (!isGuide_) return;
    BrainLevelManager::EnterNextLevel();
    DoStep();
}

COMPONENT(TutorialScript, FIELDS(type, tutorialNode, tutorialSteps, rootMask, maskAni, hiddenImgs, hiddenBtns),
          OPERATIONS(DoStep, bgClick, gotoGuideLevel, showTips, closeTint, playGame, gameOver, nextLevel));

/// A button that moves the tutorial on, once.
class TutorialClickOnPlay : public Component {
public:
    void doStep() {
        // Another press would use up a further step.
        Object()->Require<Button>()->SetEnabled(false);
        TutorialScript::current->DoStep();
    }
};
COMPONENT(TutorialClickOnPlay, OPERATIONS(doStep));

/// Clicks the first item for the player.
class TutorialMain : public Component {
public:
    Ref<TutorialScript> ts;
    Ref<TutoralActionSelection> collectedFirstItemStep;
    Ref<Button> btn;

    void FindFirstItem() {
        // Sends the click as a message in the item's name, with the object found in the current
        // scene as its sender.
        broker::Publish(EventMessage{.type = EventMessage::EventType::PointerClick,
                                     .senderName = kFirstItem,
                                     .sender = Scene::Current().Find(kFirstItem)});
    }

private:
    static constexpr const char* kFirstItem = "07";
};
COMPONENT(TutorialMain, OPTIONAL_FIELDS(ts, collectedFirstItemStep, btn), OPERATIONS(FindFirstItem));

#pragma once

#include "foundation/startup/init_dispatcher.h"
#include "gameflow/progress/level_records.h"
#include "gameflow/progress/stats_manager.h"
#include "gameflow/tutorial/tutorial_step.h"

/// Published after every tutorial check, whatever it found.
struct TutorialCheckMes {};

/// Leads a new player through its steps, letting only the shown step react, and is never seen again after the last.
class TutorialScript : public Component, public IMonoInitHandler {
public:
    /// The living tutorial, if any.
    static inline Ref<TutorialScript> current;
    /// The level that the tutorial leads into.
    static inline Ref<LevelInfoBase> levelInfoBase;

    TutorialType type = TutorialType::Main;
    Template tutorialNode;
    List<Ref<TutoralActionSelection>> tutorialSteps;
    /// Takes the tap on a step that any tap ends.
    Ref<SceneObject> rootMask;
    Ref<TweenAnimation> maskAni;
    /// Switched off once the tutorial is over.
    List<Ref<Image>> hiddenImgs;
    List<Ref<Button>> hiddenBtns;

    void Init() override;
    /// Starts the tutorial unless it has been finished. Only the first call counts.
    void checkTutorial();
    /// Moves on, while guiding and not paused.
    void DoStep();
    void bgClick();
    void hiddenTutorial();

    bool isGuide() const { return isGuide_; }
    int currentStep() const { return currentStep_; }
    Ref<TutoralActionSelection> currentSelection() const { return tutorialSteps[currentStep_]; }

    // The steps' actions, which do nothing unless guiding.

    void gotoGuideLevel();
    void showTips();
    void closeTint();
    /// Pauses and hides the tutorial until `gameOver`.
    void playGame();
    void gameOver();
    void nextLevel();

private:
    void ShowStep();
    void Finish();

    Ref<TutoralNode> node;
    int currentStep_ = 0;
    int nextIndex = 0;
    bool isHidden = false;
    bool isGuide_ = false;
    bool isCheck = false;
};

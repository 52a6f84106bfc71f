/*
 * Shows the first step's hint at once, then takes each change of step as progress: the hint
 * disappears and a wait of ten seconds begins, after which the current step's hint is shown. The
 * step number is the index into both lists, so each needs an entry for every step.
 */
#include "gameflow/case_screens/step_guide.h"

#include "foundation/texts/localisation.h"
#include "gameflow/progress/detective_level_manager.h"

namespace {

constexpr float kPatience = 10;
constexpr int kLastStepWithArrow = 1;

}  // namespace

void ZXGuide::OnCreate() {
    Instance = this;
    txtContent->text = LocalLanguage::getLocalTxt(guideDes[0]);
    guileObj->SetPosition(guidePoints[0]->Position());
    timers::WatchValue(this, DetectiveLevelManager::CurrentLevelStepIndex, [this](int step) { OnStepChanged(step); });
}

void ZXGuide::OnStepChanged(int step) {
    // Step 0 keeps the hint that OnCreate has set up.
    if (step == 0) return;
    hiddenGuide();
    txtContent->Object()->SetActive(false);
    currentTime = 0;
    isStartTime = true;
}

void ZXGuide::OnUpdate() {
    if (!isStartTime) return;
    currentTime += clocks::Delta();
    if (currentTime <= kPatience) return;
    // The wait ends before the level is checked, so it gives one hint at most, and none if the
    // level is not placed at that moment.
    isStartTime = false;
    if (DetectiveLevelManager::IsLevelPlaced()) showGuide(DetectiveLevelManager::CurrentLevelStepIndex());
}

void ZXGuide::showGuide(int index) {
    if (index == 0) return;
    txtContent->Object()->SetActive(true);
    txtContent->text = LocalLanguage::getLocalTxt(guideDes[index]);
    guileObj->SetPosition(guidePoints[index]->Position());
    guileObj->SetActive(index <= kLastStepWithArrow);
}

COMPONENT(ZXGuide, FIELDS(guidePoints, guideDes, txtContent, guileObj));

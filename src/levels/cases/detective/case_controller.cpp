/*
 * Takes a case from step to step. Submitting the circle compares its place with the rectangle of
 * the current step. A wrong circle is reported to DetectiveLevelManager and opens the error
 * dialog; a right one opens the correct dialog, whose callback moves the case on and swaps the
 * question panels. The last step opens the explanation instead and closes the case. The step index
 * is kept by DetectiveLevelManager, and the title, the statements and the answer area all follow
 * it.
 */
#include "levels/cases/detective/case_controller.h"

#include "foundation/texts/localisation.h"
#include "gameflow/case_screens/restore_panel.h"
#include "gameflow/case_screens/step_guide.h"
#include "gameflow/progress/detective_level_manager.h"
#include "levels/cases/detective/answer_circle.h"
#include "levels/cases/detective/case_dialogs.h"

namespace {

/// How far to either side a question panel is out of sight.
constexpr float kOffScreen = 1000;
constexpr float kLeavingScale = 0.8f;
constexpr float kShrinkTime = 0.3f, kSlideTime = 0.5f, kGrowTime = 0.5f;

void WriteCurrentQuestion(Ref<SceneObject> panel) {
    panel->Find("QuestionText")->Require<Label>()->text = DetectiveLevelManager::CurrentLevelQuestion();
    // The label starts out with a text key, which is overwritten by its translation and the step
    // counted from one (index 0 appends 1). Run this once for each panel, or the numbered title
    // would be looked up as a key.
    std::string& title = panel->Find("TitleText")->Require<Label>()->text;
    title = LocalLanguage::getLocalTxt(title) + std::to_string(DetectiveLevelManager::CurrentLevelStepIndex() + 1);
}

}  // namespace

void ZhenTan34QA::refreshText(int index) {
    static constexpr const char* kStatements[][3] = {
        {"B说了假话", "C没说真话", "A说的真话"},
        {"我不挨着B", "我挨着C", "我挨着D"},
        {"我是不会杀人的", "凶手就在我们之中", "谁才是凶手?"},
    };
    logs::Debug("ZhenTan34QA.refreshText.index = {}", index);
    // A step outside the three rows blanks all three labels: index 3 is already past the end.
    const bool speaking = index >= 0 && index < std::ssize(kStatements);
    const auto statement = [&](int speaker) {
        return speaking ? LocalLanguage::getLocalTxt(kStatements[index][speaker]) : std::string();
    };
    ta->text = statement(0);
    tb->text = statement(1);
    tc->text = statement(2);
}

void ZhenTanController::OnCreate() {
    Instance = this;
    RefreshStatements();
    WriteCurrentQuestion(Object()->Child(0));
    Event<>& submit = Circle->Find(circle_parts::kSubmit)->Require<Button>()->onClick;
    submit.Clear();
    submit.Subscribe(this, [this] { CheckAnswer(); });
}

void ZhenTanController::CheckAnswer() {
    if (!Circle->IsActive() || !DetectiveLevelManager::IsLevelPlaced()) return;
    // Looked at before the circle is judged, so with no health left even a right circle leads to
    // the restore panel.
    if (DetectiveLevelManager::PlayerHealth() <= 0) {
        Circle->SetActive(false);
        return DetectiveRestorePanelScript::Instance->Show();
    }

    const Ref<ZhenTanPanelController> dialogs = ZhenTanPanelController::Instance;
    if (!IsCircleOnAnswer()) {
        // Once the last step has been answered, a wrong circle does nothing, while a right one
        // shows the explanation again.
        if (!bl) return;
        Circle->SetActive(false);
        DetectiveLevelManager::StepError();
        return dialogs->ShowErrorDialog();
    }

    if (isGuideLevel) ZXGuide::Instance->hiddenGuide();
    if (DetectiveLevelManager::CurrentLevelStepIndex() + 1 == DetectiveLevelManager::CurrentLevelMaxStep()) {
        dialogs->ShowExplan();
        bl = false;
    } else if (bl) {
        dialogs->ShowCorrectDialog([self = Ref(this)] { self->GoToNextStep(); });
    }
}

bool ZhenTanController::IsCircleOnAnswer() const {
    const Ref<SceneObject> area = AnswerPoints[DetectiveLevelManager::CurrentLevelStepIndex()];
    const Vec3 offset = Circle->LocalPosition() - area->LocalPosition();
    // Strictly less than half the size each way: in an area 100 wide, an offset of 49 passes and
    // 50 does not.
    return std::abs(offset.x) < area->Size().x / 2 && std::abs(offset.y) < area->Size().y / 2;
}

void ZhenTanController::GoToNextStep() {
    Circle->SetActive(false);
    // Has to come before the statements and the next panel, which read the step index that it
    // leaves behind.
    DetectiveLevelManager::StepCorrect();
    RefreshStatements();

    const Ref<SceneObject> answered = Object()->Child(0);
    tween::NewSequence(this)
        .Append(tween::Scale(answered, kLeavingScale, kShrinkTime))
        .Append(tween::LocalX(answered, Object()->LocalPosition().x - kOffScreen, kSlideTime))
        .OnComplete(this, [this, answered] {
            answered->Destroy();
            ShowQuestionPanel();
        });
}

void ZhenTanController::ShowQuestionPanel() {
    const float middle = Object()->LocalPosition().x;
    const Ref<SceneObject> panel = Instantiate(QuestionPanel, Object());
    panel->SetLocalX(middle + kOffScreen);
    panel->SetActive(true);
    WriteCurrentQuestion(panel);
    tween::NewSequence(panel)
        .Append(tween::LocalX(panel, middle, kSlideTime))
        .Append(tween::Scale(panel, 1, kGrowTime));
}

void ZhenTanController::RefreshStatements() const {
    if (QAManager) QAManager->refreshText(DetectiveLevelManager::CurrentLevelStepIndex());
}

COMPONENT(ZhenTan34QA, FIELDS(ta, tb, tc));
COMPONENT(ZhenTanController, FIELDS(QuestionPanel, Circle, AnswerPoints, isGuideLevel), OPTIONAL_FIELDS(QAManager));

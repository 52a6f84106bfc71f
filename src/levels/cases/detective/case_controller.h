#pragma once

#include "engine/engine.h"

/// The statements of three suspects, which change with the step.
class ZhenTan34QA : public Component {
public:
    Ref<Label> ta, tb, tc;

    void refreshText(int index);
};

/// Judges the circled answers of a case, and keeps the current step's question as its first child.
class ZhenTanController : public Component {
public:
    static inline Ref<ZhenTanController> Instance;

    Template QuestionPanel;
    Ref<SceneObject> Circle;
    /// One rectangle for each step, placed in the same space as the circle.
    List<Ref<SceneObject>> AnswerPoints;
    Ref<ZhenTan34QA> QAManager;
    bool isGuideLevel = false;

    void CheckAnswer();
    void ShowQuestionPanel();

private:
    void OnCreate() override;
    bool IsCircleOnAnswer() const;
    void GoToNextStep();
    void RefreshStatements() const;

    /// The case is open until its last step has been answered.
    bool bl = true;
};

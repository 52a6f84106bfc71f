#pragma once

#include "engine/engine.h"

/// One step of the tutorial, on the object that the player has to press. Delays are seconds.
class TutoralActionSelection : public Component {
public:
    enum class HandType { Click, Scale };

    float mainDelay = 0;
    /// These two come on top of `mainDelay`.
    float showHandDelay = 0;
    float showMsgDelay = 0;
    bool isShowHand = false;
    bool isShowMask = false;
    bool isShowString = false;
    /// The bubble opens to the right and upwards unless these mirror it.
    bool isShowLeft = false;
    bool isShowDown = false;
    HandType handType = HandType::Click;
    std::string hintMsg;
    /// When the hand shows.
    Event<> beforeActionEvent;
    /// The spotlight's scale.
    float actionScaleX = 25;
    float actionScaleY = 25;
    bool clickBgNextStep = false;

    /// Switches the button and the image of its object.
    void SetPressable(bool pressable);

    void Finshed();
    void FinshedEnterLevelSelection();
    void gotoGuideLevel();
};

/// The hand, spotlight and bubble, which move from step to step.
class TutoralNode : public Component {
public:
    Ref<Animator> handAnimator;
    /// The bubble, and its frame.
    Ref<SceneObject> imgText;
    Ref<SceneObject> textRoot;
    Ref<SceneObject> maskObj;
    Ref<TweenAnimation> maskAnim;
    Ref<TweenAnimation> imgTextAnim;
    /// Inside the frame and turned half round, as the mirroring leaves it upside down.
    Ref<Label> tipText;

    /// Presents the step on its parent, with the spotlight at that scale.
    void Show(float sx, float sy);

private:
    void OnCreate() override { HideHandAndBubble(); }
    void HideHandAndBubble();
    void After(float seconds, Action action);
    void ShowHand(const TutoralActionSelection& step);
    void ShowBubble(const TutoralActionSelection& step);

    /// What the shown step has yet to show.
    List<Subscription> waits_;
};

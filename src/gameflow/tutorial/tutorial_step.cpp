/*
 * Presents a single tutorial step and passes its actions on to the tutorial. Show reads the
 * settings from the step that the node hangs on, clears what the step before left, and sets a
 * timer for each part that is wanted: hand, spotlight and bubble. waits_ holds these timers, so
 * that the next Show can cancel them.
 */
#include "gameflow/tutorial/tutorial_step.h"

#include "foundation/texts/localisation.h"
#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/tutorial/tutorial_script.h"

void TutoralActionSelection::SetPressable(bool pressable) {
    // The object may lack a button or an image; what it has is switched.
    if (const Ref<Button> button = GetComponent<Button>()) button->SetEnabled(pressable);
    if (const Ref<Image> image = GetComponent<Image>()) image->SetEnabled(pressable);
}

void TutoralActionSelection::Finshed() { TutorialScript::current->DoStep(); }

void TutoralActionSelection::FinshedEnterLevelSelection() { BrainLevelManager::EnterLevelSelectionScene(); }

void TutoralActionSelection::gotoGuideLevel() {
    logs::Debug("TutoralActionSelection.gotoGuideLevel");
    TutorialScript::current->gotoGuideLevel();
}

void TutoralNode::Show(float sx, float sy) {
    logs::Debug("TutoralNode.show.sx = {}", sx);
    maskObj->SetLocalScale({sx, sy, 1});
    const Ref<SceneObject> parent = Object()->Parent();
    const auto step = parent ? parent->GetComponent<TutoralActionSelection>() : nullptr;
    // Without a step as parent only the mask's scale has changed.
    if (!step) return;

    // A timer left from the last step would otherwise bring up its hand or bubble on this one.
    for (const Subscription& wait : std::exchange(waits_, {})) wait.Cancel();
    HideHandAndBubble();
    maskAnim->Rewind();
    maskAnim->Rebuild();
    // With a main delay of 1 and a hand delay of 0.5 the hand comes after 1.5 seconds, the
    // spotlight after 1.
    if (step->isShowHand) After(step->mainDelay + step->showHandDelay, [this, step] { ShowHand(*step); });
    if (step->isShowMask) After(step->mainDelay, [this] { maskAnim->Restart(); });
    if (step->isShowString) After(step->mainDelay + step->showMsgDelay, [this, step] { ShowBubble(*step); });
}

void TutoralNode::HideHandAndBubble() {
    handAnimator->Object()->SetActive(false);
    imgText->SetActive(false);
}

void TutoralNode::After(float seconds, Action action) {
    waits_.push_back(timers::After(this, seconds, std::move(action)));
}

void TutoralNode::ShowHand(const TutoralActionSelection& step) {
    // It comes from the side that the bubble takes, so that beside the screen's right edge it points from the left.
    const Ref<SceneObject> hand = handAnimator->Object();
    hand->SetLocalScale({step.isShowLeft ? -1 : 1, 1, hand->LocalScale().z});
    hand->SetActive(true);
    handAnimator->SetTrigger(NameOf(step.handType));
    // A step without a hand does not get here, so its event is not raised.
    step.beforeActionEvent.Invoke();
}

void TutoralNode::ShowBubble(const TutoralActionSelection& step) {
    const Vec2 mirror(step.isShowLeft ? -1 : 1, step.isShowDown ? -1 : 1);
    textRoot->SetLocalScale({mirror, textRoot->LocalScale().z});
    // For left and up the frame is scaled by (-1, 1) and the text by (1, -1), together (-1, -1),
    // which is a half turn that the label's own half turn undoes.
    tipText->Object()->SetLocalScale({-mirror, tipText->Object()->LocalScale().z});
    imgText->SetActive(true);
    imgTextAnim->Restart();
    tipText->text = Localised(step.hintMsg);
}

ENUM(TutoralActionSelection::HandType, Click, Scale);
COMPONENT(TutoralActionSelection,
          FIELDS(mainDelay, showHandDelay, showMsgDelay, isShowHand, isShowMask, isShowString, isShowLeft, isShowDown,
                 handType, hintMsg, beforeActionEvent, actionScaleX, actionScaleY, clickBgNextStep),
          OPERATIONS(Finshed, FinshedEnterLevelSelection, gotoGuideLevel));
COMPONENT(TutoralNode, FIELDS(handAnimator, imgText, textRoot, maskObj, maskAnim, imgTextAnim, tipText));

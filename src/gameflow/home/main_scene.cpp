/*
 * Keeps one controller that other code reaches through a shared Instance. On creation it announces
 * itself and fades the mask away; later callers raise the overlay, with two texts if they wish,
 * and pass an action for when the fades end. The two roots are filled through the header's
 * Instantiate methods and emptied by ClearRoots.
 */
#include "gameflow/home/main_scene.h"

namespace {

constexpr float kOpeningSeconds = 0.2f;
constexpr float kTitleDelay = 1;

struct Readiness {
    Event<> ready;
};

}  // namespace

Event<>& MainSceneController::OnReady() { return PerRun<Readiness>().ready; }

void MainSceneController::OnCreate() {
    // Set before OnReady fires, so that a subscriber can already use Instance.
    Instance = this;
    OnReady().Invoke();
    FadeIn(kOpeningSeconds);
}

void MainSceneController::FadeIn(float duration, Action finishAction) {
    WhenDone(tween::Fade(MaskImage->Require<CanvasGroup>(), 1, duration).From().Ease(Ease::InQuad), finishAction);
}

void MainSceneController::FadeOut(float duration, Action finishAction) {
    ZX->SetActive(false);
    WhenDone(FadeOverlayUp(duration), finishAction);
}

void MainSceneController::FadeOut(float duration, std::string str1, std::string str2, Action finishAction) {
    ZX->SetActive(true);
    IndexText->text = std::move(str1);
    DescriptionText->text = std::move(str2);
    // The steps run in turn: with a duration of 0.5 the action comes after 0.5 + 1 + 0.5 = 2
    // seconds.
    WhenDone(tween::NewSequence(this)
                 .Append(FadeOverlayUp(duration))
                 .AppendInterval(kTitleDelay)
                 .Append(tween::Fade(ZX->Child(0)->Require<CanvasGroup>(), 1, duration)),
             finishAction);
}

Tween MainSceneController::FadeOverlayUp(float duration) {
    const Ref<CanvasGroup> overlay = ZX->Require<CanvasGroup>();
    // An earlier fade leaves the alpha at 1, from where the tween would have nowhere to go.
    overlay->alpha = 0;
    return tween::Fade(overlay, 1, duration);
}

void MainSceneController::WhenDone(const Tween& fade, Action finishAction) {
    // FadeIn's default action is empty and must not be registered.
    if (finishAction) fade.OnComplete(this, std::move(finishAction));
}

void MainSceneController::ClearRoots() {
    for (const Ref<SceneObject>& root : {UiCanvas, GameCanvas}) {
        for (const Ref<SceneObject>& child : root->Children()) child->Destroy();
    }
}

COMPONENT(MainSceneController, FIELDS(UiCanvas, GameCanvas, MaskImage, ZX, IndexText, DescriptionText));

/// Marks an object; it does nothing.
class ReconnectScript : public Component {};
COMPONENT(ReconnectScript);

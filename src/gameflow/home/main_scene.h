#pragma once

#include "engine/engine.h"

/// The two roots that every screen is placed under, and the mask that fades away from them at the start.
class MainSceneController : public Component {
public:
    static inline Ref<MainSceneController> Instance;
    /// When the controller comes to life.
    static Event<>& OnReady();

    Ref<SceneObject> UiCanvas;
    Ref<SceneObject> GameCanvas;
    /// Has a canvas group.
    Ref<SceneObject> MaskImage;
    /// A title overlay; it and its first child have canvas groups.
    Ref<SceneObject> ZX;
    Ref<Label> IndexText;
    Ref<Label> DescriptionText;

    void FadeIn(float duration, Action finishAction = {});
    void FadeOut(float duration, Action finishAction);
    /// Fades the overlay in, and a second later its two texts.
    void FadeOut(float duration, std::string str1, std::string str2, Action finishAction);

    void ClearRoots();
    Ref<SceneObject> InstantiateUiAsset(Ref<SceneObject> asset) { return Instantiate(asset, UiCanvas); }
    Ref<SceneObject> InstantiateGameAsset(Ref<SceneObject> asset) { return Instantiate(asset, GameCanvas); }

private:
    void OnCreate() override;
    Tween FadeOverlayUp(float duration);
    void WhenDone(const Tween& fade, Action finishAction);
};

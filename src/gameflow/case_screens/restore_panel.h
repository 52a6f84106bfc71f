#pragma once

#include "engine/engine.h"
#include "foundation/startup/init_dispatcher.h"
#include "levelframework/activation/activation.h"

/// Offers a video to a detective without health, and closes when any health comes back.
class DetectiveRestorePanelScript : public Component, public IMonoInitHandler {
public:
    static inline Ref<DetectiveRestorePanelScript> Instance;

    Ref<Button> restoreButton;

    void Init() override;
    void Show();
    void Hide();

private:
    void OnCreate() override;

    Ref<ActivationAnimationControllerBase> anim;
};

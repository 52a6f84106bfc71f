#pragma once

#include "foundation/startup/init_dispatcher.h"
#include "gameflow/progress/stats_manager.h"

class ActivationAnimationControllerBase;

/// The lucky wheel. A spin is drawn before the wheel moves, goes on while the panel is closed, and pays once.
class LuckyTurntablePanelScript : public Component, public IMonoInitHandler {
public:
    Ref<Animator> headerAnim;
    /// Turns clockwise, so its sectors lie counter-clockwise from the pointer.
    Ref<SceneObject> turnFrontRectTrans;
    /// From the share of the time to the share of the angle.
    Curve speedCurve;
    Ref<Button> btnStartRotate;
    Ref<Button> btnClose;
    Ref<Button> btnRV;

    void Init() override;
    void showTurntable();
    /// The free spin when it is due, else the video; neither while the wheel turns.
    void UpdateBtnStatus();
    /// Starts the spin that a draw of 0..100 stands for, unless one is running.
    void RotateTurntable(float itemValue);
    static float RandomAngleWithPadding(float start, float end);
    /// Offers one spin, until it is taken or the panel is closed.
    void UnlockTurntable();
    void AnimReset();

private:
    void ShowButtons(bool start, bool video);
    void TurnTo(float share);
    void Settle();
    void AskToClose();
    void Close();

    Ref<ActivationAnimationControllerBase> anim;
    /// Degrees.
    float totalAngle = 0;
    GetItemInfo reward;
    /// A spin unlocked by a video has not been used yet.
    bool rewardFlag = false;
    bool spinning_ = false;
};

#pragma once

#include "engine/engine.h"

/// The overlay of a case, whose own image dims the picture: its introduction, and what follows each answer.
class ZhenTanPanelController : public Component {
public:
    static inline Ref<ZhenTanPanelController> Instance;

    Ref<SceneObject> CorrectDialog, ErrorDialog, ExplanDialog;
    Ref<SceneObject> StartPanel, StartPanel1, StartPanel2;
    Ref<Button> GoNextButton, TryAgainButton;
    /// Its first child is the key icon, its second the video icon.
    Ref<Button> TipButton;
    Ref<Label> DescriptionText, FinalText;
    List<Ref<SceneObject>> bloodObjs;

    /// `act` runs once, when the player has gone on and the dialog has shrunk away.
    void ShowCorrectDialog(Action act);
    void ShowErrorDialog();
    void HideErrorDialog();
    void ShowExplan();
    void HideExplan();
    void ShowStartPanel();
    void showNextStartPanel();
    void HideStartPanel();
    /// Opens `obj` when `bl` is true, else closes it.
    void ShowDialog(Ref<SceneObject> obj, bool bl);
    void updateZXBlood(int health);

private:
    void OnCreate() override;
    void GoNext();
    void AskForTip();
    Tween FadeBackdrop(float alpha, float seconds) const;

    Action afterCorrect_;
    Tween closing_, tryAgainGrowth_;
};

/*
 * Opens and closes the dialogs of a case over one shared backdrop, and turns their buttons into
 * the next move. ShowDialog does the opening and the plain closing. GoNext closes the correct
 * dialog with a sequence of its own, because the stored action has to run between the shrinking
 * and the fade. Both keep their sequence in closing_, which the next opening completes before it
 * shows anything.
 */
#include "levels/cases/detective/case_dialogs.h"

#include "foundation/sound/sound_manager.h"
#include "gameflow/case_screens/step_guide.h"
#include "gameflow/dialogs/video_offer.h"
#include "gameflow/progress/detective_level_manager.h"
#include "gameflow/progress/stats_manager.h"
#include "levels/cases/detective/case_controller.h"
#include "services/analytics/analytics.h"

namespace {

constexpr float kShade = 0.7f;
constexpr float kOpenTime = 0.3f, kCloseTime = 0.5f;
constexpr float kTryAgainDelay = 2.5f, kTryAgainGrowTime = 0.5f;

}  // namespace

void ZhenTanPanelController::OnCreate() {
    logs::Debug("ZhenTanPanelController.Start");
    Instance = this;
    // The overlay switches itself off too; ShowDialog switches it on again when a dialog opens.
    for (const auto& part : {Object(), CorrectDialog, ErrorDialog, ExplanDialog}) part->SetActive(false);
    timers::WatchValue(this, DetectiveLevelManager::PlayerHealth, [this](int health) { updateZXBlood(health); });
    GoNextButton->onClick.Subscribe(this, [this] { GoNext(); });
    TipButton->onClick.Subscribe(this, [this] { AskForTip(); });
    TryAgainButton->onClick.Subscribe(this, [this] { HideErrorDialog(); });
}

void ZhenTanPanelController::updateZXBlood(int health) {
    // With health 2 the objects at 0 and 1 show and the rest are hidden; zero or less hides them
    // all.
    for (int i = 0; i < bloodObjs.Count(); ++i) bloodObjs[i]->SetActive(i < health);
}

void ZhenTanPanelController::ShowDialog(Ref<SceneObject> obj, bool bl) {
    logs::Debug("ZhenTanPanelController.ShowDialog");
    if (bl) {
        closing_.Complete();  // or its end would hide the dialog that opens now
        Object()->SetActive(true);
        FadeBackdrop(kShade, kOpenTime);
        obj->SetActive(true);
        tween::Scale(obj, 1, kOpenTime);
    } else if (!closing_.IsAlive()) {
        // Reached when no closing is running: a repeated close is ignored rather than starting a
        // second sequence.
        closing_ = tween::NewSequence(this)
                       .Append(tween::Scale(obj, 0, kCloseTime))
                       .AppendCallback([obj] { obj->SetActive(false); })
                       .Append(FadeBackdrop(kShade, kOpenTime))
                       .AppendCallback([this] { Object()->SetActive(false); });
    }
}

Tween ZhenTanPanelController::FadeBackdrop(float alpha, float seconds) const {
    return tween::Fade(Object()->Require<Graphic>(), alpha, seconds);
}

void ZhenTanPanelController::ShowCorrectDialog(Action act) {
    AdvertiseMgr::current->showNative();
    PlaySound(AudioTypeDefault::Audio_Correct);
    DescriptionText->text = DetectiveLevelManager::CurrentLevelAnswer();
    ShowDialog(CorrectDialog, true);
    afterCorrect_ = std::move(act);
}

void ZhenTanPanelController::GoNext() {
    // ShowCorrectDialog stores the action, and it is taken out below while the sequence is being
    // built. A second press during the shrinking therefore ends here and cannot move the case on
    // twice.
    if (!afterCorrect_) return;
    closing_ = tween::NewSequence(this)
                   .Append(tween::Scale(CorrectDialog, 0, kCloseTime))
                   .AppendCallback(std::exchange(afterCorrect_, {}))
                   .Append(FadeBackdrop(0, kCloseTime))
                   .AppendCallback([this] {
                       Object()->SetActive(false);
                       AdvertiseMgr::current->showBanner();
                   });
}

void ZhenTanPanelController::ShowErrorDialog() {
    AdvertiseMgr::current->showNative();
    PlaySound(AudioTypeDefault::Audio_Wrong);
    const bool hasKey = StatsManager::KeyCount() > 0;
    TipButton->Object()->Child(0)->SetActive(hasKey);
    TipButton->Object()->Child(1)->SetActive(!hasKey);
    // The button starts at nothing and reaches full size three seconds later: 2.5 of delay and 0.5
    // of growth.
    TryAgainButton->Object()->SetScale(0);
    ShowDialog(ErrorDialog, true);
    tryAgainGrowth_ = tween::Scale(TryAgainButton->Object(), 1, kTryAgainGrowTime).Delay(kTryAgainDelay);
}

void ZhenTanPanelController::HideErrorDialog() {
    AdvertiseMgr::current->showBanner();
    // The player may leave by the tip button before the growth has begun. Left alive, it would
    // swell the button again after the reset below.
    tryAgainGrowth_.Kill();
    TryAgainButton->Object()->SetScale(0);
    ShowDialog(ErrorDialog, false);
    if (ZhenTanController::Instance->isGuideLevel)
        ZXGuide::Instance->showGuide(DetectiveLevelManager::CurrentLevelStepIndex());
}

void ZhenTanPanelController::AskForTip() {
    HideErrorDialog();
    GameAnalysis::SendEvent("game_panel_tip_button");
    // Takes the overlay away at once, without waiting for the shrinking that HideErrorDialog has
    // just started.
    Object()->SetActive(false);
    // The same test picks the icon in ShowErrorDialog, so the two must change together.
    if (StatsManager::KeyCount() > 0) return DetectiveLevelManager::ShowTip();
    OfferRewardVideo("看激励视频查看提示", "ShowDetectiveTip", RewardCallType::RewardCallTypeShowDetectiveTip);
}

void ZhenTanPanelController::ShowExplan() {
    AdvertiseMgr::current->showNative();
    FinalText->text = DetectiveLevelManager::CurrentLevelAnswer();
    ShowDialog(ExplanDialog, true);
}

void ZhenTanPanelController::HideExplan() {
    AdvertiseMgr::current->hiddenNative();
    CorrectDialog->SetActive(false);
    ErrorDialog->SetActive(false);
    ShowDialog(ExplanDialog, false);
}

void ZhenTanPanelController::ShowStartPanel() {
    ShowDialog(StartPanel1, true);
    StartPanel2->SetActive(false);
    StartPanel->SetScale(1);  // closing has shrunk it, and the story can be read again
    StartPanel->SetActive(true);
}

void ZhenTanPanelController::showNextStartPanel() {
    // Switched off directly, since closing it through ShowDialog would end by switching off the
    // whole overlay, with the second part in it.
    StartPanel1->SetActive(false);
    ShowDialog(StartPanel2, true);
}

void ZhenTanPanelController::HideStartPanel() { ShowDialog(StartPanel, false); }

COMPONENT(ZhenTanPanelController,
          FIELDS(CorrectDialog, ErrorDialog, ExplanDialog, StartPanel, StartPanel1, StartPanel2, GoNextButton,
                 TryAgainButton, TipButton, DescriptionText, FinalText, bloodObjs),
          OPERATIONS(HideExplan, ShowStartPanel, showNextStartPanel, HideStartPanel));

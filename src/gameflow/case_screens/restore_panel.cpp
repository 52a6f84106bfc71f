/*
 * Opens and closes the panel by animating its activation, and leaves the health itself to others:
 * the button only offers a rewarded video, and it is the DetectiveHealthRestore event, not the end
 * of the video, that closes the panel.
 */
#include "gameflow/case_screens/restore_panel.h"

#include "foundation/events/event_message.h"
#include "gameflow/dialogs/video_offer.h"

void DetectiveRestorePanelScript::Init() {
    Instance = this;
    anim = Object()->Require<ActivationAnimationControllerBase>();
}

void DetectiveRestorePanelScript::OnCreate() {
    restoreButton->onClick.Subscribe(this, [] {
        OfferRewardVideo("看激励视频恢复生命", "detective_restore_health",
                         RewardCallType::RewardCallTypeRestoreDetectivehealth);
    });
    EventMessage::Subscribe(this, EventMessage::EventType::DetectiveHealthRestore, [this] {
        // Health may also come back while the panel is closed, and then there is nothing to hide.
        if (IsActiveAndEnabled()) Hide();
    });
}

void DetectiveRestorePanelScript::Show() { anim->SetActive(true).Start(); }

void DetectiveRestorePanelScript::Hide() { anim->SetActive(false).Start(); }

COMPONENT(DetectiveRestorePanelScript, FIELDS(restoreButton), OPERATIONS(Hide));

/*
 * Joins the question, the video and the message that none is ready; `started` runs only if the
 * answer is yes and the video then really starts.
 */
#include "gameflow/dialogs/video_offer.h"

#include "gameflow/dialogs/common_message_panel.h"

bool PlayRewardVideo(const std::string& place, RewardCallType purpose) {
    if (AdvertiseMgr::current->showRewardAd(place, purpose)) return true;
    // When reached from OfferRewardVideo this runs inside the dialog's callback, so the message
    // follows once the question has closed.
    CommonMessagePanelScript::ShowMessage(AdvertiseMgr::kVideoNotReady);
    return false;
}

void OfferRewardVideo(const std::string& question, const std::string& place, RewardCallType purpose, Action started) {
    CommonMessagePanelScript::ShowChoiceWithValue(question, [=](bool yes) {
        if (yes && PlayRewardVideo(place, purpose) && started) started();
    });
}

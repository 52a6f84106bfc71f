/*
 * Runs a prize wheel whose outcome is settled before it moves: a draw picks a sector, the sector
 * fixes the keys and the angle to stop at, and a tween plays that out. `Settle` pays after the
 * wheel has come to rest. `spinning_` bars a second spin and hides both buttons until then, while
 * `rewardFlag` marks an unused video spin so that closing asks first.
 */
#include "services/turntable/turntable_panel.h"

#include "gameflow/dialogs/common_message_panel.h"
#include "gameflow/dialogs/panel_requests.h"
#include "gameflow/dialogs/video_offer.h"
#include "levelframework/activation/activation.h"

namespace {

struct Sector {
    // The bounds add up and have to rise along the table. A sector's share is the gap to the bound
    // before it: 84 after 40 gives the second sector 44 draws in 100, and the last is left with
    // 0.5.
    float drawsBelow;
    /// Degrees of the wheel's turn.
    float start;
    int keys;
};

constexpr float kHighestDraw = 100;
/// content/screens/turntable/panel.yaml paints the prizes at these angles.
constexpr Sector kSectors[] = {
    {40, 120, 1}, {84, 240, 1}, {87, 300, 2}, {94, 60, 3}, {99.5f, 180, 1}, {kHighestDraw, 0, 5},
};
constexpr float kFullTurn = 360;
// Six sectors make 60 degrees each. The starts in the table are multiples of that, so adding a
// sector means moving them all.
constexpr float kSectorAngle = kFullTurn / std::size(kSectors);
constexpr int kFewestTurns = 3;
constexpr int kMostTurns = 9;
/// The length of a spin in seconds.
constexpr float rotateSpeed = 15;
constexpr float angleEdgePadding = 5;
constexpr float kSecondsBeforePrize = 0.75f;

const Sector& SectorOf(float draw) {
    // Finds the first bound above the draw: 86 gives the sector below 87, worth 2 keys, while
    // exactly 40 already belongs to the second. The last sector is left out of the search and is
    // the answer when no other fits, so a draw of 100 does not run off the table.
    return *std::ranges::upper_bound(kSectors, std::end(kSectors) - 1, draw, {}, &Sector::drawsBelow);
}

}  // namespace

void LuckyTurntablePanelScript::Init() {
    anim = Object()->Require<ActivationAnimationControllerBase>();
    btnStartRotate->onClick.Subscribe(this, [this] {
        RotateTurntable(rng::Float(0, kHighestDraw));
        // Once the spin is under way there is nothing to lose, so closing no longer asks.
        rewardFlag = false;
    });
    btnRV->onClick.Subscribe(this, [] {
        OfferRewardVideo("是否要观看广告免费转动转盘?", "转动转盘", RewardCallType::RewardCallTypeZhuanPan);
    });
    btnClose->onClick.Subscribe(this, [this] { rewardFlag ? AskToClose() : Close(); });

    panel_requests::Subscribe(this, panel_requests::kTurntable, [this] { showTurntable(); });
    broker::Subscribe<AdRewardMes>(this, [this](const AdRewardMes& video) {
        if (video.type != RewardCallType::RewardCallTypeZhuanPan) return;
        UnlockTurntable();
        StatsManager::ReCountTurntableTime();
    });
    Object()->SetActive(false);
}

void LuckyTurntablePanelScript::showTurntable() {
    const auto playHeader = [header = headerAnim] {
        if (header) header->PlayDefault();
    };
    anim->SetActive(true).OnComplete(playHeader).Start();
    UpdateBtnStatus();
    rewardFlag = false;
}

void LuckyTurntablePanelScript::UpdateBtnStatus() {
    const bool free = StatsManager::CanTurntable();
    ShowButtons(free, !free);
}

void LuckyTurntablePanelScript::UnlockTurntable() {
    ShowButtons(true, false);
    rewardFlag = true;
}

void LuckyTurntablePanelScript::ShowButtons(bool start, bool video) {
    // A video that pays out or a panel reopened during a spin cannot bring a button back. `Settle`
    // must clear `spinning_` before it updates the buttons for the same reason.
    btnStartRotate->Object()->SetActive(start && !spinning_);
    btnRV->Object()->SetActive(video && !spinning_);
}

float LuckyTurntablePanelScript::RandomAngleWithPadding(float start, float end) {
    // Keeps the pointer off the lines between sectors: 60 to 120 becomes 65 to 115. The sector has
    // to be wider than twice the padding.
    return rng::Float(start + angleEdgePadding, end - angleEdgePadding);
}

void LuckyTurntablePanelScript::RotateTurntable(float itemValue) {
    if (std::exchange(spinning_, true)) return;
    UpdateBtnStatus();

    const int turns = rng::Int(kFewestTurns, kMostTurns + 1);
    const Sector& sector = SectorOf(itemValue);
    reward = {ItemType::Key, sector.keys};
    // Whole turns leave the resting place unchanged. A draw of 50 picks the start 240, so the
    // wheel rests between 245 and 295 degrees; with 4 turns it travels 1685 to 1735.
    totalAngle = RandomAngleWithPadding(sector.start, sector.start + kSectorAngle) + turns * kFullTurn;

    // The tween runs evenly because `speedCurve` alone shapes the motion.
    tween::Value(this, 0, 1, rotateSpeed, [this](float progress) { TurnTo(speedCurve.Evaluate(progress)); })
        .Ease(Ease::Linear)
        .OnComplete(this, [this] {
            // Brings the wheel to the exact angle even if the curve does not end at 1.
            TurnTo(1);
            timers::After(this, kSecondsBeforePrize, [this] { Settle(); });
        });
}

void LuckyTurntablePanelScript::TurnTo(float share) { turnFrontRectTrans->SetLocalAngle(-share * totalAngle); }

void LuckyTurntablePanelScript::Settle() {
    spinning_ = false;
    StatsManager::AddItem("转盘获取道具", true, reward);
    StatsManager::ReCountTurntableTime();
    UpdateBtnStatus();
}

void LuckyTurntablePanelScript::AskToClose() {
    CommonMessagePanelScript::ShowChoiceWithValue("现在退出将会失去当前转盘机会\n是否要退出？",
                                                  [self = Ref(this)](bool yes) {
                                                      if (yes && self) self->Close();
                                                  });
}

void LuckyTurntablePanelScript::Close() {
    // Waits for the closing animation, so the header does not jump back in view.
    const auto rewindHeader = [self = Ref(this)] {
        if (self) self->AnimReset();
    };
    anim->SetActive(false).OnComplete(rewindHeader).Start();
}

void LuckyTurntablePanelScript::AnimReset() {
    headerAnim->PlayAt(headerAnim->clips.front().name, 0);
    headerAnim->Stop();
}

COMPONENT(LuckyTurntablePanelScript,
          FIELDS(headerAnim, turnFrontRectTrans, speedCurve, btnStartRotate, btnClose, btnRV),
          OPERATIONS(showTurntable));

/*
 * Gives the idle mode's objects their behaviour. A rank cell is filled from a record and picks its
 * look from the player's level, a reward can be recoloured as unlocked, and a bubble drifts by
 * small steps in OnUpdate until the fade begun in AddBubble destroys it. The hangup panel relies
 * on the main scene's controller for a parent.
 */
#include "gameflow/idle/idle_components.h"

#include <numbers>

#include "gameflow/home/main_scene.h"

bool RankCell::updateCell(const LevelUpData& info, int maxUnlockLevel) {
    for (const Ref<Label>& title : {passedTitle, currentTitle, lockTitle})
        title->text = info.PlayerTitle->MLT.ToString();
    // All three looks get the same content, so the one chosen below is right whichever it is.
    for (const Ref<Label>& unlocks : {passedUnlockInfo, currentUnlockInfo, lockUnlockInfo}) {
        unlocks->text = info.unlockDes->MLT.ToString();
    }
    for (const Ref<Image>& head : {passedHead, currentHead, lockHead}) head->sprite = info.PlayerHeadSprite;

    // Both ends of the range belong to the rank: for 5 to 9, level 4 is locked, 5 and 9 are
    // current and 10 is passed.
    const bool locked = maxUnlockLevel < info.unlockLevelFrom;
    const bool passed = !locked && maxUnlockLevel > info.unlockLevelTo;
    cell_lock->SetActive(locked);
    cell_passed->SetActive(passed);
    cell_current->SetActive(!locked && !passed);
    return cell_current->IsActive();
}

void RewardPrefab::Unlock() {
    constexpr Color kUnlocked{0, 1, 0.9911f, 1};
    goReward->SetActive(false);
    txtTitle->text = Localised("已解锁");
    titleBackground->color = kUnlocked;
}

void BubbleScript::AddBubble(float power) {
    constexpr float kUsualPower = 10, kUsualScale = 0.5f;
    const Ref<SceneObject> bubble = Object();
    bubble->SetPosition(bubble->Position() + Vec3{rng::Float(-0.2f, 0.2f), rng::Float(0, 0.3f), 0});
    bubble->SetLocalAngle(static_cast<float>(rng::Int(0, 360)));
    // The fourth root tames large powers: 10 gives a scale of 0.5 and 160, sixteen times as much,
    // only 1, before the random 15 percent either way.
    bubble->SetScale(std::pow(power / kUsualPower, 0.25f) * rng::Float(0.85f, 1.15f) * kUsualScale);
    // A random start on the sine wave keeps bubbles let go together from swaying in step.
    phase_ = rng::Float(0, std::numbers::pi_v<float>);
    tween::Fade(bubble->Require<Image>(), 0, rng::Float(1, 2))
        .Delay(rng::Float(1.5f, 2.5f))
        .Ease(Ease::Linear)
        .OnComplete(this, [bubble] { bubble->Destroy(); });
    bubble->SetActive(true);
}

void BubbleScript::OnUpdate() {
    const float sway = std::sin(static_cast<float>(clocks::Time()) + phase_) * rng::Float(0.004f, 0.005f);
    const float rise = std::abs(std::cos(clocks::RealDelta())) * rng::Float(0.008f, 0.01f);
    Object()->SetPosition(Object()->Position() + Vec3(sway, rise, 0));
}

/// Places the idle scene behind itself.
class HangupPanelScript : public Component {
public:
    Template HangupScene;

private:
    void OnStart() override { MainSceneController::Instance->InstantiateGameAsset(HangupScene); }
};

/// Marks an object; it does nothing.
class StartHangupTempScript : public Component {};

COMPONENT(RankCell, FIELDS(cell_passed, cell_current, cell_lock, passedTitle, currentTitle, lockTitle, passedUnlockInfo,
                           currentUnlockInfo, lockUnlockInfo, passedHead, currentHead, lockHead));
COMPONENT(RewardPrefab, FIELDS(goReward, txtTitle, titleBackground, IQNeed), OPTIONAL_FIELDS(btnGetReward),
          OPERATIONS(Unlock));
COMPONENT(WatchAdDress, FIELDS(imgElement));
COMPONENT(BubbleScript, OPERATIONS(AddBubble));
COMPONENT(HangupPanelScript, FIELDS(HangupScene));
COMPONENT(StartHangupTempScript);

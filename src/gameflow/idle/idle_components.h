#pragma once

#include "gameflow/idle/idle_records.h"

/// A rank in the list of ranks, in one of three looks.
class RankCell : public Component {
public:
    Ref<SceneObject> cell_passed, cell_current, cell_lock;
    Ref<Label> passedTitle, currentTitle, lockTitle;
    Ref<Label> passedUnlockInfo, currentUnlockInfo, lockUnlockInfo;
    Ref<Image> passedHead, currentHead, lockHead;

    /// Returns whether it is the player's rank.
    bool updateCell(const LevelUpData& info, int maxUnlockLevel);
};

/// A reward that can be shown as unlocked.
class RewardPrefab : public Component {
public:
    Ref<SceneObject> goReward;
    Ref<Label> txtTitle;
    Ref<Image> titleBackground;
    Ref<Button> btnGetReward;
    int IQNeed = 0;

    void Unlock();
};

/// Shows the first look of something to dress up.
class WatchAdDress : public Component {
public:
    Ref<Image> imgElement;

    void UpdateImage(const ElementDressDataSetting& sett) {
        imgElement->sprite = sett.dressDataSettings.front().sprite;
    }
};

/// Sways upwards, fades and destroys itself.
class BubbleScript : public Component {
public:
    /// Lets it go; its size grows with `power`.
    void AddBubble(float power);

private:
    void OnUpdate() override;

    float phase_ = 0;
};

/*
 * Shows advertisements in a running game and checks what they do to the clock, the keys, the
 * banner and one another. Most tests ask for a rewarded video worth two keys, then either close it
 * early or sit through it. The player starts with two keys, so a count of 2 means nothing was
 * paid.
 */
#include "gameflow/dialogs/common_message_panel.h"
#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/progress/stats_manager.h"
#include "services/ads/advertise_mgr.h"
#include "support/progress_test.h"

using enum RewardCallType;

class AdsTest : public ProgressTest {
protected:
    static bool AskForTwoKeys() { return AdvertiseMgr::current->showRewardAd("test", RewardCallTypeAddDoubleKey); }
    // The half second after the close button has gone leaves time for the ad's end to be handled
    // before a test reads the keys.
    void SitThrough() {
        player.WaitUntil([] { return !Player::Sees("AdClose"); }, "the end of the ad");
        player.Wait(0.5f);
    }
};

TEST_F(AdsTest, AVideoStopsTheGameAndPaysOnlyWhenWatchedToTheEnd) {
    List<int> keysWhenAnnounced;
    // Notes the number of keys at the moment of the announcement. The single 2 expected below
    // means that it comes before the keys are added, and not at all for the video closed early.
    broker::Subscribe<AdRewardMes>(Owner::Run(), [&] { keysWhenAnnounced.push_back(StatsManager::KeyCount()); });

    const double before = clocks::Time();
    ASSERT_TRUE(AskForTwoKeys());
    player.Wait(2);
    // The game's clock stands still for the two seconds of the ad, and runs on once it is closed.
    EXPECT_EQ(clocks::Time(), before);
    player.Tap("AdClose");
    player.Wait(0.5f);
    EXPECT_GT(clocks::Time(), before);
    EXPECT_EQ(StatsManager::KeyCount(), 2);

    ASSERT_TRUE(AskForTwoKeys());
    SitThrough();
    EXPECT_THAT(keysWhenAnnounced, testing::ElementsAre(2));
    EXPECT_EQ(StatsManager::KeyCount(), 4);
    EXPECT_EQ(AdvertiseMgr::current->rewardCallType, RewardCallTypeNone);
}

TEST_F(AdsTest, OfflineLoadsAreTriedFourTimesAndThenOnceForEachRequest) {
    const auto failures = [this] { return log.Count("HandleRewardedAdFailedToLoad"); };
    AskForTwoKeys();
    // Cut while the ad is showing: this one was already loaded, but the load for the next one
    // fails.
    Handset::Current().networkCut = true;
    SitThrough();
    player.Wait(2);
    EXPECT_EQ(failures(), 4);

    EXPECT_FALSE(AskForTwoKeys());
    player.Wait(2);
    EXPECT_EQ(failures(), 5);

    Handset::Current().networkCut = false;
    // Nothing is loaded yet, so this request is refused too, but it starts the load from which the
    // request half a second later is served.
    EXPECT_FALSE(AskForTwoKeys());
    player.Wait(0.5f);
    EXPECT_TRUE(AskForTwoKeys());
}

TEST_F(AdsTest, OneAdCoversTheScreenAtATimeAndTheBannerFollowsIt) {
    Play(Level(1));
    EXPECT_FALSE(Player::Sees("AdBanner"));
    AdvertiseMgr::current->showInterstitialAd("test");
    AskForTwoKeys();
    EXPECT_THAT(Player::FindAll("AdClose"), testing::SizeIs(1));
    SitThrough();
    // The rewarded video was asked for while the other ad was showing, so it neither opened nor
    // paid.
    EXPECT_EQ(StatsManager::KeyCount(), 2);
    EXPECT_TRUE(Player::Sees("AdBanner"));

    // Reporting a rewarded video as finished holds back the interstitial asked for right after it,
    // but not another rewarded video.
    AdvertiseMgr::current->rewardPlayFinish();
    AdvertiseMgr::current->showInterstitialAd("test");
    EXPECT_FALSE(Player::Sees("AdClose"));
    EXPECT_TRUE(AskForTwoKeys());
}

TEST_F(AdsTest, TheBannerIsDimmedWithTheScreenUnderADialog) {
    Play(Level(1));
    AdvertiseMgr::current->showInterstitialAd("test");
    SitThrough();
    const Ref<Image> shade = Player::Find("AdShade")->Require<Image>();
    EXPECT_FALSE(shade->IsEnabled());

    CommonMessagePanelScript::ShowMessage("message");
    player.WaitFor("MessageConfirm");
    player.Wait(0.5f);
    EXPECT_TRUE(Player::Sees("AdBanner"));
    EXPECT_TRUE(shade->IsEnabled());
    // The shade must be partly transparent, so that the banner is dimmed and not hidden.
    EXPECT_LT(shade->color.a, 1);
    player.Tap("MessageConfirm");
    player.Wait(1);
    EXPECT_FALSE(shade->IsEnabled());

    BrainLevelManager::LevelClear({});
    player.WaitFor("ConclusionText");
    EXPECT_FALSE(shade->IsEnabled()) << "a screen of its own is no dialog";
}

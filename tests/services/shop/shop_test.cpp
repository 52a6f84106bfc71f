/*
 * Checks the shops that give keys for videos, and a choice panel built from YAML. The first two
 * tests measure each offer as a difference in the key count around one video, so they do not
 * depend on the keys already held. The third needs no video: it opens its panel by message and
 * closes it by button.
 */
#include "gameflow/progress/stats_manager.h"
#include "services/ads/advertise_mgr.h"
#include "services/shop/shop_messages.h"
#include "support/progress_test.h"

namespace {

class ShopTest : public ProgressTest {
protected:
    void TapAndWait(const char* name, float seconds = 0.6f) {
        player.Tap(name);
        player.Wait(seconds);
    }
    int KeysForVideo(const char* button) {
        const int before = StatsManager::KeyCount();
        // Eight seconds leave time for the video to play and pay; a button that pays nothing
        // yields 0.
        TapAndWait(button, 8);
        return StatsManager::KeyCount() - before;
    }
};

TEST_F(ShopTest, EachFreeItemIsAKeyForAVideoWhileThereAreVideos) {
    Play(Level(1));
    TapAndWait("AddKeyButton");
    EXPECT_EQ(KeysForVideo("Pouch/Watch"), 1);
    EXPECT_EQ(KeysForVideo("Present/Watch"), 1);
    Handset::Current().networkCut = true;
    // With the network cut one more video still pays, and the next attempt gives 0 keys and a
    // message instead.
    EXPECT_EQ(KeysForVideo("Chest/Watch"), 1);
    EXPECT_EQ(KeysForVideo("Chest/Watch"), 0);
    EXPECT_TRUE(Player::Reads(AdvertiseMgr::kVideoNotReady));
    TapAndWait("MessageConfirm");
    TapAndWait("CloseButton");
    EXPECT_FALSE(Player::Sees("Chest"));
}

TEST_F(ShopTest, TheHomeShopGivesAKeyAndOpensAgainAfterClosing) {
    player.Wait(0.5f);
    TapAndWait("CloseButton");
    for (int visit = 0; visit < 2; ++visit) {
        TapAndWait("ShopButton");
        EXPECT_EQ(KeysForVideo("FreeKeyButton"), 1);
        TapAndWait("CloseButton");
        EXPECT_FALSE(Player::Sees("FreeKeyButton"));
    }
}

TEST_F(ShopTest, TheVideoChoiceClosesOnEitherButton) {
    // The session's content folders include this scratch folder, which is how the template can be
    // loaded by name just below.
    files.Write("choice.yaml", R"(
use: ui/sliding_panel
args:
  title: choice
  content:
    - {name: Fine, use: ui/button, args: {text: a}, at: [0, 120]}
    - {name: Buy, use: ui/button, args: {text: b}}
    - {name: Film, use: ui/button, args: {text: c}, at: [0, -120]}
with: [ShopVideoChoosePanel: {ComfirmButton: Fine, shopButton: Buy, videoButton: Film}]
)");
    Instantiate(Template::Load("choice"), Scene::Current().Find("UiCanvas"));
    for (const char* button : {"Fine", "Film"}) {
        // Published on each pass because the button tapped in the pass before has closed the
        // panel.
        broker::Publish(ShowShopPanel{});
        player.Wait(0.6f);
        EXPECT_FALSE(Player::Sees("Buy"));
        TapAndWait(button);
        EXPECT_FALSE(Player::Sees(button));
    }
}

}  // namespace

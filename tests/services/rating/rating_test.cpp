/*
 * Opens the rating panel by message and follows it from the store link to its closing callback,
 * which must run at a single moment, the close.
 */
#include "gameflow/dialogs/rating_messages.h"
#include "host/links/links.h"
#include "host/publisher/publisher.h"
#include "support/progress_test.h"

using RatingTest = ProgressTest;

TEST_F(RatingTest, OpensTheStoreAndReportsItsClosingOnce) {
    Play(Level(1));
    int closed = 0;
    broker::Publish(ShowEvaluatePanelMsg{[&] { ++closed; }});
    player.Wait(0.5f);
    player.Tap("GoRate");
    EXPECT_THAT(links::Opened(), testing::ElementsAre(Publisher::Current().storeAddress));
    EXPECT_EQ(closed, 0);

    player.Tap("CloseButton");
    EXPECT_EQ(closed, 1);
    // Invokes the handler directly, as a second click while the panel is closing would.
    player.Find("CloseButton")->Require<Button>()->onClick.Invoke();
    player.Wait(0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(player.Sees("GoRate"));
}

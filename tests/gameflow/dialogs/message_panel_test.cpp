/*
 * Taps through the shared message dialog to check that one request gets one answer. Requests made
 * while it is open or closing are dropped, except one made from its own callback. Answer first
 * waits until the buttons take taps.
 */
#include "gameflow/dialogs/common_message_panel.h"
#include "support/progress_test.h"

namespace {

using Dialog = CommonMessagePanelScript;

class MessagePanelTest : public ProgressTest {
protected:
    MessagePanelTest() { Play(Level(1)); }

    void Answer(const char* button) {
        player.Wait(0.4f);
        player.Tap(button);
    }
};

TEST_F(MessagePanelTest, AnswersOnceAndDropsRequestsUntilItHasClosed) {
    List<bool> answers;
    Dialog::ShowChoiceWithValue("question", [&](bool yes) { answers.push_back(yes); });
    Dialog::ShowMessage("while open");
    EXPECT_TRUE(player.Reads("question"));
    Answer("MessageCancel");
    Dialog::ShowMessage("while closing");
    // This goes past the touch handling to the button itself; a second answer would add true to
    // the list.
    CommonMessagePanelScript::instance->confirmButton->onClick.Invoke();
    player.Wait(0.5f);
    EXPECT_FALSE(player.Sees("MessageText"));

    Dialog::ShowMessage("notice");
    EXPECT_FALSE(player.Sees("MessageCancel"));
    Answer("MessageConfirm");
    EXPECT_THAT(answers, testing::ElementsAre(false));
}

TEST_F(MessagePanelTest, ARequestFromItsOwnCallbackFollows) {
    int done = 0;
    // Declining must not run the action, or the final count would be 11.
    Dialog::ShowChoice("declined", [&] { done += 10; });
    Answer("MessageCancel");
    player.Wait(0.5f);
    // The second request arrives while the first is being answered, and has to outlast its
    // closing.
    Dialog::ShowChoice("first", [&] { Dialog::ShowMessageHasAction("second", [&] { ++done; }); });
    Answer("MessageConfirm");
    player.WaitUntil([&] { return player.Reads("second"); }, "the second message");
    Answer("MessageConfirm");
    EXPECT_EQ(done, 1);
}

}  // namespace

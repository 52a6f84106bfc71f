#include "levelframework/nodes/command_queues.h"

#include "levelframework/oldergraph/older_node.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Type = CommandHandler_Ex::ExecuteType;

class CommandQueuesTest : public EngineTest {
protected:
    /// Takes a second, and notes its start as a capital and its end as a small letter, or as "!" if it is cancelled.
    Task Job(char letter) {
        return Task::Delay(1)
            .OnStart([this, letter] { notes += letter; })
            .OnComplete([this, letter] { notes += static_cast<char>(std::tolower(letter)); })
            .OnCancel([this] { notes += '!'; });
    }
    // The letter is also the command's title, which replacements and traces refer to.
    void Execute(char letter, Type type, int line = 0) {
        CommandHandler_Ex::ExecuteCommand(Job(letter), type, std::string(1, letter), line);
    }
    std::string NotesWhenAllIsOver() {
        // Four seconds are enough for three jobs one after the other. The notes are emptied as
        // they are returned, so the next case starts clean.
        player.Wait(4);
        return std::exchange(notes, {});
    }

    std::string notes;
};

TEST_F(CommandQueuesTest, EachExecuteTypeJoinsABusyLineInItsOwnWay) {
    // C arrives while A runs and B waits. With FreeAction it starts beside A at 0.1 seconds: A
    // ends at 1, B starts, C ends at 1.1 and B at 2, which reads ACaBcb.
    const std::pair<Type, const char*> cases[] = {
        {Type::DontExecuteWhenActionExist, "AaBb"},
        {Type::AddToQueue, "AaBbCc"},
        {Type::AddToQueueAsFirst, "AaCcBb"},
        {Type::CancelCurrentAndAddToQueueAsFirst, "A!CcBb"},
        {Type::FreeAction, "ACaBcb"},
        {Type::WaitForAllActionDone, "AaBbCc"},
    };
    for (const auto& [type, expected] : cases) {
        Execute('A', Type::DontExecuteWhenActionExist);
        Execute('B', Type::AddToQueue);
        // A has to be running before C arrives, or there would be nothing to cancel or to run
        // beside.
        player.Wait(0.1f);
        Execute('C', type);
        EXPECT_EQ(NotesWhenAllIsOver(), expected) << NameOf(type);
    }
}

TEST_F(CommandQueuesTest, TheOlderSchedulerHasLinesOfItsOwnAndCancelsWhenHeld) {
    using Older = CommandHandler::ExecuteType;
    CommandHandler_Ex::Suspend(0);
    CommandHandler::ExecuteCommand(Job('A'), Older::AddToQueue, "A");
    CommandHandler::ExecuteCommand(Job('B'), Older::AddToQueue, "B");
    CommandHandler::ExecuteCommand(Job('C'), Older::CutInQueue, "C");
    CommandHandler::ExecuteCommand(Job('D'), Older::NotExecuteWhenActionExist, "D");
    CommandHandler::Suspend(0);
    // Holding the older line cancels the running A, whereas the newer scheduler lets a running job
    // finish. D was refused because the line was busy, and C has cut in before B.
    EXPECT_EQ(NotesWhenAllIsOver(), "A!");
    CommandHandler::Resume(0);
    EXPECT_EQ(NotesWhenAllIsOver(), "CcBb");
}

TEST_F(CommandQueuesTest, AHeldLineFinishesWhatRunsAndStartsNothingTwice) {
    Execute('A', Type::AddToQueue);
    Execute('B', Type::AddToQueue);
    CommandHandler_Ex::Suspend(0);
    CommandHandler_Ex::Resume(0);
    // Resuming and holding again while A still runs must not start B early or A a second time.
    CommandHandler_Ex::Suspend(0);
    EXPECT_EQ(NotesWhenAllIsOver(), "Aa");
    CommandHandler_Ex::Resume(0);
    EXPECT_EQ(NotesWhenAllIsOver(), "Bb");
}

TEST_F(CommandQueuesTest, ACommandCanBeCancelledByWhatItsOwnStartSetsOff) {
    // B takes the line from inside A's start. B is therefore noted first, then A gets through its
    // own start and is cancelled after that.
    const Task usurped = Job('A').OnStart([this] { Execute('B', Type::CancelCurrentAndAddToQueueAsFirst); });
    CommandHandler_Ex::ExecuteCommand(usurped, Type::AddToQueue, "A");
    EXPECT_EQ(NotesWhenAllIsOver(), "BA!b");
}

TEST_F(CommandQueuesTest, FreeQueuesTakeIdleLinesAndCompletionIsAnnouncedAfterTheNextStart) {
    List<std::string> heard;
    broker::Subscribe<CommandHandler_Ex::CommandStartMessage>(canvas, [&](const auto& message) {
        heard.push_back(Format("{} on {}", message.CommandTitle, message.CommandLine));
    });
    broker::Subscribe<CommandHandler_Ex::CommandCompleteMessage>(
        canvas, [&](const auto& message) { heard.push_back(message.CommandTitle + " done"); });
    CommandHandler_Ex::ExecuteCommandInFreeQueue(Job('A'), Type::AddToQueue, "A");
    CommandHandler_Ex::ExecuteCommandInFreeQueue(Task(), Type::AddToQueue, "B");
    CommandHandler_Ex::ExecuteCommandInFreeQueue(Task(), Type::FreeAction, "C");
    Execute('D', Type::AddToQueue);
    player.Wait(3);
    EXPECT_THAT(heard, ElementsAre("A on 0", "B on 1", "B done", "C on 1", "D on 0", "A done", "D done"));
}

TEST_F(CommandQueuesTest, ReplacementsRunTogetherUntilDropped) {
    CommandHandler_Ex::AddReplacementCommand("A", Job('X'));
    CommandHandler_Ex::AddReplacementCommand("A", Job('Y'));
    Execute('A', Type::AddToQueue);
    // X and Y are already running and go on to their end. Dropping with an empty task removes
    // both, so the next A runs as itself.
    CommandHandler_Ex::DropReplacementCommand("A", Task());
    Execute('A', Type::AddToQueue);
    EXPECT_EQ(NotesWhenAllIsOver(), "XYxyAa");
}

TEST_F(CommandQueuesTest, AFailureIsTracedAndTheLineGoesOn) {
    for (const char letter : {'A', 'B', 'C', 'D', 'E'}) Execute(letter, Type::AddToQueue);
    CommandHandler_Ex::ExecuteCommand(Task([](TaskRun) { throw std::runtime_error("jammed"); }), Type::AddToQueue, "F");
    Execute('G', Type::AddToQueue);
    // A to E take five seconds, F throws as it starts, and G needs one more.
    player.Wait(7);
    // The trace names the failed command and the four before it, latest first, so A is no longer
    // in it.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("ActionTrace:F <- E <- D <- C <- B\n"), HasSubstr("jammed")));
    EXPECT_TRUE(notes.ends_with("Gg"));
}

}  // namespace

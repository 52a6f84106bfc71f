/*
 * Wraps a task with logs and messages, then puts it on a numbered line or runs it outside them, as
 * its `ExecuteType` says. `Traced` sends the start message and records the title when the task
 * really starts, not when it is queued. The completion message is separate: the line receives it
 * as `announce`, together with the command.
 */
#include "levelframework/nodes/command_queues.h"

namespace {

constexpr int kTracedTitles = 5;

struct Trace {
    /// Most recently started first.
    List<std::string> CommandStack;
};

Task Traced(const Task& task, const std::string& title, int line) {
    return task
        .OnError([](const std::exception_ptr& error) {
            // If B starts after A and then fails, the trace reads "B <- A". Titles stay after
            // their command has ended, so A need not be still running.
            logs::Error("ActionTrace:{}\n{}", Join(PerRun<Trace>().CommandStack, " <- "), logs::Describe(error));
        })
        .OnStart([title, line] {
            logs::Debug("{}Start -> QueueLine: {}", title, line);
            broker::Publish(CommandHandler_Ex::CommandStartMessage{title, line});
            List<std::string>& titles = PerRun<Trace>().CommandStack;
            titles.insert(titles.begin(), title);
            if (titles.Count() > kTracedTitles) titles.pop_back();
        })
        .OnComplete([title] { logs::Debug("{}End", title); });
}

}  // namespace

void CommandHandler_Ex::ExecuteCommand(const Task& task, ExecuteType executeType, const std::string& CommandTitle,
                                       int QueueLine) {
    using Place = CommandQueueProperty::Place;
    const Task command = Traced(Lines().Replaced(CommandTitle, task), CommandTitle, QueueLine);
    const Action announce = [=] { broker::Publish(CommandCompleteMessage{CommandTitle, QueueLine}); };

    if (executeType == ExecuteType::WaitForAllActionDone) {
        const auto isQuiet = [] { return Lines().AreAllEmpty(); };
        timers::When(Owner::Run(), isQuiet, [command, announce] {
            command.Start();
            announce();
        });
        return;
    }

    CommandQueueProperty& line = Lines().Line(QueueLine);
    switch (executeType) {
        case ExecuteType::DontExecuteWhenActionExist:
            // A dropped command never starts, so it sends neither message.
            if (line.IsEmpty()) line.Join(command, Place::Last, announce);
            break;
        case ExecuteType::AddToQueue: line.Join(command, Place::Last, announce); break;
        case ExecuteType::AddToQueueAsFirst: line.Join(command, Place::BehindFirst, announce); break;
        case ExecuteType::CancelCurrentAndAddToQueueAsFirst:
            // Without the hold, the cancelling could let the next queued command start before this
            // one has taken first place.
            line.Hold();
            line.CancelRunning();
            line.Join(command, Place::First, announce);
            line.Release();
            break;
        default: command.Start();
    }
}

ENUM(CommandHandler_Ex::ExecuteType, DontExecuteWhenActionExist, AddToQueue, AddToQueueAsFirst,
     CancelCurrentAndAddToQueueAsFirst, FreeAction, WaitForAllActionDone);

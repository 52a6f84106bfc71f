#pragma once

#include "levelframework/nodes/command_scheduler.h"

/// The scheduler through which every node's branch runs, as a titled command on a numbered line.
class CommandHandler_Ex : public CommandScheduler<CommandHandler_Ex> {
public:
    enum class ExecuteType {
        DontExecuteWhenActionExist,  ///< dropped unless the line is idle
        AddToQueue,
        AddToQueueAsFirst,  ///< right behind the running command
        CancelCurrentAndAddToQueueAsFirst,
        FreeAction,            ///< at once, outside any line
        WaitForAllActionDone,  ///< outside any line, in the first later frame in which all are empty
    };

    struct CommandStartMessage {
        std::string CommandTitle;
        int CommandLine = 0;
    };
    /// Never for a free command; for one that waited for all lines, as soon as it has started.
    struct CommandCompleteMessage {
        std::string CommandTitle;
        int CommandLine = 0;
    };

    static void ExecuteCommand(const Task& task, ExecuteType executeType, const std::string& CommandTitle,
                               int QueueLine = 0);
    /// The running command goes on, but nothing new starts until `Resume`.
    static void Suspend(int QueueLine) { Lines().Line(QueueLine).Hold(); }
};

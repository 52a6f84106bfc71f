#pragma once

#include "foundation/startup/init_dispatcher.h"
#include "levelframework/nodes/command_scheduler.h"
#include "levelframework/nodes/graph_node.h"

/// The older nodes' scheduler. It logs and announces nothing.
class CommandHandler : public CommandScheduler<CommandHandler> {
public:
    enum class ExecuteType {
        AddToQueue,
        NotExecuteWhenActionExist,  ///< dropped unless the line is idle
        CutInQueue,                 ///< right behind the running command
        FreeAction,                 ///< at once, outside any line
    };

    static void ExecuteCommand(const Task& task, ExecuteType executeType, const std::string& CommandTitle,
                               int QueueLine = 0);
    /// Cancels the running command; nothing starts until `Resume`.
    static void Suspend(int QueueLine);
};

/// The older node. It needs a `MonoInitiator` beside it, and publishes `NodeControllerFinish` after each branch.
class NodeController : public GraphNode<NodeController, true>, public IMonoInitHandler {
public:
    CommandHandler::ExecuteType ExecuteType = CommandHandler::ExecuteType::AddToQueue;
    bool FireOnStart = false;
    bool Invert = false;

    void Init() override;
    /// Fires the node: chooses a branch now and queues it.
    virtual void CheckCompletion();
    /// Chooses a branch now and returns it unstarted.
    virtual Task GetObservable();
    bool IsComplete() const { return ChecksPass() != Invert; }
};

/// Is handed the older node on its object once, and from then on fires it when something happens.
class NodeSetup : public Component {
public:
    virtual void Init(Ref<NodeController> nc) = 0;
};

/*
 * Schedules and fires the older nodes. `CheckCompletion` fixes the branch first and then queues it
 * under a title made from the node's name, so checks that change while it waits have no effect on
 * it. Child nodes are started through `GetObservable`, outside the queue, yet they publish their
 * finish all the same.
 */
#include "levelframework/oldergraph/older_node.h"

#include "foundation/entities/entity_holder.h"
#include "foundation/events/event_message.h"

void CommandHandler::ExecuteCommand(const Task& task, ExecuteType executeType, const std::string& CommandTitle,
                                    int QueueLine) {
    using Place = CommandQueueProperty::Place;
    // Looked up before the type is considered, so a replacement also applies to a `FreeAction`.
    const Task command = Lines().Replaced(CommandTitle, task);
    CommandQueueProperty& line = Lines().Line(QueueLine);
    if (executeType == ExecuteType::FreeAction) {
        command.Start();
    } else if (executeType != ExecuteType::NotExecuteWhenActionExist || line.IsEmpty()) {
        line.Join(command, executeType == ExecuteType::CutInQueue ? Place::BehindFirst : Place::Last);
    }
}

void CommandHandler::Suspend(int QueueLine) {
    CommandQueueProperty& line = Lines().Line(QueueLine);
    // Must come before the cancelling, because the cancelled command's departure would otherwise
    // start the next one.
    line.Hold();
    line.CancelRunning();
}

void NodeController::Init() {
    TidyNodeLists();
    GatherChecks<INodeCompletionCheck>();
    GatherActions<NodeCompleteAction>();
    for (const Ref<NodeSetup>& setup : GetComponents<NodeSetup>()) Guarded([&] { setup->Init(this); });
    // Comes last, because a node without gathered checks would pass and run a branch without its
    // actions.
    if (FireOnStart) CheckCompletion();
}

void NodeController::CheckCompletion() {
    CommandHandler::ExecuteCommand(GetObservable(), ExecuteType, "NA-" + Name(), ExecuteQueueIndex);
}

Task NodeController::GetObservable() {
    const bool complete = IsComplete();
    // Holds the object instead of the node, and publishes nothing if it is gone. Only completion
    // is reported, so listeners do not hear of a cancelled or failed branch. The flag already
    // includes `Invert`: passing checks on an inverted node send false.
    return Stages(complete).OnComplete([object = Object(), complete] {
        if (!object) return;
        broker::Publish(EventMessage{.type = EventMessage::EventType::NodeControllerFinish,
                                     .senderName = object->Name(),
                                     .senderEntity = GameObjectEntityHolder::EntityOf(object),
                                     .sender = object,
                                     .passingBool = complete});
    });
}

ENUM(CommandHandler::ExecuteType, AddToQueue, NotExecuteWhenActionExist, CutInQueue, FreeAction);
STRUCT(NodeController::ParallelNode, FIELDS(ActingOnComplete, ActingOnIncomplete), OPTIONAL_FIELDS(Controller));
COMPONENT(NodeController,
          FIELDS(ExecuteQueueIndex, ExecuteType, FireOnStart, ParallelActingNodes, CompleteChildNodes,
                 IncompleteChildNodes, NeedAllComplete, Invert),
          OPERATIONS(CheckCompletion));

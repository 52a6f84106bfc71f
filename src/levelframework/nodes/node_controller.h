#pragma once

#include "levelframework/nodes/command_queues.h"
#include "levelframework/nodes/graph_node.h"

class NCIdHolder;

/// A node of a level's graph, made of the checks, actions and setups on its own object. It gathers them when it comes
/// to life, so one whose object has never been shown has nothing to do.
class NodeController_Ex : public GraphNode<NodeController_Ex, false> {
public:
    /// Published by a node with an `ID`: one `Start` for each branch, and then one of the other three.
    struct NodeSignal {
        enum class Type { Start, Complete, Cancel, Error };

        std::string Id;
        /// Which of the two branches it is.
        bool IsComplete = false;
        Type SignalType = Type::Start;
    };

    CommandHandler_Ex::ExecuteType ExecuteType = CommandHandler_Ex::ExecuteType::DontExecuteWhenActionExist;
    bool NodeHasClickEvent = false;
    /// A click does not count if the object has moved since the press.
    bool DontTriggerWhenPosChanged = false;
    /// The press fires it instead of the click.
    bool IsPointerDownSetup = false;
    bool CheckOnStart = false;
    bool CheckOnEnable = false;
    Ref<NCIdHolder> ID;

    /// Whether a branch of it is running.
    bool IsActing = false;

    /// Fires the node: chooses a branch now and queues it.
    void CheckCompletion();
    /// Asks the checks, anew each time.
    bool IsComplete() const { return ChecksPass(); }
    /// Chooses a branch now and returns it unstarted.
    Task GetObservable();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPointerDown();
    void OnPointerClick();
    bool IsButtonOff() const;

    /// In the world.
    Vec3 ClickDownPos;
};

#pragma once

#include "levelframework/nodes/node_action.h"

/// What both generations of node are made of: checks that choose one of two branches, each of two stages.
template <class Node, bool kParallelByDefault>
class GraphNode : public Component {
public:
    /// A node that runs alongside the first stage of the branches named here.
    struct ParallelNode {
        Ref<Node> Controller;
        bool ActingOnComplete = kParallelByDefault;
        bool ActingOnIncomplete = kParallelByDefault;
    };

    int ExecuteQueueIndex = 0;
    List<ParallelNode> ParallelActingNodes;
    /// The second stage: these are evaluated only when the first has ended.
    List<Ref<Node>> CompleteChildNodes;
    List<Ref<Node>> IncompleteChildNodes;
    /// Otherwise one passing check is enough.
    bool NeedAllComplete = false;

    List<std::function<bool()>> NodeCompletionChecks;
    List<Task> CompleteActions;

protected:
    void TidyNodeLists() {
        std::erase_if(ParallelActingNodes, [](const ParallelNode& entry) { return !entry.Controller; });
        for (List<Ref<Node>>* children : {&CompleteChildNodes, &IncompleteChildNodes}) {
            children->RemoveMissing();
            children->RemoveDuplicates();
        }
    }

    template <class Check>
    void GatherChecks() {
        for (const Ref<Check>& check : GetComponents<Check>())
            NodeCompletionChecks.push_back([check] { return check->Check(); });
    }

    template <class Kind>
    void GatherActions() {
        for (const Ref<Kind>& action : GetComponents<Kind>()) CompleteActions.push_back(action->GetObservable());
    }

    /// Asks no more checks than it must. True without any.
    bool ChecksPass() const {
        for (const auto& check : NodeCompletionChecks) {
            if (check() != NeedAllComplete) return !NeedAllComplete;
        }
        return NeedAllComplete || NodeCompletionChecks.empty();
    }

    /// Both stages of a branch. They need nothing of this node, and so may outlive it.
    Task Stages(bool complete) const {
        List<Ref<Node>> alongside;
        for (const ParallelNode& entry : ParallelActingNodes) {
            if (complete ? entry.ActingOnComplete : entry.ActingOnIncomplete) alongside.push_back(entry.Controller);
        }
        return Stage(alongside, complete ? CompleteActions : List<Task>())
            .Then(Stage(complete ? CompleteChildNodes : IncompleteChildNodes, {}));
    }

private:
    static Task Stage(const List<Ref<Node>>& nodes, const List<Task>& actions) {
        return Task::Defer([nodes, actions] {
            List<Task> tasks;
            for (const Ref<Node>& node : nodes) {
                if (node) tasks.push_back(node->GetObservable());
            }
            tasks.insert(tasks.end(), actions.begin(), actions.end());
            return Task::All(std::move(tasks));
        });
    }
};

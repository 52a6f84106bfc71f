/*
 * Fires nodes directly, by touch or by movement, and checks the order of the signals they send and
 * how often they fire. A node is judged, runs its actions together with those of its parallel
 * nodes, and then fires its child nodes; the signals, written down as text, make that path
 * visible. Scenes give an ID to the nodes whose signals matter.
 */
#include "levelframework/nodes/node_controller.h"

#include "support/firing_test.h"

using testing::ElementsAre;

namespace {

class NodeTest : public FiringTest {
protected:
    // Subscribes before a test places anything, so that signals sent while a scene starts are
    // caught too.
    NodeTest() {
        broker::Subscribe<NodeController_Ex::NodeSignal>(canvas, [this](const auto& signal) {
            signals.push_back(Format("{}{} {}", signal.IsComplete ? "" : "not ", signal.Id, NameOf(signal.SignalType)));
        });
    }
    void Fire(std::string_view name) { Get<NodeController_Ex>(name)->CheckCompletion(); }

    List<std::string> signals;
};

TEST_F(NodeTest, ChildrenAreJudgedAfterActionsAndParallelNodesHaveEnded) {
    Place(R"(
- {name: Lamp, active: false}
- name: Parent
  with:
    - NodeController_Ex:
        ID: {type: NCIdHolder, ID: parent}
        ParallelActingNodes: [{Controller: Beside, ActingOnComplete: true}, {Controller: Child, ActingOnIncomplete: true}]
        CompleteChildNodes: [Child, Child]
    - ResetSetup
    - HangupSceneSwitchAction
- name: Beside
  with: [NodeController_Ex: {ID: {type: NCIdHolder, ID: beside}}, ActivationAction: {StartDelay: 1, ActivateGos: [Lamp]}]
- name: Child
  with: [NodeController_Ex: {ID: {type: NCIdHolder, ID: child}}, ActivationCheck: {ActiveGo: [Lamp]}]
- name: Follower
  with: [NodeController_Ex: {ExecuteType: FreeAction}, NodeControllerIDSetup: {ID: child, OnComplete: true, FiredType: [Complete]}]
)");
    // Lamp is still off, so Child is judged incomplete. This shows that its later verdict comes
    // from a fresh judgement.
    Fire("Child");
    Fire("Parent");
    // Beside waits one second before it lights Lamp, and Parent must count as acting for as long
    // as its parallel node does.
    player.Wait(0.9f);
    EXPECT_TRUE(Get<NodeController_Ex>("Parent")->IsActing);
    player.Wait(0.2f);
    // Child is judged after Lamp is lit and is now complete. It is listed twice among the children
    // but fires once, and its entry among the parallel nodes stays quiet because that one asks for
    // an incomplete Parent.
    EXPECT_THAT(signals, ElementsAre("not child Start", "not child Complete", "parent Start", "beside Start",
                                     "beside Complete", "child Start", "child Complete", "parent Complete"));
    // Child completed twice in signals, but the first time as incomplete, which the follower
    // doesn't answer.
    EXPECT_EQ(Fired("Follower"), 1);
}

TEST_F(NodeTest, AFailingActionCancelsWhatRunsBesideIt) {
    Place(R"(
- name: Faulty
  with:
    - NodeController_Ex: {ID: {type: NCIdHolder, ID: faulty}, ParallelActingNodes: [{Controller: Slow, ActingOnComplete: true}]}
    - AddClickCountAction
- {name: Slow, with: [NodeController_Ex: {ID: {type: NCIdHolder, ID: slow}}, HangupSceneSwitchAction: {StartDelay: 5}]}
)");
    // No ClickCountMgr is placed for AddClickCountAction to work on, so it fails while Slow is
    // still in its five-second delay.
    Fire("Faulty");
    player.Frames(2);
    EXPECT_THAT(signals, ElementsAre("faulty Start", "slow Start", "slow Cancel", "faulty Error"));
    EXPECT_FALSE(Get<NodeController_Ex>("Slow")->IsActing);
    EXPECT_FALSE(log.TakeErrors().empty());
}

TEST_F(NodeTest, ABranchOutlivesItsNodeAndFreesTheLineForTheNextLevel) {
    Place(R"(
- name: Doomed
  with: [NodeController_Ex: {CompleteChildNodes: [Inner, Survivor], ExecuteType: AddToQueue}, HangupSceneSwitchAction: {StartDelay: 99}]
  children: [{name: Inner, with: [NodeController_Ex: {ID: {type: NCIdHolder, ID: inner}}]}]
- {name: Survivor, with: [NodeController_Ex: {ID: {type: NCIdHolder, ID: survivor}}]}
)");
    Fire("Doomed");
    // Doomed would hold its line for 99 seconds. Destroying it takes its child Inner along, so
    // Inner never signals, but Survivor lies outside and is still fired.
    Get("Doomed")->Destroy();
    player.Frames(1);
    Place("- {name: Next, with: [NodeController_Ex: {CheckOnStart: true, ID: {type: NCIdHolder, ID: next}}]}");
    player.Frames(1);
    // Next completes within a frame or so, which it couldn't do if the line were still waiting for
    // Doomed.
    EXPECT_THAT(signals, ElementsAre("survivor Start", "survivor Complete", "next Start", "next Complete"));
}

TEST_F(NodeTest, TouchesFireOnlyWhatIsMeantToBeFired) {
    Place(R"(
- {name: Pressed, at: [0, 200], size: 100, image: &touch {color: clear}, with: [NodeController_Ex: {NodeHasClickEvent: true, IsPointerDownSetup: true}]}
- {name: Locked, size: 100, image: *touch, with: [NodeController_Ex: {NodeHasClickEvent: true}, Button: {interactable: false}]}
- {name: Still, at: [0, -200], size: 100, image: *touch, with: [NodeController_Ex: {NodeHasClickEvent: true, DontTriggerWhenPosChanged: true}]}
)");
    player.Press("Pressed");
    EXPECT_EQ(Fired("Pressed"), 1);
    player.Release();
    // With IsPointerDownSetup the press has already fired the node, and the release must not fire
    // it again.
    EXPECT_EQ(Fired("Pressed"), 1);
    player.Tap("Locked");
    EXPECT_EQ(Fired("Locked"), 0);
    player.Press("Still");
    // The object itself moves between press and release, which DontTriggerWhenPosChanged takes as
    // a reason not to fire. The later tap, with no movement, does.
    Get("Still")->SetLocalX(5);
    player.Release();
    EXPECT_EQ(Fired("Still"), 0);
    player.Tap("Still");
    EXPECT_EQ(Fired("Still"), 1);
}

TEST_F(NodeTest, MovementFiresInEveryFrameOrOnceAtRest) {
    Place(R"(
- {name: Ball}
- {name: Moving, with: [NodeController_Ex, MovementLastSetup: {TargetTransfrom: Ball}]}
- {name: Resting, with: [NodeController_Ex, MovementSetup: {TargetTransfrom: Ball}]}
)");
    // These frames pass before the ball moves, so that the start of the scene isn't counted as
    // movement.
    player.Frames(2);
    for (int step = 1; step <= 30; ++step) {
        Get("Ball")->SetLocalX(static_cast<float>(step));
        player.Frames(1);
    }
    // Nine quiet frames are too few to count as rest, but the thirty after them are enough for one
    // firing. Moving fired once for each of the 30 steps and not while the ball lay still.
    player.Frames(9);
    EXPECT_EQ(Fired("Resting"), 0);
    player.Frames(30);
    EXPECT_EQ(Fired("Resting"), 1);
    EXPECT_EQ(Fired("Moving"), 30);
}

}  // namespace

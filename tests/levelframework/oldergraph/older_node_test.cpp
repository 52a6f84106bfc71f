/*
 * Builds small scenes of nodes from YAML, triggers them by a published message or by completing a
 * node directly, and reads the outcome from a lamp object or a run counter. Some frames pass after
 * placing and after each trigger before anything is read, which gives the nodes time to start and
 * act.
 */
#include "levelframework/oldergraph/older_node.h"

#include "foundation/events/event_message.h"
#include "support/engine_test.h"

namespace {

// Counts how often its node completes. It marks itself finished within the same call, so it does
// not keep the node acting between runs.
class RunCounter : public NodeCompleteAction {
public:
    int runs = 0;

    void OnComplete() override {
        ++runs;
        FinishActing = true;
    }
};
COMPONENT(RunCounter);

class OlderNodeTest : public EngineTest {
protected:
    // Runs before a test places its nodes, all of which carry a MonoInitiator.
    OlderNodeTest() { MonoInitDispatcher::CheckInstance(); }
};

TEST_F(OlderNodeTest, ASetupMatchesByNameAndItsCheckJudgesTheMessage) {
    Place(R"(
- {name: Lamp, active: false}
- name: Listener
  with:
    - MonoInitiator
    - NodeController
    - EventMessageSetupByName: {targetType: PointerClick, targetName: button_, startWith: true}
    - LastEventBoolCheck
    - ActivationAction: {ActivateGos: [Lamp]}
)");
    player.Frames(2);
    const auto lights = [&](const std::string& sender, bool flag) {
        broker::Publish(
            EventMessage{.type = EventMessage::EventType::PointerClick, .senderName = sender, .passingBool = flag});
        player.Frames(4);
        return Get("Lamp")->IsActive();
    };
    // Nothing turns the lamp off again, so the refused messages must come before the accepted one.
    // Here the sender contains button_ but does not start with it, which fails startWith although
    // the flag is true.
    EXPECT_FALSE(lights("shop_button_", true));
    // The name matches now, so only the false flag can keep the lamp dark.
    EXPECT_FALSE(lights("button_Shop", false));
    EXPECT_TRUE(lights("button_Shop", true));
}

TEST_F(OlderNodeTest, ASetupByTypeHearsAnySenderButNoOtherType) {
    Place(R"(
- {name: Lamp, active: false}
- with: [MonoInitiator, NodeController, EventMessageSetupByActionType: {targetType: GetKey}, ActivationAction: {ActivateGos: [Lamp]}]
)");
    player.Frames(2);
    // The click goes first because a lamp once lit stays lit and would hide a wrong match.
    for (const auto type : {EventMessage::EventType::PointerClick, EventMessage::EventType::GetKey}) {
        broker::Publish(EventMessage{.type = type});
        player.Frames(4);
        EXPECT_EQ(Get("Lamp")->IsActive(), type == EventMessage::EventType::GetKey);
    }
}

TEST_F(OlderNodeTest, ANodeListeningToFinishesHearsOthersButNotItself) {
    Place(R"(
- {name: Watered, with: [MonoInitiator, NodeController: {ExecuteType: FreeAction}]}
- name: Judge
  with:
    - MonoInitiator
    - NodeController: {ExecuteType: FreeAction}
    - EventMessageSetupByActionType: {targetType: NodeControllerFinish}
    - LastEventBoolCheck
    - RunCounter
)");
    player.Frames(2);
    Get<NodeController>("Watered")->CheckCompletion();
    player.Frames(30);
    // Judge finishes too, so hearing its own finish would run it again within the 30 frames and
    // push the count past 1.
    EXPECT_EQ(Get<RunCounter>("Judge")->runs, 1);
}

TEST_F(OlderNodeTest, AWaitingActionEndsWithEitherBranchOfItsOwnNodeOnly) {
    Place(R"(
- {name: Lamp, active: false}
- {name: Awaited, with: [MonoInitiator, NodeController: {Invert: true, ExecuteType: FreeAction}]}
- {name: Bystander, with: [MonoInitiator, NodeController: {ExecuteType: FreeAction}]}
- name: Waiter
  with: [MonoInitiator, NodeController: {FireOnStart: true, CompleteChildNodes: [Light]}, WaitingOtherNCCompleteAction: {otherNC: Awaited}]
- {name: Light, with: [MonoInitiator, NodeController, ActivationAction: {ActivateGos: [Lamp]}]}
)");
    player.Frames(4);
    Get<NodeController>("Bystander")->CheckCompletion();
    player.Frames(4);
    // Waiter started by itself, but its child Light may only run once the wait for Awaited is
    // over. Bystander's finish must not end that wait.
    EXPECT_FALSE(Get("Lamp")->IsActive());
    Get<NodeController>("Awaited")->CheckCompletion();
    player.Frames(4);
    EXPECT_TRUE(Get("Lamp")->IsActive());
}

}  // namespace

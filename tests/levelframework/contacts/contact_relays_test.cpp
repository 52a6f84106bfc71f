/*
 * Moves bodies into and out of contact with zones and floors, and counts the firings of the nodes
 * wired to those contacts. A scene is placed from text, then objects are moved by hand or left to
 * fall, and time has to pass after each change before the counts are read. The counts add up over
 * a test, so later expectations include earlier firings.
 */
#include "levelframework/nodes/node_action.h"
#include "support/firing_test.h"

namespace {

class ContactRelays : public FiringTest {
protected:
    // Jumps the object along x and then lets time run, so that the contact is noticed before the
    // caller reads any result.
    void Put(std::string_view name, float x, float seconds = 0.1f) {
        Get(name)->SetLocalX(x);
        player.Wait(seconds);
    }
};

TEST_F(ContactRelays, ATriggerRelayFollowsItsOwnObjectAlone) {
    Place(R"(
- {name: Key, at: [300, 0], with: [CircleCollider2D: 10]}
- {name: NodeStranger, at: [-300, 0], with: [CircleCollider2D: 10, NodeController_Ex]}
- name: Lock
  with:
    - CircleCollider2D: {radius: 50, isTrigger: true}
    - OnTriggerEnterSetup: {tr: Key, TriggerExitNc: NodeOut, logTrigger: true}
    - OnTriggerEnterCheck: .
    - Lv_105OnColliderEnter
- {name: NodeInside, with: [NodeController_Ex, OnTriggerEnterLastSetup: Lock]}
- {name: NodeOut, with: [NodeController_Ex]})");
    Put("NodeStranger", 0);
    EXPECT_EQ(log.Count("进入碰撞:NodeStranger"), 1);
    EXPECT_EQ(Fired("NodeStranger"), 1);
    EXPECT_EQ(Fired("NodeInside"), 0);
    Put("Key", 0, 0.5f);
    // The stranger leaves while Key is still inside, which must neither open the lock nor fire
    // NodeOut; the single NodeOut firing counted at the end belongs to Key.
    Put("NodeStranger", -300);
    EXPECT_TRUE(Get<INodeCompletionCheck_Ex>("Lock")->Check());
    // Key has been inside for about 0.6 seconds, so over 30 firings mean that NodeInside repeats
    // during the stay instead of firing once on entry.
    EXPECT_GT(Fired("NodeInside"), 30);
    Put("Key", 300);
    EXPECT_FALSE(Get<INodeCompletionCheck_Ex>("Lock")->Check());
    EXPECT_EQ(Fired("NodeOut"), 1);
}

TEST_F(ContactRelays, CollisionsNameTheOtherBodyAndMayDestroyIt) {
    Place(R"(
- {name: Ball, at: [0, 100], with: [Rigidbody2D], children: [{with: [CircleCollider2D: 10]}]}
- {name: Pebble, at: [100, 100], with: [Rigidbody2D, CircleCollider2D: 10]}
- {name: Node, with: [NodeController_Ex]}
- name: Floor
  size: [400, 20]
  with:
    - BoxCollider2D
    - OnColliderEnter: {bUseTarget: true, transTarget: Ball, onEnterEvent: Node.CheckCompletion}
    - DestroyCollider)");
    // These references are taken before the fall, because both bodies should be destroyed by the
    // floor and the references then turn false.
    const Ref<SceneObject> ball = Get("Ball"), pebble = Get("Pebble");
    player.Wait(1);
    EXPECT_EQ(Fired(), 1);
    EXPECT_FALSE(ball || pebble);
}

TEST_F(ContactRelays, PassesAreTimedInPairs) {
    Place(R"(
- {name: Bob, at: [300, 0], with: [CircleCollider2D: 10]}
- name: Node
  with: [NodeController_Ex, CircleCollider2D: {radius: 50, isTrigger: true}, ShackCheck: {Item: Bob, minTime: 0.5, maxTime: 1, NC: .}])");
    // Bob is away for sinceLastPass minus the 0.1 seconds he spent inside, so entries lie
    // sinceLastPass apart. Passes 1 and 2 are a pair 1.5 apart, too slow; 3 and 4 are 0.7 apart
    // and fire; 5 and 6 are 0.3 apart, too quick. The 0.7 between passes 2 and 3 doesn't count, as
    // it joins two pairs.
    for (const auto& [sinceLastPass, firings] :
         {std::pair{0.2f, 0}, {1.5f, 0}, {0.7f, 0}, {0.7f, 1}, {1.f, 1}, {0.3f, 1}}) {
        Put("Bob", 300, sinceLastPass - 0.1f);
        Put("Bob", 0);
        EXPECT_EQ(Fired(), firings);
    }
}

}  // namespace

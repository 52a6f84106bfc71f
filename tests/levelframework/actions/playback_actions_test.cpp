/*
 * Checks which actions let the branch go at once and which hold it until their work is done. The
 * nodes set themselves off when enabled or started, so a test places them, lets time pass, and
 * reads IsActing beside the state of whatever was set going.
 */
#include "foundation/streaming/scene_management.h"
#include "host/links/links.h"
#include "host/publisher/publisher.h"
#include "levelframework/nodes/node_controller.h"
#include "support/kit_test.h"

namespace {

using PlaybackActionsTest = KitTest;

TEST_F(PlaybackActionsTest, TheseStartTheirWorkAndDoNotHoldTheLine) {
    // The lock makes EnterSceneAction fail, so the scene stays, and the refusal must not hold the
    // branch either.
    SceneManagementSystem::SceneInstantiateLock() = true;
    Place(R"(
- name: Thing
  image: {color: white}
  with: [Animation: {clips: [{name: Bob, loop: true, tracks: [{property: Alpha, keys: [[0, 0], [0.5, 1]]}]}]}]
- name: Node
  with:
    - NodeController_Ex: {CheckOnEnable: true}
    - PlayImageFillAction: {img: Thing, fEndFillAmount: 0.25, fDuration: 0.5}
    - PlayClipAnimationAction: {anim: Thing, bPlayOnce: true}
    - SetTransformAction: {TargetTransform: Thing, Postition: [3, 4], Rotation: [0, 0, 90]}
    - OpenUrlAction: {URL: storeAddress}
    - EnterSceneAction: {targetName: refused by the lock}
)");
    player.Frames(2);
    // The fill still has most of its half second to run, yet the node is done.
    EXPECT_FALSE(Get<NodeController_Ex>("Node")->IsActing);
    EXPECT_TRUE(Get<Animation>("Thing")->IsPlaying());
    EXPECT_EQ(Get("Thing")->LocalPosition(), Vec3(3, 4, 0));
    EXPECT_EQ(links::Opened().Count(), 1);
    player.Wait(0.6f);
    // The clip loops by itself; bPlayOnce ends it after one pass of 0.5 seconds and disables the
    // component.
    EXPECT_FALSE(Get<Animation>("Thing")->IsEnabled());
    EXPECT_EQ(Get<Image>("Thing")->FillAmount(), 0.25f);
}

TEST_F(PlaybackActionsTest, ALinkOpensItsAddressAndThePublishersPagesByName) {
    const Publisher& publisher = Publisher::Current();
    Place(R"(
- {name: Store, with: [NodeController_Ex: {CheckOnStart: true, ExecuteType: FreeAction}, OpenUrlAction: {URL: storeAddress}]}
- {name: More, with: [NodeController_Ex: {CheckOnStart: true, ExecuteType: FreeAction}, OpenUrlAction: {URL: promotionAddress}]}
- name: Elsewhere
  with: [NodeController_Ex: {CheckOnStart: true, ExecuteType: FreeAction}, OpenUrlAction: {URL: "https://example.com/zoo"}]
)");
    player.Frames(2);
    // The first two URL values are names, replaced by the publisher's addresses; the third is
    // opened as written.
    EXPECT_THAT(links::Opened(),
                testing::ElementsAre(publisher.storeAddress, publisher.promotionAddress, "https://example.com/zoo"));
    EXPECT_FALSE(Get<NodeController_Ex>("Elsewhere")->IsActing);
}

TEST_F(PlaybackActionsTest, PlayingTweensLastsAsLongAsTheLongest) {
    Place(R"(
- name: Node
  with:
    - NodeController_Ex: {CheckOnStart: true}
    - TweenAnimation: {property: X, to: 10, delay: 0.2, duration: 0.5}
    - TweenAnimation: {property: Y, to: 10, duration: 0.1}
    - PlayTweenAnimationAction: {Go: .}
- {name: Playing, with: [NodeController_Ex, TweenIsPlayingCheck: {tweenAnimation: Node}]}
)");
    // The X tween ends at 0.2 + 0.5 = 0.7 seconds and the Y tween at 0.1. The node must still act
    // at 0.65 and be done at 0.8.
    player.Wait(0.65f);
    EXPECT_TRUE(Get<NodeController_Ex>("Node")->IsActing);
    EXPECT_TRUE(Get<NodeController_Ex>("Playing")->IsComplete());
    player.Wait(0.15f);
    EXPECT_FALSE(Get<NodeController_Ex>("Node")->IsActing);
    EXPECT_FALSE(Get<NodeController_Ex>("Playing")->IsComplete());
}

}  // namespace

/*
 * Checks how objects are shown and hidden: with animations that the action waits for, with fades,
 * and from a saved state. Most checks are made at moments picked between the ends of the
 * animations, so changing a duration in a scene means changing the waits as well.
 */
#include "levelframework/nodes/node_controller.h"
#include "support/kit_test.h"

namespace {

using ActivationTest = KitTest;

TEST_F(ActivationTest, AnActionWaitsForTheAnimationsOfWhatItShowsAndHides) {
    Place(R"(
- {name: Fading, image: {color: white}, with: [FadeActivationAnimation: {FadeTime: 0.5}]}
- name: Opening
  active: false
  with:
    - ActivationAnimationWithTween: {targetController: .}
    - TweenAnimation: {id: open, property: X, to: 100, delay: 0.5, duration: 0.5}
    - TweenAnimation: {id: close, property: X, to: 0, duration: 9}
- {name: Node, with: [NodeController_Ex: {CheckOnEnable: true}, ActivationAction: {ActivateGos: [Opening], DeactivateGos: [Fading]}]}
)");
    player.Wait(0.27f);
    EXPECT_TRUE(Get("Fading")->IsActive());
    EXPECT_NEAR(Get<Image>("Fading")->color.a, 0.5f, 0.1f);
    // At 0.87 seconds the fade of 0.5 is over, but the opening tween runs until 0.5 + 0.5 = 1, so
    // the node still acts. The closing tween of 9 seconds must not count.
    player.Wait(0.6f);
    EXPECT_FALSE(Get("Fading")->IsActive());
    EXPECT_TRUE(Get<NodeController_Ex>("Node")->IsActing);
    player.Wait(0.3f);
    EXPECT_FALSE(Get<NodeController_Ex>("Node")->IsActing);
    EXPECT_EQ(Get("Opening")->LocalPosition().x, 100);
}

TEST_F(ActivationTest, TheFadingActionFadesOnlyWhatChanges) {
    Place(R"(
- {name: Coming, active: false, with: [CanvasGroup]}
- {name: Going, with: [CanvasGroup]}
- name: Node
  with:
    - NodeController_Ex: {CheckOnEnable: true}
    - ActivationAction_Ex: {ActivateGos: [Coming], DeactivateGos: [Going], FadeTime: 1, fadeType: CanvasGroup}
)");
    player.Wait(0.27f);
    EXPECT_NEAR(Get<CanvasGroup>("Coming")->alpha, 0.25f, 0.05f);
    EXPECT_NEAR(Get<CanvasGroup>("Going")->alpha, 0.75f, 0.05f);
    player.Wait(1);
    EXPECT_FALSE(Get("Going")->IsActive());
    // On the second run Coming is already shown and Going hidden, so nothing fades and the node is
    // done within two frames instead of a second.
    Get<NodeController_Ex>("Node")->CheckCompletion();
    player.Frames(2);
    EXPECT_FALSE(Get<NodeController_Ex>("Node")->IsActing);
}

TEST_F(ActivationTest, ARecorderRestoresWhatWasSavedOrElseItsDefault) {
    const auto place = [&] {
        Bench(
            "ActivationRecorder: {ID: {type: SQLIdHolder, ID: lamp}, DefaultActivation: true, AdverseGos: [Goal]},"
            "EventTrigger: {onClick: '.:ActivationRecorder.SetActive(false)'}",
            "- {name: Restore, with: [NodeController_Ex: {CheckOnStart: true}, SceneEventAction: {sceneEvent: "
            "Thing.CheckActivation}]}");
        player.Frames(2);
    };
    place();
    // Nothing is saved yet, so the default shows Thing, and Goal, listed as adverse, takes the
    // opposite state.
    EXPECT_FALSE(Get("Goal")->IsActive());
    player.Tap("Thing");
    // Lays the same bench again, where the false saved by the tap must win over the default of
    // true.
    place();
    EXPECT_FALSE(Get("Thing")->IsActive());
    EXPECT_TRUE(Get("Goal")->IsActive());
}

}  // namespace

/*
 * Checks how a panel's parts move in when shown and how the panel closes, using one placed panel
 * with a card, a late part and a close button. Parts end at the place they were authored at: Card
 * starts at -300 and settles at 40.
 */
#include "gameflow/dialogs/panel_animation.h"

#include "support/engine_test.h"

namespace {

class PanelAnimationTest : public EngineTest {
protected:
    PanelAnimationTest() {
        Place(R"(
- name: Panel
  with:
    - CanvasGroup
    - PanelAnimationController:
        CloseButton: Close
        buttonAnimations: [{button: Close}]
        canvasGroupAnimations: [{canvasGroup: ., endDelay: 0.1}]
        transformMovementAnimation:
          - {transform: Card, startLocalPos: [0, -300], endLocalPos: [0, 300], endDuration: 0.5}
          - {transform: Late, startLocalPos: [-200, 0]}
  children:
    - {name: Card, at: [0, 40]}
    - {name: Late, at: [100, 0], active: false}
    - {name: Close, size: [100, 100], image: {color: red}, with: [Button]}
)");
    }
};

TEST_F(PanelAnimationTest, PartsAppearEachTimeTheyAreShown) {
    EXPECT_EQ(Get("Card")->LocalPosition().y, -300);
    player.Wait(0.5f);
    EXPECT_EQ(Get("Card")->LocalPosition().y, 40);
    EXPECT_EQ(Get("Late")->LocalPosition().x, 100);
    // Late is inactive until now and so still at its own place; activating it starts its motion
    // from -200.
    Get("Late")->SetActive(true);
    EXPECT_EQ(Get("Late")->LocalPosition().x, -200);

    player.Tap("Close");
    player.Wait(1);
    Get("Panel")->SetActive(true);
    // Being shown again has to begin the fade anew, not keep the old alpha.
    EXPECT_EQ(Get<CanvasGroup>("Panel")->alpha, 0);
    player.Wait(0.5f);
    EXPECT_EQ(Get<CanvasGroup>("Panel")->alpha, 1);
    EXPECT_EQ(Get("Card")->LocalPosition().y, 40);
}

TEST_F(PanelAnimationTest, ClosesOnceAfterItsLongestMotion) {
    player.Wait(0.5f);
    List<double> requests;
    PanelAnimationController::current->OnClose.Subscribe(canvas, [&] { requests.push_back(clocks::Time()); });
    player.Press("Close");
    player.Wait(0.2f);
    EXPECT_FLOAT_EQ(Get("Close")->LocalScale().x, 1.1f);
    player.Release();
    // This second click comes during the closing and must not raise OnClose again.
    player.Tap("Close");
    player.WaitUntil([&] { return !Get("Panel")->IsActive(); }, "the panel to close");
    ASSERT_EQ(requests.Count(), 1);
    // OnClose comes with the click, and the panel goes 0.5 seconds later, the endDuration of Card.
    EXPECT_NEAR(clocks::Time() - requests[0], 0.5, 0.04);
}

}  // namespace

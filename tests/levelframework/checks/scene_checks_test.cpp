/*
 * Puts questions to checks without a node around them: Passes finds the "Judge" in a placed scene
 * and asks it directly. The still scene covers many checks in one table, while the later tests
 * change fingers, speed or picks between two questions. The last test differs: an older node is
 * fired by a distance watcher, and the turning of an object shows that it fired.
 */
#include "levelframework/nodes/node_action.h"
#include "levelframework/oldergraph/older_node.h"
#include "support/firing_test.h"

namespace {

class SceneChecks : public FiringTest {
protected:
    // Searches below the given root, since several scenes with a Judge of their own can stand side
    // by side.
    bool Passes(Ref<SceneObject> root) { return root->Find("Judge")->Require<INodeCompletionCheck_Ex>()->Check(); }
};

TEST_F(SceneChecks, JudgeAStillScene) {
    // A hundred scene units make one world unit, so A and B are 3 apart in x, 4 in y and 5 in a
    // straight line. The label of B hides a zero-width space between its digits:
    // BRYTextStringCheck overlooks it, TextCheck does not.
    const std::string scene = R"(
- {name: A, scale: [1, 2], angle: -10, image: {fillAmount: 0.5}}
- {name: B, at: [300, 400], with: [Label: "4\u200b2"]}
- {name: East, at: [600, 400]}
- {name: Box, active: false, children: [{name: In}, {name: Out, active: false}]}
)";
    // The scale limits are strict: A's x scale of 1 fails a minimum of 1, whereas a fill of 0.5
    // passes the range 0.5 to 0.5. ScaleCheck without a chosen axis fails. An angle of -10 is read
    // as 350. ChildCountCheck counts hidden children too; ChildActiveCountCheck goes by a child's
    // own flag, so In counts although Box is hidden, while the hierarchy check calls In inactive
    // for that reason.
    const std::pair<const char*, bool> cases[] = {
        {"DistanceCheck: {t1: A, t2: B, MinDistance: 4.9, MaxDistance: 5.1}", true},
        {"DistanceCheck: {t1: A, t2: B, checkX: true, MinDistance: 2.9, MaxDistance: 3.1}", true},
        {"DistanceCheck: {t1: A, t2: B, checkX: true, checkY: true, MaxDistance: 3.9}", false},
        {"DistanceCheck: {t1: B, t2: East, checkY: true}", true},
        {"ScaleCheck: {TargetTransfrom: A, MinScale: 1, MaxScale: 3}", false},
        {"ScaleCheck: {TargetTransfrom: A, MinScale: 1, MaxScale: 3, CheckY: true}", true},
        {"ScaleCheck: {TargetTransfrom: A, MinScale: 1, MaxScale: 3, CheckX: true, CheckY: true}", false},
        {"CheckScaleAction: {targetTransform: A, compareValue: [0.9, 1.9, 0.9]}", true},
        {"CheckScaleAction: {targetTransform: A, compareValue: [0.9, 1.9, 1]}", false},
        {"rotateCheck: {tr: A, minMaxAngle: [349, 351]}", true},
        {"rotateCheck: {tr: A, minMaxAngle: [-11, -9]}", false},
        {"AngleCheck: {origin: B, target: East, minUpAngle: 89, maxUpAngle: 91, minRightAngle: -1, maxRightAngle: 1}",
         true},
        {"AngleCheck: {origin: B, target: East, minUpAngle: 89, maxUpAngle: 91, maxRightAngle: 1}", false},
        {"ImgFillAmountCheck: {TargetSlider: A, minValue: 0.5, maxValue: 0.5}", true},
        {"ImgFillAmountCheck: {TargetSlider: A, minValue: 0.6, maxValue: 1}", false},
        {"ParentCheck: {item: In, parent: Box}", true},
        {"ParentCheck: {item: In}", false},
        {"ChildCountCheck: {parent: Box, minMax: [2, 2]}", true},
        {"ChildCountCheck: {parent: Box, minMax: [0, 1]}", false},
        {"ChildActiveCountCheck: {target: Box, minCount: 1, maxCount: 1}", true},
        {"ActiveHierarchyChecktionCheck: {ActiveGo: [A], InactiveGo: [In]}", true},
        {"ActiveHierarchyChecktionCheck: {ActiveGo: [A, In]}", false},
        {"BRYCheckHaveChild: {targetParent: Box, childName: Out}", true},
        {"BRYCheckHaveChild: {targetParent: Box, childName: Ou}", false},
        {"BRYTextStringCheck: {targetText: B, CompareValue: '42'}", true},
        {"TextCheck: {text: B, tr: '42'}", false},
        {R"(TextCheck: {text: B, tr: "4\u200b2"})", true},
        {"randomCheck: 1", true},
        {"randomCheck: 0", false},
    };
    for (const auto& [check, passes] : cases)
        EXPECT_EQ(Passes(Place(Format("{}- {{name: Judge, with: [{}]}}", scene, check))), passes) << check;
}

TEST_F(SceneChecks, CountTheFingers) {
    const auto two = Place("- {name: Judge, with: [TouchCountCheck: 2]}");
    const auto none = Place("- {name: Judge, with: [NoTouchCheck]}");
    for (int fingers = 0; fingers <= 3; ++fingers) {
        EXPECT_EQ(Passes(two), fingers == 2);
        EXPECT_EQ(Passes(none), fingers == 0);
        // Adds the finger for the next pass, so the loop variable equals the number of fingers
        // down when the checks are asked.
        player.Pin(Vec2(fingers * 100, 0));
    }
}

TEST_F(SceneChecks, VelocityIsThatOfTheLastFrame) {
    const auto root =
        Place("- {name: Judge, with: [VelocityCheck: {transTarget: ., minVelocity: 1.9, maxVelocity: 2.1}]}");
    // Two units in one second at a linear ease give a steady speed of 2, inside the limits;
    // another ease would make it vary.
    tween::MoveX(Get("Judge"), 2, 1).Ease(Ease::Linear);
    player.Wait(0.5f);
    EXPECT_TRUE(Passes(root));
    // At 1.1 seconds the tween is over and the object stands still.
    player.Wait(0.6f);
    EXPECT_FALSE(Passes(root));
}

TEST_F(SceneChecks, PicksAreNumberedOnceEachAndMustMatchTheAnswer) {
    const auto root = Place(R"(
- {name: Judge, with: [SortCheck: {Numbers: [props/apple, props/star], Answer: [B, A]}]}
- {name: A, active: false, image: props/sun}
- {name: B, active: false, image: props/sun}
- {name: C, active: false, image: props/sun}
- {name: PickA, with: [Button: {onClick: Judge.AddOrderList(A)}]}
- {name: PickB, with: [Button: {onClick: Judge.AddOrderList(B)}]}
- {name: PickC, with: [Button: {onClick: Judge.AddOrderList(C)}]}
- {name: Clear, with: [Button: {onClick: Judge.ClearOrderList}]})");
    // Picks carry over from one call to the next unless Clear is pressed first.
    const auto press = [&](std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) Get<Button>(button)->onClick.Invoke();
        return Passes(root);
    };
    EXPECT_FALSE(press({"PickA", "PickB"}));
    const Sprite first = Get<Image>("A")->sprite;
    // The second press of PickB adds nothing, so the order is B, A as the answer wants, and B now
    // wears the picture that A had as first pick.
    EXPECT_TRUE(press({"Clear", "PickB", "PickB", "PickA"}));
    EXPECT_TRUE(Get<Image>("B")->sprite == first);
    // Two picks stand and there are two number pictures, so a third finds none left; the error is
    // logged and the order no longer matches.
    EXPECT_FALSE(press({"PickC"}));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("序号图片列表越界！"));
}

TEST_F(SceneChecks, TheDistanceWatcherFiresAnOlderNodeWhileInRange) {
    Place(R"(
- {name: A, at: [200, 0]}
- name: Old
  with: [NodeController, SceneEventAction_Ex: {sceneEvent: A.Rotate(1)}, NewDisCheck: {nvc: ., t1: ., t2: A, MaxDistance: 1}])");
    Get<NodeController>("Old")->Init();
    player.Frames(10);
    // A is 2 world units away, beyond the limit of 1; at 50 it is half a unit away.
    EXPECT_EQ(Get("A")->LocalAngle(), 0);
    Get("A")->SetLocalX(50);
    player.Frames(10);
    // One firing turns A by 1 degree, so more than 2 shows that the watcher fires repeatedly while
    // in range.
    EXPECT_GT(Get("A")->LocalAngle(), 2);
}

}  // namespace

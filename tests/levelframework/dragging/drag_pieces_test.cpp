/*
 * Drags, taps and holds a piece named Thing on a bench scene, and checks where it or its companion
 * Goal comes to rest. Each bench gives Thing the components under test, starting from {0, 0} with
 * Goal at {300, 100}.
 */
#include "support/kit_test.h"

namespace {

using DragPieces = KitTest;

TEST_F(DragPieces, EndWhereTheirRulesLetThem) {
    const struct {
        const char* piece;
        Vec2 place;
    } cases[] = {
        {"G100_dragCenter: {ncEndDrag: Yes}", {240, 130}},
        {"G100_dragCenter: {ncEndDrag: Yes, bStopDrag: true}", {0, 0}},
        {"G100_dragCenter: {ncEndDrag: Yes, bUseLimitRect: true, limitRect: {right: 100}}", {100, 0}},
        {"G100_dragCenter: {ncEndDrag: Yes}, MoveLimit: {MinMaxX: [-1, 1], MinMaxY: [0, 500]}", {1, 130}},
        {"BRYSpriteDragAction: {NC: Yes}", {200, 100}},
        {"BRYSpriteDragAction: {NC: Yes, bUseLimitRect: true, limitRect: {right: 50, top: 500}}", {50, 100}},
        {"BRYSpriteDragAction: {NC: Yes, backAfterDrag: true}", {0, 0}},
    };
    for (const auto& [piece, place] : cases) {
        Bench(piece);
        // The grab is off centre on purpose. A G100_dragCenter piece puts its centre under the
        // finger and ends at {240, 130}, while a BRYSpriteDragAction piece keeps the grab offset
        // and ends at {200, 100}, before limits apply.
        player.Drag({40, 30}, {240, 130});
        player.Wait(0.4f);
        EXPECT_TRUE(IsAt("Thing", place)) << piece;
        EXPECT_EQ(Firings("Yes"), 1) << piece;
    }
}

TEST_F(DragPieces, OneFollowerHaltsThemAllEvenInLaterLevels) {
    const std::string follower = "FollowMove: {target: Goal, speed: 2}, EventTrigger: {onDown: .setStopAll";
    Bench(follower + "(true)}");
    player.Tap("Thing");
    // The new follower was never told to stop, yet it must stand still, because the stop outlives
    // the bench it was set on.
    Bench(follower + "(false)}");
    player.Wait(1);
    EXPECT_TRUE(IsAt("Thing", {0, 0}));
    player.Hold("Thing", 2);
    EXPECT_TRUE(IsAt("Thing", {300, 100}, 5));
}

TEST_F(DragPieces, ACompanionKeepsItsFirstOffset) {
    Bench("FollowAction: {src: Goal, des: Thing}");
    Get("Thing")->SetLocalX(-40);
    player.Frames(1);
    // Goal is the one that moves: it keeps its offset of {300, 100} from Thing, so Thing at x -40
    // puts it at 260.
    EXPECT_TRUE(IsAt("Goal", {260, 100}));
}

}  // namespace

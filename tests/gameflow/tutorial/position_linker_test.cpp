/*
 * Moves, destroys and adds sources under one name, and reads after each step where their follower
 * stands.
 */
#include "gameflow/tutorial/position_linker.h"

#include "support/engine_test.h"

namespace {

class PositionLinkerTest : public EngineTest {
protected:
    Ref<SceneObject> PlaceSource(int x) {
        return Place(Format("- {{name: Target, at: [{}, 0], with: [MonoInitiator, {}]}}", x,
                            "TransformWorldPositionLinker: {isSource: true}"));
    }
    float FollowerX() {
        player.Frames(1);
        return std::round(Get("Follower")->LocalPosition().x);
    }
};

TEST_F(PositionLinkerTest, FollowsTheFirstSourceAndFindsAnotherOnlyWhenSomethingRegisters) {
    MonoInitDispatcher::CheckInstance();
    TransformWorldPositionLinker::init();
    Place("- {name: Follower, active: false, with: [MonoInitiator, TransformWorldPositionLinker: Target]}");
    EXPECT_EQ(FollowerX(), 0);

    const Ref<SceneObject> first = PlaceSource(10), second = PlaceSource(20);
    EXPECT_EQ(FollowerX(), 10);
    // PlaceSource returns the root around Target, so moving it to 5 leaves Target at 10 inside it:
    // 5 + 10 = 15.
    first->SetLocalX(5);
    EXPECT_EQ(FollowerX(), 15);
    first->Destroy();
    player.Frames(2);
    EXPECT_EQ(FollowerX(), 15);
    PlaceSource(30);
    // The newcomer at 30 sets off the search, but the second source, at 20, registered earlier and
    // is taken.
    EXPECT_EQ(FollowerX(), 20);

    // Replaced within one frame, as a restart does it.
    second->Destroy();
    PlaceSource(40);
    EXPECT_EQ(FollowerX(), 30);
}

}  // namespace

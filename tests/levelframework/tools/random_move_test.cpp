/*
 * Lets an object wander inside a rectangle for 3600 frames, adding up its path and the area it
 * covers, then stops it and checks that it stays put.
 */
#include "levelframework/tools/random_move.h"

#include "support/engine_test.h"

namespace {

using Wandering = EngineTest;

TEST_F(Wandering, KeepsItsSpeedRoamsTheWholeAreaAndStopsWhenTold) {
    Place(R"(
- name: Air
  size: [400, 200]
  children:
    - name: Fly
      with: [NEKToolScripts.RandomMove: {moveArea: Air, moveSpeed: 3, changingDirSpeed: 2, minChangeDirDelay: 0.5, maxChangeDirDelay: 1}])");
    const auto fly = Get<NEKToolScripts::RandomMove>("Fly");
    const auto place = [&] { return Vec2(fly->Object()->LocalPosition()); };
    fly->StartMove();
    // The second start must not add a second mover, which would double the distance travelled.
    fly->StartMove();
    Rect roamed;
    float travelled = 0;
    for (int frame = 0; frame < 3600; ++frame) {
        const Vec2 before = place();
        player.Frames(1);
        travelled += Distance(before, place());
        roamed = roamed.Including(place());
    }
    // A speed of 3 world units is 300 layout units a second, so 60 seconds give 18000.
    EXPECT_NEAR(travelled, 60 * 300, 600) << "it must neither stick to an edge nor move twice a frame";
    EXPECT_LT(Distance(roamed.Size(), {405, 205}), 8);

    fly->StopMove();
    const Vec2 stopped = place();
    player.Wait(1);
    EXPECT_EQ(place(), stopped);
}

}  // namespace

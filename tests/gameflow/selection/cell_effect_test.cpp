/*
 * Holds one cell and lets it go twice, to check that its scale returns to 1 and that the finger's
 * travel decides which callback runs.
 */
#include "gameflow/selection/cell_effect.h"

#include "support/engine_test.h"

using CellEffectTest = EngineTest;

TEST_F(CellEffectTest, SpringsBackAndThenTellsAClickFromASlide) {
    Place(R"(
- name: Cell
  size: [200, 200]
  image: {color: red}
  with: [CellEffect: {curveElasticIn: [[0, 1], [0.5, 0.8]], curveElasticBack: [[0, 0.8], [0.5, 1]]}])");
    std::string outcomes;
    Get<CellEffect>("Cell")->clickedAction = [&] { outcomes += "click "; };
    Get<CellEffect>("Cell")->clickedFailedAction = [&] { outcomes += "slide "; };

    // A travel of 10 still counts as a click and 12 as a slide, so the limit lies between.
    for (const float moved : {10.0f, 12.0f}) {
        input::ReportFingerDown(0, screen::Center());
        player.Wait(0.3f);
        EXPECT_FLOAT_EQ(Get("Cell")->LocalScale().x, 0.8f);
        input::ReportFingerMove(0, screen::Center() + Vec2(moved, 0));
        input::ReportFingerUp(0);
        player.Wait(0.5f);
        EXPECT_FLOAT_EQ(Get("Cell")->LocalScale().x, 1);
    }
    EXPECT_EQ(outcomes, "click slide ");
}

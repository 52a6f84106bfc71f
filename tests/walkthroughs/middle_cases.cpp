#include "playtest/case_walkthrough.h"

WALKTHROUGH(melon_patch) { PlayCase(player, {250, -50}); }        // the bucket
WALKTHROUGH(museum_crown) { PlayCase(player, {-250, 70}); }       // the vase
WALKTHROUGH(blackboard_doodle) { PlayCase(player, {250, 270}); }  // the clock
WALKTHROUGH(circus_rabbit) { PlayCase(player, {-10, 120}); }      // the hoop

#include "playtest/case_walkthrough.h"

WALKTHROUGH(missing_cake) { PlayCase(player, {250, 150}); }      // the fridge
WALKTHROUGH(wax_museum) { PlayCase(player, {260, 235}); }        // the barred window
WALKTHROUGH(green_moustache) { PlayCase(player, {-235, 245}); }  // the painting of the fruit
WALKTHROUGH(three_guests) { PlayCase(player, {-224, -185}); }    // guest A

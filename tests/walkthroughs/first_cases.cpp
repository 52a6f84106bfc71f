#include "playtest/case_walkthrough.h"

WALKTHROUGH(missing_cake) { PlayCase(player, {250, 150}); }  // the fridge
WALKTHROUGH(wax_museum) { PlayCase(player, {260, 235}); }    // the barred window
WALKTHROUGH(snowy_night) { PlayCase(player, {175, 160}); }   // the rabbit's tracks
WALKTHROUGH(three_guests) { PlayCase(player, {-224, -185}); }  // guest A

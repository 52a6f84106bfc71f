#include "playtest/case_walkthrough.h"

WALKTHROUGH(pearl_shell) { PlayCase(player, {-270, -290}); }    // the crab
WALKTHROUGH(tunnel_watch) { PlayCase(player, {-244, -234}); }   // the teapot
WALKTHROUGH(golden_pinecone) { PlayCase(player, {235, 230}); }  // the clock
WALKTHROUGH(lion_ball) { PlayCase(player, {-78, -102}); }       // the crate

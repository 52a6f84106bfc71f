/*
 * Hands the arguments to the command line and returns its status.
 */
#include "playtest/commands.h"

int main(int argc, char** argv) { return playtest::RunCommandLine(argc, argv); }

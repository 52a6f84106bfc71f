#pragma once

#include <string>

#include "app/game.h"

/// The commands of playtest. Each prints what it found and returns whether all is well.
namespace playtest {

/// Parses the command line and runs its command. Returns the exit status.
int RunCommandLine(int argc, const char* const* argv);
/// Loads and validates all content.
bool Check(const GameOptions& options = {});
/// Plays a level or case in a window.
bool Open(GameOptions options, const std::string& name);
/// Runs the walkthroughs of the named levels, or of all. Pictures go to `shotFolder` unless it is empty.
/// With `passes` over 1 it prints the resident memory after each pass.
bool Solve(const GameOptions& options, List<std::string> names, const std::string& shotFolder, int passes = 1);
/// Plays at random from a new save, or else shares the frames among the named levels.
bool Monkey(const GameOptions& options, int frames, const List<std::string>& names);
/// Plays the whole game from a new save, through its menus.
bool Campaign(const GameOptions& options);
bool Bench();
/// Saves a picture of a template as it looks a moment after it is placed.
bool Shot(const GameOptions& options, const std::string& key, const std::string& pngPath);

}  // namespace playtest

#pragma once

#include "player/player.h"

namespace playtest {

/// The folder names of the brain levels, then of the cases. Call it while no game runs.
List<std::string> LevelNames();
/// In a game that has just started: enters a level or case through its manager, as a player past the tutorial who has
/// unlocked it, and waits until it is placed.
void EnterLevel(Player& player, const std::string& name);
/// The placed level's root, or none.
Ref<SceneObject> LevelRoot(const std::string& name);
/// Throws the first error of the log, if there is one.
void RequireNoErrors(logs::Capture& log);
/// Adds to `problems` what went wrong in a run of the game, in the order it happened, unless they hold it already: each
/// error that the game has logged since this was last asked, and the error that stopped play, if one did, told after
/// `where`. A game that cannot start stops play only with its status, and its log has said why, with the file and line.
void AddProblems(List<std::string>& problems, logs::Capture& log, const std::exception* stopped = nullptr,
                 std::string_view where = {});

}  // namespace playtest

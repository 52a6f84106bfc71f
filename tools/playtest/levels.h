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

}  // namespace playtest

#pragma once

#include <string>

#include "app/game.h"

/// The commands of playtest. Each prints what it found and returns whether all is well.
namespace playtest {

/// Loads and validates all content.
bool Check();
/// Saves a picture of a template as it looks a moment after it is placed.
bool Shot(const GameOptions& options, const std::string& key, const std::string& pngPath);

}  // namespace playtest

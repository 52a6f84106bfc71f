#pragma once

#include <string>

#include "engine/core/list.h"

/// What the managers accept but a player would suffer from: a level that cannot be reached or lacks a text, a
/// clear count without exactly one rank, a rank without a picture. Call it inside a game that has started.
List<std::string> FindTableFaults();

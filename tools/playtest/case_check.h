#pragma once

#include "engine/engine.h"

/// What is wrong with the steps and answer areas of the cases; each line names its case. Call it in a started game.
List<std::string> FindCaseFaults();

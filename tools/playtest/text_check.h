#pragma once

#include <string>

#include "engine/core/list.h"

/// Inside a started game: the content's Chinese texts that have no line in the table of texts, and the characters
/// of the content or the table that the font lacks.
List<std::string> FindTextFaults();

#pragma once

#include <string>

#include "engine/core/list.h"

namespace links {

/// Hands an address to the system's browser. Without a window it is only noted.
void Open(const std::string& url);
/// What this run has opened, oldest first.
const List<std::string>& Opened();

}  // namespace links

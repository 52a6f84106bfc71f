#pragma once

namespace reachability {

/// False while the player has cut the network. Otherwise a window follows the system's connections, and a run
/// without one is always online.
bool IsOnline();

}  // namespace reachability

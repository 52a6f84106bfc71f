// Instant actions that ask something of the brain level manager.

#include "engine/engine.h"
#include "gameflow/progress/brain_level_manager.h"
#include "levelframework/actions/instant_action.h"

namespace {

/// Restarts the level unless it is cleared.
class BRYReloadLevelAction : public InstantAction {
    void Act() override { BrainLevelManager::RestartLevel(false); }
};
COMPONENT(BRYReloadLevelAction);

/// Shows the level's tip, at its usual price.
class Lv55_ShowTipPanelAction : public InstantAction {
    void Act() override { BrainLevelManager::ShowTip(); }
};
COMPONENT(Lv55_ShowTipPanelAction);

}  // namespace

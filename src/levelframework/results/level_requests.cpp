// Instant actions that ask something of the brain level manager.

#include "engine/engine.h"
#include "gameflow/dialogs/panel_requests.h"
#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/progress/stats_manager.h"
#include "levelframework/actions/instant_action.h"

namespace {

/// Restarts the level unless it is cleared.
class BRYReloadLevelAction : public InstantAction {
    void Act() override { BrainLevelManager::RestartLevel(false); }
};
COMPONENT(BRYReloadLevelAction);

/// Shows the level's tip, at its usual price. Without a key to pay it, the shop opens, as from the tip button.
class Lv55_ShowTipPanelAction : public InstantAction {
    void Act() override {
        if (StatsManager::KeyCount() > 0 || BrainLevelManager::IsTipPaid()) return BrainLevelManager::ShowTip();
        panel_requests::Open(panel_requests::kShop);
    }
};
COMPONENT(Lv55_ShowTipPanelAction);

}  // namespace

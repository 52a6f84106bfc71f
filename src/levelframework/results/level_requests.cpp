// Instant actions that ask something of the brain level manager.

#include "engine/engine.h"
#include "gameflow/dialogs/common_message_panel.h"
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

/// Shows the level's tip, at its usual price. A thing in the scene is not the tip button, so the player is asked
/// before a key is spent; a tip bought before is shown at once, and without a key to pay it the shop opens, as from
/// the tip button.
class Lv55_ShowTipPanelAction : public InstantAction {
    void Act() override {
        if (BrainLevelManager::IsTipPaid()) return BrainLevelManager::ShowTip();
        if (StatsManager::KeyCount() <= 0) return panel_requests::Open(panel_requests::kShop);
        CommonMessagePanelScript::ShowChoiceWithValue(kPrice, [](bool yes) {
            // The level may have gone while the question stood; its key would then buy nothing.
            if (yes && BrainLevelManager::IsLevelPlaced()) BrainLevelManager::ShowTip();
        });
    }
    static constexpr const char* kPrice = "查看提示将会使用1个放大镜";
};
COMPONENT(Lv55_ShowTipPanelAction);

}  // namespace

/*
 * Refills both labels each time the panel is enabled, so a panel shown again follows the current
 * case; a word translated as "Level" gives "Level3" in case 3, without a space.
 */
#include "engine/engine.h"
#include "foundation/texts/localisation.h"
#include "gameflow/progress/detective_level_manager.h"

/// Heads the introduction with the case's title and number.
class DetectiveStartPanelScript : public Component {
public:
    Ref<Label> titleText, indexText;

private:
    void OnEnable() override {
        titleText->text = DetectiveLevelManager::CurrentLevelTitle();
        indexText->text =
            LocalLanguage::getLocalTxt("关卡") + std::to_string(DetectiveLevelManager::CurrentLevelIndex());
    }
};
COMPONENT(DetectiveStartPanelScript, FIELDS(titleText, indexText));

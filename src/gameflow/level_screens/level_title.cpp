/*
 * Shows the heading of the level in play: OnCreate asks the manager that fits the level type for a
 * number and a text, and ShowDigits spreads the number over the image places. The title also
 * publishes itself, so that RefreshTitlePos can move a puzzle's object onto the number.
 */
#include "foundation/startup/game_setting.h"
#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/progress/detective_level_manager.h"

/// The level's number, in digit pictures, and its question.
class InGameLevelDescriptionUiScript : public Component {
public:
    static inline Ref<InGameLevelDescriptionUiScript> current;

    Ref<SceneObject> goLevelTitile;
    Ref<SceneObject> goLevelTitile_Extra;
    bool IsSpecialUI = false;
    /// The digits 0 to 9.
    List<Sprite> Nums;
    Ref<Label> text;
    /// The places of the number, left to right.
    List<Ref<Image>> imgs;

private:
    void OnCreate() override {
        // Must happen in OnCreate, because RefreshTitlePos reads it in OnStart.
        current = this;
        goLevelTitile->SetActive(true);
        switch (GameSetting::CurrentLevelType()) {
            // An empty string hides every place; the text keeps what it had.
            case GameSetting::CurrentLevelTypes::None: return ShowDigits("");
            case GameSetting::CurrentLevelTypes::BrainLevel:
                return Show(BrainLevelManager::CurrentLevelIndex(), BrainLevelManager::CurrentLevelDescription());
            case GameSetting::CurrentLevelTypes::DetectiveLevel:
                return Show(DetectiveLevelManager::CurrentLevelIndex(), DetectiveLevelManager::CurrentLevelTitle());
        }
        throw std::out_of_range("the title knows no such level type");
    }

    void Show(int number, const std::string& words) {
        text->text = words;
        ShowDigits(std::to_string(number));
    }

    void ShowDigits(std::string_view digits) {
        // With three places, 42 puts 4 in the first and 2 in the second and hides the third. The
        // list needs as many places as the longest number has digits.
        for (const Ref<Image>& place : imgs) {
            place->Object()->SetActive(!digits.empty());
            if (digits.empty()) continue;
            // The character '7' less '0' is 7, the index of its picture. The number must not be
            // negative, as a minus sign is no valid index.
            place->sprite = Nums[digits.front() - '0'];
            place->SetNativeSize();
            digits.remove_prefix(1);
        }
    }
};
COMPONENT(InGameLevelDescriptionUiScript, FIELDS(goLevelTitile, IsSpecialUI, Nums, text, imgs),
          OPTIONAL_FIELDS(goLevelTitile_Extra));

/// Moves its object onto the level's number, for a puzzle that makes the number a part of itself.
class RefreshTitlePos : public Component {
private:
    void OnStart() override {
        Object()->SetPosition(InGameLevelDescriptionUiScript::current->goLevelTitile->Position());
    }
};
COMPONENT(RefreshTitlePos);

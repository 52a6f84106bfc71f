// Touch triggers that put the wrong mark on the screen themselves.

#include "engine/engine.h"
#include "gameflow/progress/brain_level_manager.h"
#include "levelframework/nodes/node_controller.h"
#include "levelframework/results/level_finish_action.h"

namespace {

/// Wants all of its buttons clicked together. A click that is left alone is a wrong move.
class MultiTouchCheck : public Component {
public:
    List<Ref<Button>> Buttons;
    Ref<NodeController_Ex> Success, Failed;

private:
    static constexpr float kTogetherSeconds = 0.05f;

    void OnStart() override {
        for (const Ref<Button>& button : Buttons) {
            button->onClick.Subscribe(this, [this, button] {
                ++TouchCount;
                timers::AfterRealTime(this, kTogetherSeconds, [this, button] { Judge(button); });
            });
        }
    }

    void Judge(Ref<Button> button) {
        if (TouchCount >= Buttons.Count()) {
            Success->CheckCompletion();
            TouchCount = 0;
        } else if (TouchCount > 0) {
            --TouchCount;
            BrainLevelManager::LevelWrong(button->Object()->Position());
            Failed->CheckCompletion();
        }
    }

    int TouchCount = 0;
};
COMPONENT(MultiTouchCheck, FIELDS(Buttons, Success, Failed));

/// Reports a wrong move at the very spot that was pressed.
class Level066_ClickError : public Component {
public:
    Ref<LevelFinishAction> failAction;
    Ref<SceneObject> ErrorPoint;

    void ShowError() {
        const std::optional<Vec3> spot = Object()->ScreenToWorld(input::PointerPosition());
        if (!spot) return;
        ErrorPoint->SetPosition(*spot);
        failAction->OnComplete();
    }

private:
    void OnCreate() override { failAction->PosTr = ErrorPoint; }
};
COMPONENT(Level066_ClickError, FIELDS(failAction, ErrorPoint), OPERATIONS(ShowError));

}  // namespace

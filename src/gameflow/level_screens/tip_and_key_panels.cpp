#include "foundation/events/event_message.h"
#include "foundation/startup/init_dispatcher.h"
#include "gameflow/progress/brain_level_manager.h"
#include "levelframework/activation/activation.h"

namespace {

/// The tip on show, which a fresh start of its level, as a level makes by itself after a loss, places anew.
struct TipOnShow {
    Ref<Tracked> level;
    std::string text;
};

}  // namespace

/// Shows a tip when one is published. A tip paid for is not lost to a fresh start of its level: it shows again.
class BrainLevelTipPanelScript : public Component, public IMonoInitHandler {
public:
    Ref<Label> tipText;

    void Init() override {
        EventMessage::Subscribe(this, EventMessage::EventType::ShowLevelTip, [this](const EventMessage& tip) {
            Show({tip.sender, tip.passingString});
        });
        const TipOnShow shown = std::exchange(PerRun<TipOnShow>(), {});
        if (shown.level && shown.level.Get() == BrainLevelManager::currentLevel().Get()) Show(shown);
    }

private:
    void Show(const TipOnShow& tip) {
        PerRun<TipOnShow>() = tip;
        tipText->text = tip.text;
        Object()->SetActive(true);
    }
    /// Closed by the player, rather than going with its scene.
    void OnDisable() override {
        if (!Object()->IsAwaitingDestruction()) PerRun<TipOnShow>() = {};
    }
};
COMPONENT(BrainLevelTipPanelScript, FIELDS(tipText));

/// Pops up with the number of keys that have just been gained.
class KeyPanelScript : public Component, public IMonoInitHandler {
public:
    Ref<Label> countText;

    void Init() override {
        anim = Object()->Require<ActivationAnimationControllerBase>();
        EventMessage::Subscribe(this, EventMessage::EventType::GetKey, [this](const EventMessage& gain) {
            countText->text = Format("X {}", gain.passingInt);
            anim->SetActive(true).Start();
        });
    }

private:
    Ref<ActivationAnimationControllerBase> anim;
};
COMPONENT(KeyPanelScript, FIELDS(countText));

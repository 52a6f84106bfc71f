#include "foundation/events/event_message.h"
#include "foundation/startup/init_dispatcher.h"
#include "levelframework/activation/activation.h"

/// Shows a tip when one is published.
class BrainLevelTipPanelScript : public Component, public IMonoInitHandler {
public:
    Ref<Label> tipText;

    void Init() override {
        EventMessage::Subscribe(this, EventMessage::EventType::ShowLevelTip, [this](const EventMessage& tip) {
            tipText->text = tip.passingString;
            Object()->SetActive(true);
        });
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

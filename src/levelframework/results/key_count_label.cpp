#include "gameflow/progress/stats_manager.h"

/// Keeps a label showing how many keys the player has.
class Lv55_Elephant : public Component {
public:
    Ref<Label> KeyCountText;

private:
    void OnCreate() override {
        timers::WatchValue(this, &StatsManager::KeyCount,
                           [this](int keys) { KeyCountText->SetText(Format("X{}", keys)); });
    }
};
COMPONENT(Lv55_Elephant, FIELDS(KeyCountText));

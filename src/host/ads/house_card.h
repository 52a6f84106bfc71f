#pragma once

#include "engine/engine.h"

/// A full-screen house ad. It runs on real time, since the game stands still beneath it.
class HouseCard : public Component {
public:
    float seconds = 3;
    Ref<Image> progress;
    Ref<Label> countdown;
    /// They sway while it runs.
    List<Ref<SceneObject>> dancers;

    /// Once: true when it has run its time, false when the player closed it before.
    Event<bool> ended;

    void Close() { End(false); }

private:
    void OnCreate() override;
    void Advance();
    void End(bool watchedToEnd);

    float elapsed_ = 0;
    Subscription running_;
};

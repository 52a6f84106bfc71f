#pragma once

#include "playtest/walkthrough.h"

class Window;

namespace playtest {

/// Plays one level's walkthrough.
class Solver : public LevelPlayer, public Tracked {
public:
    /// `shots` is the start of each picture's path; there are none without a window.
    explicit Solver(std::string name, Window* window = nullptr, std::string shots = {})
        : name_(std::move(name)), window_(window), shots_(std::move(shots)) {}

    /// Enters the level, and watches it.
    void Enter();
    /// Starts listening for the results of the level, which is placed.
    void Watch();
    /// Throws unless the level's manager announces it cleared.
    void Solve();
    void SaveShot(std::string_view moment) override;

protected:
    void AfterFrame() override;

private:
    std::string name_;
    Window* window_;
    std::string shots_;
    Ref<SceneObject> root_;
    bool entered_ = false;
};

/// In a window loads take real time, so frames must not race ahead of them.
class PacedPlayer : public Player {
    void AfterFrame() override;
};

}  // namespace playtest

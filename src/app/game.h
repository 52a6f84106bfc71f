#pragma once

#include <string>

#include "engine/core/run.h"

struct GameOptions {
    /// The shipped content folder is searched after those given here.
    RunOptions run;
    /// Where the save and the analytics go; the user's own folders when empty.
    std::string storageFolder;
    /// Such as "zh_CN" or "zh_TW"; the system's when empty.
    std::string locale;
};

/// The whole game, wired up and started. Destroying it quits; another can then start on the same save.
class Game {
public:
    explicit Game(GameOptions options);

    Run& GetRun() { return run_; }

private:
    Run run_;
};

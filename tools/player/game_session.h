#pragma once

#include <memory>

#include "app/game.h"
#include "player/scratch_folder.h"

/// The whole game on a throw-away save, started at once. It can quit and start again on that save, with the
/// calendar going on from where it stopped.
class GameSession {
public:
    /// In simplified Chinese unless the options say otherwise.
    explicit GameSession(GameOptions options = {});

    void Quit();
    /// Quits if it still runs, stays closed for `closedFor`, and starts again.
    void Restart(std::chrono::milliseconds closedFor = {});
    const std::string& StorageFolder() const { return options_.storageFolder; }

private:
    ScratchFolder storage_;
    GameOptions options_;
    std::unique_ptr<Game> game_;
};

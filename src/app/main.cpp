/*
 * Opens the window, builds the game inside the window's callback with a random seed, plays it and
 * returns the run's exit status; a standard exception on the way is logged and becomes status 1.
 */
#include <memory>
#include <random>

#include "app/game.h"
#include "engine/core/logs.h"
#include "engine/window/window.h"

int main() try {
    std::unique_ptr<Game> game;
    Window window = Window::Open("弯弯绕", [&]() -> Run& {
        game = std::make_unique<Game>(GameOptions{.run = {.seed = std::random_device()(), .windowed = true}});
        return game->GetRun();
    });
    window.Play(game->GetRun());
    // Read before the reset below, which destroys the run.
    const int status = game->GetRun().ExitStatus();
    game.reset();  // the run ends before its window closes
    return status;
} catch (const std::exception& error) {
    logs::Error("{}", error.what());
    return 1;
}

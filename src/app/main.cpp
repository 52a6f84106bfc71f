#include <random>

#include "app/game.h"
#include "engine/core/logs.h"
#include "engine/window/window.h"

int main() try {
    Window window = Window::Open("弯弯绕");
    Game game({.run = {.seed = std::random_device()(), .windowed = true}});
    window.Play(game.GetRun());
    return 0;
} catch (const std::exception& error) {
    logs::Error("{}", error.what());
    return 1;
}

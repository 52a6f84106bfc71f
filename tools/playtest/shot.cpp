/*
 * Places a template over a running game and saves what the offscreen window shows. An error that
 * is only logged still lets the picture be written, but makes the command fail.
 */
#include <iostream>

#include "engine/engine.h"
#include "engine/window/window.h"
#include "player/game_session.h"
#include "player/player.h"
#include "playtest/commands.h"
#include "playtest/levels.h"

bool playtest::Shot(const GameOptions& options, const std::string& key, const std::string& pngPath) {
    constexpr int kAboveTheGame = 900;
    Window window = Window::Offscreen();
    logs::Capture log(logs::Level::Error);
    List<std::string> problems;
    try {
        const GameSession session(options);
        Player player;
        player.Wait(1);

        const Ref<SceneObject> stage = SceneObject::Create("Stage");
        // The high order and the paper background keep the game's own screen out of the picture.
        stage->AddComponent<Canvas>()->sortingOrder = kAboveTheGame;
        stage->AddComponent<Image>()->color = palette::kPaper;
        Instantiate(Template::Load(key), stage)->SetActive(true);
        // Gives the template a second to settle; the picture must then be taken while the session
        // lives.
        player.Wait(1);
        window.SaveScreenshot(pngPath);
    } catch (const std::exception& error) {
        AddProblems(problems, log, &error);
    }
    AddProblems(problems, log);
    for (const std::string& problem : problems) std::cout << Format("{}: {}\n", key, problem);
    return problems.empty();
}

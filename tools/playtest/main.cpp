#include <CLI/CLI.hpp>

#include "engine/core/logs.h"
#include "playtest/commands.h"

int main(int argc, char** argv) try {
    CLI::App app("The level maker's tool. It plays on a throw-away save.");
    app.require_subcommand(1);
    GameOptions options;
    std::string name, path;
    bool wentWell = false;
    const auto command = [&](const char* word, const char* help, const std::function<bool()>& run) {
        return app.add_subcommand(word, help)->fallthrough()->callback([&wentWell, run] { wentWell = run(); });
    };
    app.add_option("--seed", options.run.seed, "The seed of the random numbers");
    app.add_option("--locale", options.locale, "zh_CN (the default) or zh_TW");

    command("check", "Loads and validates all content", playtest::Check);

    CLI::App* const shot =
        command("shot", "Saves a picture of a template", [&] { return playtest::Shot(options, name, path); });
    shot->add_option("KEY", name, "Such as screens/home")->required();
    shot->add_option("PNG", path)->required();

    CLI11_PARSE(app, argc, argv);
    return wentWell ? 0 : 1;
} catch (const std::exception& error) {
    logs::Error("{}", error.what());
    return 1;
}

#include <CLI/CLI.hpp>

#include "engine/core/logs.h"
#include "playtest/commands.h"
#include "playtest/levels.h"

int main(int argc, char** argv) try {
    CLI::App app("The level maker's tool. It plays on a throw-away save unless given one.");
    app.require_subcommand(1);
    GameOptions options;
    std::string name, path;
    std::vector<std::string> names;
    int passes = 1, frames = 0;
    bool wentWell = false;
    const auto command = [&](const char* word, const char* help, const std::function<bool()>& run) {
        return app.add_subcommand(word, help)->fallthrough()->callback([&wentWell, run] { wentWell = run(); });
    };
    app.add_option("--seed", options.run.seed, "The seed of the random numbers");
    app.add_option("--locale", options.locale, "zh_CN (the default) or zh_TW");
    app.add_option("--save", options.storageFolder,
                   "Plays on the save in this folder, and keeps it, in place of a throw-away one");

    command("check", "Loads and validates all content", playtest::Check);

    command("list", "Prints each level's and case's name", [] {
        for (const std::string& level : playtest::LevelNames()) std::cout << level << '\n';
        return true;
    });
    command("open", "Plays a level or case in a window", [&] { return playtest::Open(options, name); })
        ->add_option("NAME", name)
        ->required();

    CLI::App* const solve =
        command("solve", "Runs walkthroughs", [&] { return playtest::Solve(options, names, path, passes); });
    solve->add_option("--shots", path, "The folder for pictures of each start and win");
    solve->add_option("--passes", passes, "Plays them all so many times, and prints the memory in use after each")
        ->check(CLI::PositiveNumber);
    solve->add_option("NAME", names, "All by default");

    CLI::App* const monkey =
        command("monkey", "Plays at random", [&] { return playtest::Monkey(options, frames, names); });
    monkey->add_option("--frames", frames)->required()->check(CLI::PositiveNumber);
    monkey->add_option("NAME", names, "The levels to play in; the whole game from its start by default");

    command("campaign", "Plays the whole game from a new save", [&] { return playtest::Campaign(options); });
    command("bench", "Prints timings", playtest::Bench);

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

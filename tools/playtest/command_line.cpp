/*
 * Turns the command line into one call of a playtest command and its result into an exit status.
 * The options and arguments are bound to local variables, which parsing fills; the callback of the
 * chosen command then runs inside `parse`, reads them and leaves its verdict in `wentWell`.
 * Commands are declared before parsing, and their callbacks hold references to those variables, so
 * the variables must outlive the parse.
 */
#include <CLI/CLI.hpp>

#include "engine/core/logs.h"
#include "playtest/commands.h"
#include "playtest/levels.h"

namespace {

/// Refuses a whole number below `least`, saying so as a person would.
CLI::Validator AtLeast(int least) {
    // CLI11 takes an empty string as approval and any other text as the reason for refusal. With a
    // least of 1, "0" gives "0 is too few: it takes at least 1".
    return CLI::Validator(
        [least](const std::string& value) -> std::string {
            int number = 0;
            // What is no number at all is for the conversion to refuse.
            if (!CLI::detail::lexical_cast(value, number) || number >= least) return {};
            return Format("{} is too few: it takes at least {}", value, least);
        },
        Format("at least {}", least));
}

/// The command line named no command, but a word that is none.
int NoSuchCommand(const CLI::App& app, const std::string& word) {
    std::cerr << Format("{} is no command of playtest. The commands are:\n", word);
    // The filter that accepts everything matters: without one, CLI11 returns just the commands
    // that were parsed, and here there are none.
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; }))
        std::cerr << Format("  {:<10}{}\n", command->get_name(), command->get_description());
    return static_cast<int>(CLI::ExitCodes::ExtrasError);
}

}  // namespace

int playtest::RunCommandLine(int argc, const char* const* argv) try {
    CLI::App app("The level maker's tool. It plays on a throw-away save unless given one.", "playtest");
    app.require_subcommand(1);
    GameOptions options;
    // Shared between commands, such as `name` by open and shot; they cannot clash, since exactly
    // one command is required.
    std::string name, path;
    std::vector<std::string> names;
    int passes = 1, frames = 0;
    bool wentWell = false;
    const auto command = [&](const char* word, const char* help, const std::function<bool()>& run) {
        // `run` is copied because the callback outlives this call, while `wentWell` is still there
        // when it fires. The fallthrough lets the general options stand after the command too, as
        // in `solve --seed 7`.
        return app.add_subcommand(word, help)->fallthrough()->callback([&wentWell, run] { wentWell = run(); });
    };
    app.add_option("--seed", options.run.seed, "The seed of the random numbers");
    app.add_option("--locale", options.locale, "zh_CN (the default) or zh_TW");
    app.add_option("--save", options.storageFolder,
                   "Plays on the save in this folder, and keeps it, in place of a throw-away one");

    command("check", "Loads and validates all content", [] { return playtest::Check(); });

    command("list", "Prints each level's and case's name", [] {
        for (const std::string& level : playtest::LevelNames()) std::cout << level << '\n';
        return true;
    });
    command("open", "Plays a level or case in a window", [&] { return playtest::Open(options, name); })
        ->add_option("NAME", name, "Such as baby_photo")
        ->required();

    CLI::App* const solve =
        command("solve", "Runs walkthroughs", [&] { return playtest::Solve(options, names, path, passes); });
    solve->add_option("--shots", path, "The folder for pictures of each start and win");
    solve->add_option("--passes", passes, "Plays them all so many times, and prints the memory in use after each")
        ->check(AtLeast(1));
    solve->add_option("NAME", names, "All by default");

    CLI::App* const monkey =
        command("monkey", "Plays at random", [&] { return playtest::Monkey(options, frames, names); });
    monkey->add_option("--frames", frames, "How many frames to play, shared among the levels")
        ->required()
        ->check(AtLeast(1));
    monkey->add_option("NAME", names, "The levels to play in; the whole game from its start by default");

    command("campaign", "Plays the whole game from a new save", [&] { return playtest::Campaign(options); });
    command("bench", "Prints timings", playtest::Bench);

    CLI::App* const shot =
        command("shot", "Saves a picture of a template", [&] { return playtest::Shot(options, name, path); });
    shot->add_option("KEY", name, "Such as screens/home/home or levels/baby_photo")->required();
    shot->add_option("PNG", path, "The file to write")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // With no command recognised, the first leftover word is taken for a mistyped one. Other
        // cases go to CLI11, which also reports a request for help this way and gives it a status
        // of success.
        if (app.get_subcommands().empty() && !app.remaining().empty()) return NoSuchCommand(app, app.remaining()[0]);
        return app.exit(error);
    }
    return wentWell ? 0 : 1;
} catch (const std::exception& error) {
    // Reached by what a command throws, since commands run inside `parse` and the inner handler
    // takes parse errors alone.
    logs::Error("{}", error.what());
    return 1;
}

/*
 * Runs walkthroughs without a player at the screen, or opens one level for a person to play. Both
 * gather thrown and logged errors around a session and ask the log once more after the session has
 * closed, which is why the log is created first.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/window/window.h"
#include "player/game_session.h"
#include "playtest/commands.h"
#include "playtest/levels.h"
#include "playtest/solver.h"

namespace {

// The second number in statm is the count of resident pages: 25600 pages of 4096 bytes make 100
// MB. If the file cannot be read, the result is 0.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace

bool playtest::Solve(const GameOptions& options, List<std::string> names, const std::string& shotFolder, int passes) {
    // LevelNames starts a run of its own, so this has to come before the first session.
    if (names.empty()) names = LevelNames();
    // Stays empty when no pictures are wanted; the solver then gets a null window and saves none.
    std::optional<Window> window;
    if (!shotFolder.empty()) {
        std::filesystem::create_directories(shotFolder);
        window.emplace(Window::Offscreen());
    }
    int failures = 0;
    for (int pass = 1; pass <= passes; ++pass) {
        for (const std::string& name : names) {
            logs::Capture log(logs::Level::Error);
            List<std::string> problems;
            {
                // Each level in each pass gets a new session, so a failed one does not stop the
                // next.
                const GameSession session(options);
                Solver solver(name, window ? &*window : nullptr, shotFolder + "/" + name);
                try {
                    solver.Enter();
                    solver.Solve();
                } catch (const std::exception& error) {
                    AddProblems(problems, log, &error, Format("at {:.1f} s: ", clocks::RealTime()));
                    try {
                        // Taken inside the block, while the session still shows the screen that it
                        // failed on. If this fails too, it is one more problem and the first is
                        // kept.
                        solver.SaveShot("failed");
                    } catch (const std::exception& unsaved) {
                        problems.push_back(unsaved.what());
                    }
                }
            }
            AddProblems(problems, log);
            for (const std::string& problem : problems)
                std::cout << Format("{} (seed {}): {}\n", name, options.run.seed, problem);
            failures += !problems.empty();
        }
        if (passes > 1) std::cout << Format("after pass {}: {:.1f} MB resident\n", pass, ResidentMegabytes());
    }
    // Counts plays, not problems: 3 levels in 2 passes with one bad play give 5 passed, 1 failed.
    std::cout << Format("walkthroughs: {} passed, {} failed\n", names.Count() * passes - failures, failures);
    return failures == 0;
}

bool playtest::Open(GameOptions options, const std::string& name) {
    Window window = Window::Open("弯弯绕 · " + name);
    options.run.windowed = true;
    logs::Capture log(logs::Level::Error);
    List<std::string> problems;
    try {
        const GameSession session(options);
        PacedPlayer player;
        // The paced player only gets the level placed; from then on the window runs the game.
        EnterLevel(player, name);
        window.Play(Run::Current());
    } catch (const std::exception& error) {
        AddProblems(problems, log, &error);
    }
    AddProblems(problems, log);
    for (const std::string& problem : problems) std::cout << Format("{}: {}\n", name, problem);
    return problems.empty();
}

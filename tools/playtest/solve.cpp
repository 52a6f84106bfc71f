#include <filesystem>
#include <iostream>
#include <thread>

#include "engine/window/window.h"
#include "foundation/events/event_message.h"
#include "player/game_session.h"
#include "playtest/commands.h"
#include "playtest/levels.h"
#include "playtest/walkthrough.h"

namespace {

/// Plays one walkthrough in the running game.
class Solver : public LevelPlayer, public Tracked {
public:
    /// `shots` is the start of each picture's path; there are none without a window.
    Solver(std::string name, Window* window, std::string shots)
        : name_(std::move(name)), window_(window), shots_(std::move(shots)) {}

    void Solve() {
        const Walkthrough walkthrough = FindWalkthrough(name_);
        playtest::EnterLevel(*this, name_);
        root_ = playtest::LevelRoot(name_);
        entered_ = true;
        broker::Subscribe<EventMessage>(this, [this](const EventMessage& message) {
            using enum EventMessage::EventType;
            if (message.type == BrainLevelError) ++wrongMarks_;
            if (message.type == BrainLevelClear || message.type == DetectiveLevelClear) cleared_ = true;
        });
        Wait(kGlanceSeconds);
        SaveShot("start");
        if (!walkthrough) throw PlayError("it has no walkthrough");
        walkthrough(*this);
        Expect(cleared_, "the walkthrough to clear the level");
        Wait(kGlanceSeconds);
        SaveShot("win");
        Wait(kAftermathSeconds);
    }

    void SaveShot(std::string_view moment) override {
        if (window_) window_->SaveScreenshot(Format("{}-{}.png", shots_, moment));
    }

private:
    /// A person looks before acting; the mark is on show this long after a win, and the panel not yet.
    static constexpr float kGlanceSeconds = 0.6f;
    /// Long enough for whatever follows a win to show its errors.
    static constexpr float kAftermathSeconds = 2;

    void AfterFrame() override {
        if (entered_ && !root_ && (root_ = playtest::LevelRoot(name_))) ++restarts_;
    }

    std::string name_;
    Window* window_;
    std::string shots_;
    Ref<SceneObject> root_;
    bool entered_ = false;
};

/// In a window loads take real time, so frames must not race ahead of them.
class PacedPlayer : public Player {
    void AfterFrame() override { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }
};

}  // namespace

bool playtest::Solve(const GameOptions& options, List<std::string> names, const std::string& shotFolder) {
    if (names.empty()) names = LevelNames();
    std::optional<Window> window;
    if (!shotFolder.empty()) {
        std::filesystem::create_directories(shotFolder);
        window.emplace(Window::Offscreen());
    }
    int failures = 0;
    for (const std::string& name : names) {
        logs::Capture log(logs::Level::Error);
        List<std::string> problems;
        {
            const GameSession session(options);
            Solver solver(name, window ? &*window : nullptr, shotFolder + "/" + name);
            try {
                solver.Solve();
            } catch (const std::exception& error) {
                problems.push_back(Format("at {:.1f} s: {}", clocks::RealTime(), error.what()));
                solver.SaveShot("failed");
            }
        }
        for (const std::string& error : log.TakeErrors()) {
            if (!problems.Contains(error)) problems.push_back(error);
        }
        for (const std::string& problem : problems)
            std::cout << Format("{} (seed {}): {}\n", name, options.run.seed, problem);
        failures += !problems.empty();
    }
    std::cout << Format("walkthroughs: {} passed, {} failed\n", names.Count() - failures, failures);
    return failures == 0;
}

bool playtest::Open(GameOptions options, const std::string& name) {
    Window window = Window::Open("弯弯绕 · " + name);
    options.run.windowed = true;
    logs::Capture log(logs::Level::Error);
    const GameSession session(options);
    PacedPlayer player;
    EnterLevel(player, name);
    window.Play(Run::Current());
    RequireNoErrors(log);
    return true;
}

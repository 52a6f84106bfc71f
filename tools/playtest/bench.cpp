/*
 * Measures the processor time of typical work and prints it in milliseconds. The smaller benches
 * build a stage or a session and hand closures to a sampler that prints the median. The level
 * benches drive real levels instead: one solves them and lists the costliest by their slow frames,
 * the other skips from level to level and keeps the longest frame. Runs and sessions are locals,
 * so each is gone before the next bench starts. No figure is held against a limit.
 */
#include <iostream>
#include <thread>

#include "engine/drawing/painter.h"
#include "engine/window/window.h"
#include "foundation/save/save_handler.h"
#include "foundation/startup/entity_systems.h"
#include "foundation/streaming/scene_management.h"
#include "gameflow/progress/brain_level_manager.h"
#include "player/game_session.h"
#include "playtest/commands.h"
#include "playtest/levels.h"
#include "playtest/solver.h"

namespace {

constexpr int kSamples = 300;

/// The processor time of this thread so far, which other programs on the machine do not add to.
double WorkedMilliseconds() {
    timespec worked{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &worked);
    return static_cast<double>(worked.tv_sec) * 1e3 + static_cast<double>(worked.tv_nsec) / 1e6;
}

double Milliseconds(const Action& work) {
    const double start = WorkedMilliseconds();
    work();
    return WorkedMilliseconds() - start;
}

void Print(double milliseconds, std::string_view what) { std::cout << Format("{:8.3f} ms  {}\n", milliseconds, what); }

/// The median of `kSamples` runs of `work`, with `between` outside the clock.
void Report(
    std::string_view what, const Action& work, const Action& between = [] {}) {
    List<double> times;
    // `between` sits in the loop's step, so it runs after each sample, the last included, and can
    // undo what the sample did. Of the 300 sorted times, the one at index 150 is printed.
    for (int i = 0; i < kSamples; ++i, between()) times.push_back(Milliseconds(work));
    std::ranges::sort(times);
    Print(times[kSamples / 2], what);
}

/// A run without the game, and a canvas in it.
struct Stage {
    Run run{{.contentFolders = {content::FindShippedFolder()}}};
    Ref<SceneObject> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>()->Object();

    /// A template of `count` objects, each described by `object` with its own name and place.
    static Template Crowd(int count, std::string_view object) {
        std::string yaml = "children:\n";
        // Ten columns 60 apart and rows 55 apart: object 57 gets column 7 and row 5, so it stands
        // at (150, -225). After 200 objects the rows start over at -500.
        for (int i = 0; i < count; ++i)
            yaml +=
                Format("  - {{name: N{}, at: [{}, {}], {}}}\n", i, i % 10 * 60 - 270, i / 10 % 20 * 55 - 500, object);
        return Template::Build(ContentNode::Parse(yaml, "bench"), "Crowd");
    }
};

void BenchObjects() {
    Stage stage;
    // The 199 children and their root make 200 objects.
    const Template crowd = Stage::Crowd(199, "image: props/apple, with: [Button: {onClick: N0.SetActive(true)}]");
    Ref<SceneObject> copy;
    Report(
        "instantiating a template of 200 objects", [&] { copy = Instantiate(crowd, stage.canvas); },
        [&] { copy->Destroy(), stage.run.Frame(); });

    for (int i = 0; i < 5; ++i) Instantiate(crowd, stage.canvas);
    const List<Ref<SceneObject>> objects = stage.canvas->Subtree();
    // The picks run from index 3 to 998, so the list needs at least 999 entries; the five copies
    // alone bring 1,000.
    for (int i = 0; i < 200; ++i)
        tween::LocalY(objects[i * 5 + 3], 30, 1).Relative().Loops(Tween::kForever, LoopType::Yoyo);
    DrawList list;
    Report("a frame of 1,000 objects and 200 tweens, with its draw list", [&] { stage.run.Frame(), list.Build(); });
}

void BenchPhysics() {
    Stage stage;
    const auto step = [&] { stage.run.Frame(clocks::kFixedStep); };
    Report("a frame of an empty scene, with its physics step", step);
    const Template crowd = Stage::Crowd(100,
                                        "size: 40, with: [CircleCollider2D: {bounciness: 1}, BoxCollider2D: "
                                        "{isTrigger: true, size: 70}, Rigidbody2D: {gravityScale: 0}]");
    const auto bodies = Instantiate(crowd, stage.canvas)->GetComponentsInChildren<Rigidbody2D>();
    // Off the clock, each body is pushed towards the origin in proportion to its distance, with
    // some chance added: at (100, 0) the force is within 9 of (-100, 0) on each axis. This keeps
    // the bodies moving and close together.
    Report("a physics step of 100 moving bodies with triggers", step, [&] {
        for (const Ref<Rigidbody2D>& body : bodies)
            body->AddForce(Vec2(rng::Float(-9, 9), rng::Float(-9, 9)) - Vec2(body->Object()->Position()));
    });
}

void BenchEntities() {
    Stage stage;
    StartEntitySystems();
    for (int i = 0; i < 250; ++i) {
        const auto asset = records::Make<AddressableAsset_Prefab>(Format("bench/asset{}", i));
        const auto scene = records::Make<SceneInfo>(Format("bench/scene{}", i));
        scene->childAssets = {asset};
        asset->InitEntity(EntityManager::Default());
        scene->InitEntity(EntityManager::Default());
    }
    const auto current = records::Make<SceneInfo>("bench/current");
    current->InitEntity(EntityManager::Default());
    SceneManagementSystem::EnterScene(current);
    Player().Wait(1);
    Report("an idle frame of the entity systems with 500 records", [&] { stage.run.Frame(); });
}

void BenchSave() {
    const GameSession session;
    for (int i = 0; i < 200; ++i) SaveHandler::SetSystemData(Format("bench{}", i), i, true);
    // One sample is all 200 reads, so the figure is not the cost of a single one.
    Report("reading 200 saved values", [] {
        for (int i = 0; i < 200; ++i) SaveHandler::GetSystemData(Format("bench{}", i), 0);
    });
}

/// Plays a walkthrough with the clock on each frame, its draw list and the walkthrough's own looking included.
class TimedSolver : public playtest::Solver {
public:
    using Solver::Solver;
    List<double> times;

private:
    void AfterFrame() override {
        Solver::AfterFrame();
        list_.Build();
        const double now = WorkedMilliseconds();
        // A sample reaches from the previous call to this one, so it holds whatever the thread did
        // in between.
        times.push_back(now - std::exchange(last_, now));
    }

    DrawList list_;
    double last_ = 0;
};

void BenchLevels() {
    List<std::pair<double, std::string>> levels;
    for (const std::string& name : playtest::LevelNames()) {
        const GameSession session;
        TimedSolver solver(name);
        solver.Enter();
        // Drops the samples of entering, among them the very first, which was taken against a
        // `last_` of 0 and so held all the thread's time until then.
        solver.times.clear();
        solver.Solve();
        std::ranges::sort(solver.times);
        // With 1,000 sorted frames this is index 990, leaving nine above it, so a single hitch
        // does not decide a level's rank.
        levels.emplace_back(solver.times[solver.times.Count() * 99 / 100], name);
    }
    std::ranges::sort(levels, std::greater());
    for (int i = 0; i < std::min(levels.Count(), 5); ++i) {
        Print(levels[i].first, Format("the 99th percentile of a frame in {}, no. {} of {} by cost", levels[i].second,
                                      i + 1, levels.size()));
    }
}

/// Goes through the brain levels as the next button does, with the pictures rasterised and drawn.
void BenchLevelChanges() {
    constexpr int kFramesAfter = 30;
    const std::string anyLevel = playtest::LevelNames()[0];
    Window window = Window::Offscreen();
    // As in a window, loads take their own time instead of holding up the frame.
    const GameSession session({.run = {.windowed = true}});
    playtest::PacedPlayer player;
    playtest::EnterLevel(player, anyLevel);
    BrainLevelManager::EnterLevelSelectionScene();
    player.Wait(1);
    BrainLevelManager::EnterLevel(BrainLevelManager::Levels()[0]);
    double longest = 0;
    int latest = 0;
    for (player.Wait(1), window.Prepare(); BrainLevelManager::currentLevel()->NextLevel;) {
        double entering = Milliseconds(BrainLevelManager::SkipLevel);
        for (int frame = 1; frame <= kFramesAfter; ++frame) {
            // Looked at before the frame runs: if the level is missing in rounds 1 to 3 and there
            // in round 4, three frames have passed and `latest` is 3.
            if (!BrainLevelManager::IsLevelPlaced()) latest = std::max(latest, frame);
            // Skipping counts towards the first frame only, as the exchange leaves 0 behind: a
            // skip of 6 ms and frames of 9 and 7 ms count as 15 and 7.
            longest = std::max(
                longest, std::exchange(entering, 0) + Milliseconds([&] { Run::Current().Frame(), window.Prepare(); }));
            // Gives loads real time to get on; the sleep lies outside the measured work.
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
    }
    Print(longest,
          Format("the longest frame of any level change, up to the drawing; the level shows within {} frames", latest));
}

}  // namespace

bool playtest::Bench() {
    BenchObjects();
    BenchPhysics();
    BenchEntities();
    BenchSave();
    BenchLevels();
    BenchLevelChanges();
    return true;
}

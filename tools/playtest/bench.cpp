#include <iostream>

#include "engine/drawing/painter.h"
#include "foundation/save/save_handler.h"
#include "foundation/startup/entity_systems.h"
#include "foundation/streaming/scene_management.h"
#include "gameflow/progress/brain_level_manager.h"
#include "player/game_session.h"
#include "playtest/commands.h"
#include "playtest/levels.h"

namespace {

constexpr int kSamples = 300;

double Milliseconds(const Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The median of `kSamples` runs of `work`, with `between` outside the clock.
void Report(
    std::string_view what, const Action& work, const Action& between = [] {}) {
    List<double> times;
    for (int i = 0; i < kSamples; ++i, between()) times.push_back(Milliseconds(work));
    std::ranges::sort(times);
    std::cout << Format("{:8.3f} ms  {}\n", times[kSamples / 2], what);
}

/// A run without the game, and a canvas in it.
struct Stage {
    Run run{{.contentFolders = {content::FindShippedFolder()}}};
    Ref<SceneObject> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>()->Object();

    /// A template of `count` objects, each described by `object` with its own name and place.
    static Template Crowd(int count, std::string_view object) {
        std::string yaml = "children:\n";
        for (int i = 0; i < count; ++i)
            yaml +=
                Format("  - {{name: N{}, at: [{}, {}], {}}}\n", i, i % 10 * 60 - 270, i / 10 % 20 * 55 - 500, object);
        return Template::Build(ContentNode::Parse(yaml, "bench"), "Crowd");
    }
};

void BenchObjects() {
    Stage stage;
    const Template crowd = Stage::Crowd(199, "image: props/apple, with: [Button: {onClick: N0.SetActive(true)}]");
    Ref<SceneObject> copy;
    Report(
        "instantiating a template of 200 objects", [&] { copy = Instantiate(crowd, stage.canvas); },
        [&] { copy->Destroy(), stage.run.Frame(); });

    for (int i = 0; i < 5; ++i) Instantiate(crowd, stage.canvas);
    const List<Ref<SceneObject>> objects = stage.canvas->Subtree();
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
    Report("reading 200 saved values", [] {
        for (int i = 0; i < 200; ++i) SaveHandler::GetSystemData(Format("bench{}", i), 0);
    });
}

}  // namespace

bool playtest::Bench() {
    BenchObjects();
    BenchPhysics();
    BenchEntities();
    BenchSave();
    return true;
}

/*
 * Loads assets in the background through one queue per run. `Load` starts a parsing job and queues
 * its state; once a frame, `Advance` builds parsed files in order and then closes finished loads
 * from the front of the queue. The handle and the queue share the state, so a handle sees its
 * stage and result without being told, and dropping the handle does not take the load out of the
 * queue.
 */
#include "engine/content/assets.h"

#include <deque>
#include <set>

#include "engine/content/files.h"
#include "engine/content/records.h"
#include "engine/content/templates.h"
#include "engine/core/frame_steps.h"
#include "engine/core/logs.h"
#include "engine/core/run.h"
#include "engine/drawing/sprite.h"
#include "engine/time/threads.h"

/// A worker parses the file, the main thread builds it, and workers rasterise its pictures.
struct AssetHandle::State {
    // The order counts: `IsDone()` asks for `Done` or later, so a failed load is done as well.
    enum class Stage { Parsing, Rasterising, Done, Failed };

    std::string key;
    Stage stage = Stage::Parsing;
    List<Job> jobs;
    std::shared_ptr<ContentNode> file = std::make_shared<ContentNode>();
    Template built;
    Ref<Tracked> result;
};

struct AssetQueue {
    using State = AssetHandle::State;
    /// Building stops for the frame once it has taken this long.
    static constexpr auto kFrameBudget = std::chrono::milliseconds(5);

    std::deque<std::shared_ptr<State>> loads;
    std::set<std::string> reported;

    ~AssetQueue() {
        // Waits for the jobs still under way when the run ends. Each load has its own `try`, so a
        // failed one does not keep the others from being waited for.
        for (const auto& load : loads) {
            try {
                for (const Job& job : load->jobs) job.Wait();
            } catch (const std::exception&) {
                // Nobody is left who wants this asset.
            }
        }
    }

    void Advance() {
        if (loads.empty()) return;
        const bool patient = Run::Current().Options().windowed;
        const auto deadline = std::chrono::steady_clock::now() + kFrameBudget;
        const auto isReady = [&](const State& load) {
            // Without a window each load counts as ready, and the waits below block until its jobs
            // are done. The frame in which a load ends then does not depend on the speed of the
            // workers.
            return !patient || std::ranges::all_of(load.jobs, &Job::IsDone);
        };
        // Walks a copy, so that a load queued during a build cannot upset the loop; its turn comes
        // in a later frame.
        for (const auto& load : std::deque(loads)) {
            if (load->stage != State::Stage::Parsing) continue;
            // Stops and does not skip, so that a later file cannot overtake. The time is checked
            // between builds: one begun after 4 ms still runs to its end.
            if (!isReady(*load) || (patient && std::chrono::steady_clock::now() > deadline)) break;
            Build(*load);
        }
        for (; !loads.empty() && loads.front()->stage != State::Stage::Parsing && isReady(*loads.front());
             loads.pop_front()) {
            State& load = *loads.front();
            // A picture that fails does not fail the load, as the stage set next depends on the
            // result alone.
            for (const Job& job : load.jobs) Guarded([&] { job.Wait(); });
            load.stage = load.result ? State::Stage::Done : State::Stage::Failed;
        }
    }

    void Build(State& load) {
        // Set before anything can throw; a failed build would otherwise stay in `Parsing` and be
        // tried again every frame.
        load.stage = State::Stage::Rasterising;
        try {
            // Taken off the list before the wait, so that a parse error surfaces here and is not
            // met again when the load is closed.
            load.jobs.RemoveAt(0).Wait();
            if (load.file->Find("type")) {
                load.result = records::OfFile(load.key, *load.file);
            } else {
                load.built = Template::Build(*load.file, load.key);
                load.result = load.built.Root();
            }
            load.jobs = Picture::RasteriseNewOnes();
        } catch (const std::exception& error) {
            if (reported.insert(load.key).second) logs::Error("{}", error.what());
        }
        load.file.reset();
    }
};

void frame_steps::AdvanceLoads() { PerRun<AssetQueue>().Advance(); }

AssetHandle AssetHandle::Load(std::string key) {
    AssetHandle handle;
    handle.load_ = PerRun<AssetQueue>().loads.emplace_back(std::make_shared<State>());
    handle.load_->key = key;
    // The job shares ownership of the node it fills, so the node lives on even if the state goes
    // first.
    handle.load_->jobs.push_back(Job::Start([key, file = handle.load_->file] { *file = content::ParseKey(key); }));
    return handle;
}

bool AssetHandle::IsDone() const { return load_ && load_->stage >= State::Stage::Done; }
bool AssetHandle::HasFailed() const { return load_ && load_->stage == State::Stage::Failed; }
float AssetHandle::Progress() const {
    return IsDone() ? 1 : load_ && load_->stage == State::Stage::Rasterising ? 0.5f : 0;
}
Ref<Tracked> AssetHandle::Result() const { return IsDone() ? load_->result : nullptr; }

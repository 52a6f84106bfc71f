/*
 * Runs a frame's entity work in three stages: the systems' steps, one worker job for each system
 * that scheduled something, and the command buffers. The buffers wait for all jobs, because adding
 * a component can resize a pool that a job is using.
 */
#include "foundation/entities/world.h"

void CommandBuffer::Playback(EntityManager& manager) {
    for (const auto& command : std::exchange(commands_, {})) command(manager);
}

void EntitySystem::Schedule(const List<Entity>& entities, std::function<void(Entity)> work) {
    if (entities.empty()) return;
    // The list is copied, so a query that searches again cannot change it under the job.
    jobs_.push_back([entities, work = std::move(work)] { std::ranges::for_each(entities, work); });
}

World::World() {
    timers::EveryFrame(
        Owner::Run(), [] { Default().Update(); }, FramePhase::Systems);
}

void World::Update() {
    for (const auto& system : systems_) Guarded([&] { system->OnUpdate(); });

    List<Job> running;
    for (const auto& system : systems_) {
        if (system->jobs_.empty()) continue;
        running.push_back(Job::Start([jobs = std::exchange(system->jobs_, {})] {
            for (const Action& job : jobs) Guarded(job);
        }));
    }
    for (const Job& job : running) job.Wait();

    for (const auto& system : systems_) system->commands.Playback(manager_);
}

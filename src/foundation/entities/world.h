#pragma once

#include "foundation/entities/entity_manager.h"

/// Additions and removals of components, held back until the systems and their jobs have finished for the frame.
class CommandBuffer {
public:
    template <class T>
    void Add(Entity entity, T component = {}) {
        commands_.push_back([=](EntityManager& manager) {
            if (manager.Exists(entity)) manager.Add(entity, component);
        });
    }
    template <class T>
    void Remove(Entity entity) {
        commands_.push_back([=](EntityManager& manager) { manager.Remove<T>(entity); });
    }
    void Playback(EntityManager& manager);

private:
    List<std::function<void(EntityManager&)>> commands_;
};

/// Works on entities once a frame: first its step on the main thread, then the jobs that the step has scheduled.
/// One system's jobs run in order on a worker, beside those of the others, which must not write what they use.
class EntitySystem {
public:
    virtual ~EntitySystem() = default;

protected:
    virtual void OnUpdate() = 0;

    /// A job over `entities`. Without any, no worker is woken.
    void Schedule(const List<Entity>& entities, std::function<void(Entity)> work);
    /// A job over those of `entities` for which there is something to do.
    template <class HasWork>
    void ScheduleWhere(const List<Entity>& entities, HasWork hasWork, std::function<void(Entity)> work) {
        List<Entity> chosen;
        std::ranges::copy_if(entities, std::back_inserter(chosen), hasWork);
        Schedule(chosen, std::move(work));
    }
    /// A job that gives each of `entities` those of the components that it lacks, with their default values.
    template <class... T>
    void ScheduleCompletion(const List<Entity>& entities) {
        ScheduleWhere(
            entities, [this](Entity entity) { return !manager.Has<T...>(entity); },
            [this](Entity entity) { ((manager.Has<T>(entity) ? void() : commands.Add<T>(entity)), ...); });
    }

    EntityManager& manager = EntityManager::Default();
    CommandBuffer commands;

private:
    friend class World;
    List<Action> jobs_;
};

/// The run's systems, which it steps at the start of every frame in the order in which they were added.
class World {
public:
    World();
    static World& Default() { return PerRun<World>(); }

    void AddSystem(std::unique_ptr<EntitySystem> system) { systems_.push_back(std::move(system)); }
    /// The frame's initialisation phase: steps, jobs, command buffers.
    void Update();

private:
    EntityManager& manager_ = EntityManager::Default();
    List<std::unique_ptr<EntitySystem>> systems_;
};

#pragma once

#include <deque>

#include "engine/engine.h"
#include "foundation/entities/entity.h"

/// A component that stays on a destroyed entity until it is removed; the entity exists for as long as it does.
struct LastingComponent {};

/// Entities and their components, which are plain values; a buffer is a component that holds a list.
/// Jobs may read and change components, but they add and remove them only through a `CommandBuffer`.
class EntityManager {
public:
    /// The run's own.
    static EntityManager& Default() { return PerRun<EntityManager>(); }

    Entity CreateEntity();
    void DestroyEntity(Entity entity);
    bool Exists(Entity entity) const;

    /// Replaces the one it has. Throws when the entity does not exist.
    template <class T>
    void Add(Entity entity, T component = {}) {
        SetKinds(entity, KindsOf(entity) | Bit<T>());
        auto& pool = pools_[KindOf<T>()];
        if (!pool) pool = std::make_shared<Pool<T>>();
        if (std::ssize(PoolOf<T>()) <= entity.index) PoolOf<T>().resize(entity.index + 1);
        PoolOf<T>()[entity.index] = std::move(component);
        if constexpr (std::is_base_of_v<LastingComponent, T>) lastingKinds_ |= Bit<T>();
    }
    template <class T>
    void Remove(Entity entity) {
        if (Has<T>(entity)) SetKinds(entity, KindsOf(entity) & ~Bit<T>());
    }
    template <class... T>
    bool Has(Entity entity) const {
        const Kinds wanted = (Bit<T>() | ...);
        return (KindsOf(entity) & wanted) == wanted;
    }
    /// Null when it has none. Components never move.
    template <class T>
    T* Find(Entity entity) {
        return Has<T>(entity) ? &PoolOf<T>()[entity.index] : nullptr;
    }
    /// Throws when it has none.
    template <class T>
    T& Get(Entity entity) {
        T* component = Find<T>(entity);
        if (!component) throw std::logic_error(Format("the entity has no {}", TypeName(typeid(T))));
        return *component;
    }

private:
    friend class EntityQuery;

    /// One bit for each type of component.
    using Kinds = std::uint64_t;
    static constexpr int kMaxKinds = std::numeric_limits<Kinds>::digits;
    /// By entity index.
    template <class T>
    using Pool = std::deque<T>;

    struct Slot {
        int version = 1;
        Kinds kinds = 0;
        bool destroyed = false;
    };

    static int NewKind();
    template <class T>
    static int KindOf() {
        static const int kind = NewKind();
        return kind;
    }
    template <class T>
    static Kinds Bit() {
        return Kinds{1} << KindOf<T>();
    }
    template <class T>
    Pool<T>& PoolOf() {
        return *static_cast<Pool<T>*>(pools_[KindOf<T>()].get());
    }
    Kinds KindsOf(Entity entity) const { return Exists(entity) ? slots_[entity.index].kinds : 0; }
    void SetKinds(Entity entity, Kinds kinds);

    List<Slot> slots_;
    List<int> freeIndices_;
    std::array<std::shared_ptr<void>, kMaxKinds> pools_;
    Kinds lastingKinds_ = 0;
    /// Counts the changes of which entity has which components.
    std::int64_t structureVersion_ = 0;
};

/// The entities of the default manager that have some components and lack others, by index. Keep it between frames:
/// it searches again only after components have been added or removed. Main thread only.
class EntityQuery {
public:
    template <class... T>
    static EntityQuery With() {
        EntityQuery query;
        query.required_ = (EntityManager::Bit<T>() | ...);
        return query;
    }
    template <class... T>
    EntityQuery Without() && {
        excluded_ = (EntityManager::Bit<T>() | ...);
        return std::move(*this);
    }

    const List<Entity>& Entities();

private:
    EntityManager::Kinds required_ = 0;
    EntityManager::Kinds excluded_ = 0;
    std::int64_t searchedAt_ = 0;
    List<Entity> found_;
};

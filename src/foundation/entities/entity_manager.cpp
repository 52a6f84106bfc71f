/*
 * Hands out entities from reusable slots and finds those that match a query. Every change of an
 * entity's components passes through `SetKinds`, which counts it in `structureVersion_` and frees
 * the slot of a destroyed entity once its last component is gone. A query compares that count with
 * the one it last saw and searches again only when they differ.
 */
#include "foundation/entities/entity_manager.h"

int EntityManager::NewKind() {
    static std::atomic<int> count = 0;
    const int kind = count++;
    if (kind >= kMaxKinds) throw std::logic_error("too many types of entity component");
    return kind;
}

Entity EntityManager::CreateEntity() {
    if (freeIndices_.empty()) {
        freeIndices_.push_back(slots_.Count());
        slots_.emplace_back();
    }
    const int index = freeIndices_.RemoveAt(freeIndices_.Count() - 1);
    slots_[index].destroyed = false;
    return {index, slots_[index].version};
}

void EntityManager::DestroyEntity(Entity entity) {
    if (!Exists(entity)) return;
    slots_[entity.index].destroyed = true;
    SetKinds(entity, KindsOf(entity) & lastingKinds_);
}

bool EntityManager::Exists(Entity entity) const {
    // Versions start at 1, so the null entity, with version 0, matches no slot.
    return entity.index < slots_.Count() && slots_[entity.index].version == entity.version;
}

void EntityManager::SetKinds(Entity entity, Kinds kinds) {
    if (!Exists(entity)) throw std::logic_error("the entity does not exist");
    Slot& slot = slots_[entity.index];
    if (std::exchange(slot.kinds, kinds) != kinds) ++structureVersion_;
    if (slot.destroyed && kinds == 0) {
        // Makes old handles stale: once {3, 1} is freed, index 3 comes back as {3, 2}, and {3, 1}
        // no longer exists.
        ++slot.version;
        freeIndices_.push_back(entity.index);
    }
}

const List<Entity>& EntityQuery::Entities() {
    const EntityManager& manager = EntityManager::Default();
    if (std::exchange(searchedAt_, manager.structureVersion_) == manager.structureVersion_) return found_;
    found_.clear();
    for (int index = 0; index < manager.slots_.Count(); ++index) {
        const EntityManager::Slot& slot = manager.slots_[index];
        // One comparison tests both sets. With required 001 and excluded 100, kinds 011 mask to
        // 001 and match, while 101 stays 101 and does not.
        if ((slot.kinds & (required_ | excluded_)) == required_) found_.push_back({index, slot.version});
    }
    return found_;
}

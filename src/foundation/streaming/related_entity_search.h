#pragma once

#include "foundation/entities/world.h"
#include "foundation/streaming/components.h"

/// Turns the names that groups and scenes list into entities. A name that nothing has yet waits for a later frame.
class RelatedEntitySearchSystem : public EntitySystem {
private:
    void OnUpdate() override;
    template <class Names, class Entities>
    void Resolve(const List<Entity>& seekers);

    EntityQuery named_ = EntityQuery::With<NameCpn>();
    EntityQuery groups_ = EntityQuery::With<RelatedEntityNameBuffer_1, RelatedEntityBuffer_1>();
    EntityQuery scenes_ = EntityQuery::With<RelatedEntityNameBuffer_2, RelatedEntityBuffer_2>();
};

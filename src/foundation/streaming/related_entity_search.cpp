#include "foundation/streaming/related_entity_search.h"

void RelatedEntitySearchSystem::OnUpdate() {
    Resolve<RelatedEntityNameBuffer_1, RelatedEntityBuffer_1>(groups_.Entities());
    Resolve<RelatedEntityNameBuffer_2, RelatedEntityBuffer_2>(scenes_.Entities());
}

template <class Names, class Entities>
void RelatedEntitySearchSystem::Resolve(const List<Entity>& seekers) {
    if (seekers.empty()) return;
    std::unordered_map<std::string_view, Entity> byName;
    for (const Entity entity : named_.Entities()) byName.emplace(manager.Get<NameCpn>(entity).name.View(), entity);

    for (const Entity seeker : seekers) {
        auto& unresolved = manager.Get<Names>(seeker);
        for (const FixedString128& name : std::exchange(unresolved, {})) {
            if (const auto found = byName.find(name.View()); found != byName.end()) {
                manager.Get<Entities>(seeker).push_back(found->second);
            } else {
                unresolved.push_back(name);
            }
        }
        if (unresolved.empty()) commands.Remove<Names>(seeker);
    }
}

/*
 * Keeps one list of listeners per message type for the run. The mutex covers only the map and its
 * lists.
 */
#include "engine/events/broker.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/core/frame_steps.h"
#include "engine/core/run.h"

namespace {

struct Channels {
    std::mutex mutex;
    std::unordered_map<std::type_index, Listeners> byType;
};

}  // namespace

void frame_steps::PrepareForThreads() {
    PerRun<Channels>();
    RunHandedOver();
}

Subscription broker::SubscribeTo(const std::type_info& type, Owner owner, Listeners::Function listener) {
    auto& channels = PerRun<Channels>();
    const std::scoped_lock lock(channels.mutex);
    return channels.byType[type].Add(owner, std::move(listener));
}

void broker::PublishAs(const std::type_info& type, const void* message) {
    auto& channels = PerRun<Channels>();
    std::unique_lock lock(channels.mutex);
    // This copy holds on to the current list, so listeners run unlocked and may subscribe or
    // publish themselves without a deadlock.
    const Listeners listeners = channels.byType[type];
    lock.unlock();
    listeners.Call(message);
}

#pragma once

#include <mutex>

#include "engine/engine.h"

/// What any thread has left for a dispatcher's next step.
template <class Item>
class PostedTasks {
public:
    void Post(Item item) {
        const std::scoped_lock lock(mutex_);
        items_.push_back(std::move(item));
    }
    /// In posting order.
    List<Item> TakeAll() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(items_, {});
    }

private:
    std::mutex mutex_;
    List<Item> items_;
};

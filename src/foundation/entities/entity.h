#pragma once

#include <compare>

/// Names an entity for ever: a reused index gets a new version. The default is the null entity.
struct Entity {
    int index = 0;
    int version = 0;

    explicit operator bool() const { return version != 0; }
    auto operator<=>(const Entity&) const = default;
};

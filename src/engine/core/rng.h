#pragma once

#include <cstdint>

#include "engine/core/list.h"

/// The run's random numbers: the same seed gives the same game.
namespace rng {

std::uint32_t Bits();
/// May be either end.
float Float(float low, float high);
/// May be `low`, never `high`; `low` when the range is empty.
int Int(int low, int high);

/// Throws on an empty list.
template <class T>
T Pick(const List<T>& items) {
    return items[Int(0, items.Count())];
}

template <class T>
void Shuffle(List<T>& items) {
    for (int i = items.Count() - 1; i > 0; --i) std::swap(items[i], items[Int(0, i + 1)]);
}

}  // namespace rng

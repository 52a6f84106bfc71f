#include "engine/core/rng.h"

#include <random>

#include "engine/core/run.h"

namespace rng {
namespace {

struct Generator {
    std::mt19937 engine{Run::Current().Options().seed};
};

}  // namespace

std::uint32_t Bits() { return static_cast<std::uint32_t>(PerRun<Generator>().engine()); }

// The standard distributions differ between libraries, and a seed must mean the same everywhere.
float Float(float low, float high) {
    return low + (high - low) * static_cast<float>(Bits() / static_cast<double>(UINT32_MAX));
}

int Int(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() * span >> 32));
}

}  // namespace rng

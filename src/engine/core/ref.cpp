/*
 * Gives each tracked object a slot and counts that slot's generation up at birth and again at
 * retirement, so a live object's generation is odd and older ids no longer match.
 */
#include "engine/core/ref.h"

#include <stdexcept>
#include <vector>

#include "engine/core/text.h"

std::atomic<std::uint32_t> detail::generations[kMaxTracked];

namespace {

std::uint32_t usedSlots = 0;

std::vector<std::uint32_t>& FreeSlots() {
    static auto* const slots = new std::vector<std::uint32_t>;  // outlives every static Tracked
    return *slots;
}

}  // namespace

void detail::ThrowDeadHandle(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // Drops the `*` that ends a pointer type's name.
    name.pop_back();
    throw std::runtime_error(Format("used a missing or destroyed {}", name));
}

Tracked::Tracked() {
    if (FreeSlots().empty()) {
        if (usedSlots == detail::kMaxTracked) throw std::runtime_error("too many objects");
        id_.slot = usedSlots++;
    } else {
        id_.slot = FreeSlots().back();
        FreeSlots().pop_back();
    }
    id_.generation = ++detail::generations[id_.slot];
}

Tracked::~Tracked() { Retire(); }

void Tracked::Retire() {
    // `Run` retires before its base destructor does so again; a second pass would free the slot
    // twice and let two objects share it.
    if (!id_.IsAlive()) return;
    ++detail::generations[id_.slot];
    FreeSlots().push_back(id_.slot);
}

#pragma once

#include "engine/engine.h"

/// A string that lives inside its component, so that jobs can copy it freely.
class FixedString128 {
public:
    FixedString128() = default;
    /// Throws when it does not fit.
    FixedString128(const std::string& text) : length_(static_cast<std::uint8_t>(text.size())) {
        if (text.size() > bytes_.size()) throw std::length_error(Format("the name '{}' is too long", text));
        std::ranges::copy(text, bytes_.begin());
    }

    std::string_view View() const { return {bytes_.data(), length_}; }
    std::string ToString() const { return std::string(View()); }

private:
    std::uint8_t length_ = 0;
    std::array<char, 127> bytes_{};
};

/// The name of the record or scene object that an entity stands for.
struct NameCpn {
    FixedString128 name;
};

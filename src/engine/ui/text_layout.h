#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

/// A text broken into lines. Lengths are in ems.
struct TextLayout {
    struct Letter {
        char32_t character;
        /// Set inside `<color=…>` and `</color>`.
        std::optional<Color> color;
        /// From its line's start.
        float x = 0;
    };
    struct Line {
        std::vector<Letter> letters;
        float width = 0;
    };
    std::vector<Line> lines;

    /// Chinese breaks between any two characters, except that closing punctuation never starts a line and opening
    /// punctuation never ends one; words and numbers stay whole. Lines end between phrases wherever that takes no
    /// more lines than filling each one would. A `width` of 0 or less does not wrap.
    static TextLayout Of(std::string_view text, float width);
    float Width() const;
};

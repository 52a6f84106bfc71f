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

    /// Lines break between words, which a dictionary finds in Chinese, except that closing punctuation and the
    /// particles that lean on a word (了, 的, 地, …) never start a line and opening punctuation never ends one. Lines
    /// end between phrases wherever that takes no more lines than filling each one would. A `width` of 0 or less does
    /// not wrap.
    static TextLayout Of(std::string_view text, float width);
    float Width() const;
};

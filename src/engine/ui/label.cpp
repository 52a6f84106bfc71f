/*
 * Fits text to its object's rectangle and paints it letter by letter. Layouts are measured in ems
 * and multiplied by the size in use, and the last fitted one is kept, so that measuring and
 * painting share it.
 */
#include "engine/ui/label.h"

#include "engine/content/reflection.h"
#include "engine/drawing/painter.h"

namespace {

constexpr float kSmallestSize = 12;
/// From the middle of a line down to its baseline, in ems.
constexpr float kBaselineDrop = 0.36f;

/// Where wrapping would leave a stub as the last line, the lines are narrowed until they are about even.
TextLayout WithoutStub(std::string_view text, float width) {
    constexpr float kStubWidth = 3.5f;
    TextLayout layout = TextLayout::Of(text, width);
    // Unwrapped text has one line more than it has line breaks; anything beyond that came from
    // wrapping.
    const bool wraps = std::ssize(layout.lines) > std::ranges::count(text, '\n') + 1;
    if (!wraps || layout.lines.back().width > kStubWidth) return layout;
    for (width -= 1; width >= 1; width -= 1) {
        TextLayout narrower = TextLayout::Of(text, width);
        // A width that costs another line ends the search, and the last layout with the old number
        // of lines stays.
        if (narrower.lines.size() > layout.lines.size()) break;
        layout = std::move(narrower);
    }
    return layout;
}

}  // namespace

Vec2 Label::SizeOf(const Fitted& fitted) const {
    // The first line is one em high and each further one adds the line height: three lines at 1.2
    // and size 20 take (1 + 2 × 1.2) × 20 = 68.
    return Vec2(fitted.layout.Width(), 1 + static_cast<float>(fitted.layout.lines.size() - 1) * lineHeight) *
           fitted.size;
}

const Label::Fitted& Label::Fit() const {
    const Vec2 room = Object()->Size();
    // The wanted size is compared, not the one arrived at, so a label that had to shrink is still
    // found here.
    if (fitted_.text == text && fitted_.room == room && fitted_.wantedSize == fontSize) return fitted_;
    fitted_ = {text, room, fontSize, fontSize, {}};
    for (;; fitted_.size -= 1) {
        // Each smaller size needs a new layout, as more ems fit in a line: 300 units hold 10 at
        // size 30 and 12 at size 25.
        fitted_.layout = WithoutStub(text, wrap ? room.x / fitted_.size : 0);
        const Vec2 taken = SizeOf(fitted_) - 0.5f;
        // A side of zero sets no limit.
        const bool fits = (room.x <= 0 || taken.x <= room.x) && (room.y <= 0 || taken.y <= room.y);
        if (fits || !shrinkToFit || fitted_.size <= kSmallestSize) return fitted_;
    }
}

Vec2 Label::TextSize() const { return text.empty() ? Vec2(0) : SizeOf(Fit()); }

void Label::Paint(Painter& painter) const {
    if (text.empty() || fontSize <= 0) return;
    const Fitted& fitted = Fit();
    const Rect rect = Object()->LocalRect();
    // The order of the enums gives 0, 0.5 or 1, the part of the spare room left before the text.
    const float size = fitted.size, across = static_cast<float>(align) / 2,
                down = static_cast<float>(verticalAlign) / 2;
    const float top = rect.max.y - (rect.Size().y - SizeOf(fitted).y) * down;
    const auto paintAll = [&](float fatten) {
        float baseline = top - (0.5f + kBaselineDrop) * size;
        for (const TextLayout::Line& line : fitted.layout.lines) {
            const float left = rect.min.x + (rect.Size().x - line.width * size) * across;
            for (const TextLayout::Letter& letter : line.letters) {
                // The label's alpha is applied once, when drawing, so its own colour is made
                // opaque here; otherwise 0.5 would come out as 0.25.
                const Color own = fatten > 0 ? outlineColor : letter.color.value_or(color.WithAlpha(1));
                if (letter.character != ' ')
                    painter.DrawGlyph(letter.character, {left + letter.x * size, baseline}, size, fatten,
                                      own.WithAlpha(own.a * color.a));
            }
            baseline -= lineHeight * size;
        }
    };
    // All outlines go first, so that none covers a neighbouring letter's face.
    if (outline > 0) paintAll(outline);
    paintAll(0);
}

ENUM(Label::Align, Left, Center, Right);
ENUM(Label::VerticalAlign, Top, Middle, Bottom);
COMPONENT(Label, FIELDS(text, fontSize, align, verticalAlign, lineHeight, wrap, shrinkToFit, outline, outlineColor),
          OPERATIONS(SetText));

#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

/// Text in the rectangle, which may hold `<color=red>…</color>`. It wraps at the rectangle's width and shrinks until
/// it fits the height; a width or height of 0 sets no limit. It takes no touches unless told to.
class Label : public Graphic {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    Label() {
        color = palette::kInk;
        raycastTarget = false;
    }

    std::string text;
    float fontSize = 40;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// In ems.
    float lineHeight = 1.3f;
    bool wrap = true;
    bool shrinkToFit = true;
    /// Local units.
    float outline = 0;
    Color outlineColor = palette::kInk;

    void SetText(std::string value) { text = std::move(value); }
    /// The room that the text takes as it is now laid out.
    Vec2 TextSize() const;

    void Paint(Painter& painter) const override;

private:
    struct Fitted {
        std::string text;
        Vec2 room;
        float wantedSize = 0;
        float size = 0;
        TextLayout layout;
    };

    const Fitted& Fit() const;
    Vec2 SizeOf(const Fitted& fitted) const;

    mutable Fitted fitted_;
};

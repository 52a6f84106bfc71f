#pragma once

#include "engine/scene/component.h"

/// The screen that the game always sees, in pixels from the bottom left, whatever the window's size.
namespace screen {
inline constexpr float kWidth = 720;
inline constexpr float kHeight = 1280;
inline constexpr float kPixelsPerWorldUnit = 100;
inline Vec2 Size() { return {kWidth, kHeight}; }
inline Vec2 Center() { return Size() / 2.0f; }
}  // namespace screen

/// The orthographic view, fixed with the world's origin at the middle of the screen. Every press is seen
/// through this same view, so the conversions need no instance; the component only paints the background.
class Camera : public Component {
public:
    Color background = palette::kPaper;

    static Vec3 ScreenToWorld(Vec2 point, float depth = 0) {
        return {(point - screen::Center()) / screen::kPixelsPerWorldUnit, depth};
    }
    static Vec2 WorldToScreen(Vec2 point) { return point * screen::kPixelsPerWorldUnit + screen::Center(); }

private:
    void Compose(Composition& composition) override;
};

#pragma once

#include <memory>
#include <string>

class Run;

/// The game's window, with its input and sound. Make it before the run and let it outlive the run.
class Window {
public:
    /// Throws, saying what to do, when there is no display or no font.
    static Window Open(const std::string& title);
    /// One that draws at 720×1280 without a display, for screenshots.
    static Window Offscreen();
    Window(Window&&) noexcept;
    ~Window();

    /// Plays in real time until the window is closed, the run asks to quit, or the program is told to end.
    void Play(Run& run);
    /// The processor's share of drawing the scene: its draw list, and every picture and glyph rasterised and uploaded.
    void Prepare();
    void SaveScreenshot(const std::string& pngPath);

private:
    struct Parts;
    explicit Window(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;
};

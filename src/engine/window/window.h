#pragma once

#include <functional>
#include <memory>
#include <string>

class Run;

/// The game's window, with its input and sound. Make it before the run, or let it make the run as it opens; either way
/// it outlives the run.
class Window {
public:
    /// Throws, saying what to do, when there is no display or no font. When given, `start` makes the run on a second
    /// thread while the window's drawing context is made, the longest part of opening, and the run's frames load its
    /// first screen there until there is something to draw. The run must end before the window closes.
    static Window Open(const std::string& title, const std::function<Run&()>& start = {});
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

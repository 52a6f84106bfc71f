/*
 * Ties an SDL window to a run of the game. Opening sets up SDL, audio, the window and the
 * renderer, and runs the first loading frames while the drawing context is being made. Each turn
 * of the loop then passes on events, advances the run, draws if the draw list differs from the one
 * shown, and sleeps until the next frame is due. A window can also be opened offscreen, without
 * sound or sensors, to prepare and save pictures.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/run.h"
#include "engine/core/text.h"
#include "engine/drawing/font.h"
#include "engine/drawing/renderer.h"
#include "engine/input/desktop_controls.h"
#include "engine/input/handset.h"
#include "engine/input/pointer.h"
#include "engine/scene/camera.h"

namespace {

// Scancodes name places on the keyboard, not letters, so the controls stay where they are under
// other layouts.
constexpr std::pair<SDL_Scancode, ControlKey> kKeys[] = {
    {SDL_SCANCODE_LEFT, ControlKey::TiltLeft},   {SDL_SCANCODE_RIGHT, ControlKey::TiltRight},
    {SDL_SCANCODE_UP, ControlKey::TiltAway},     {SDL_SCANCODE_DOWN, ControlKey::TiltTowards},
    {SDL_SCANCODE_Q, ControlKey::TurnLeft},      {SDL_SCANCODE_E, ControlKey::TurnRight},
    {SDL_SCANCODE_MINUS, ControlKey::Dim},       {SDL_SCANCODE_EQUALS, ControlKey::Brighten},
    {SDL_SCANCODE_S, ControlKey::Shake},         {SDL_SCANCODE_0, ControlKey::Rest},
    {SDL_SCANCODE_1, ControlKey::FaceUp},        {SDL_SCANCODE_2, ControlKey::FaceDown},
    {SDL_SCANCODE_3, ControlKey::Upright},       {SDL_SCANCODE_4, ControlKey::UpsideDown},
    {SDL_SCANCODE_N, ControlKey::ToggleNetwork}, {SDL_SCANCODE_SPACE, ControlKey::LiftPinned},
    {SDL_SCANCODE_F1, ControlKey::ToggleHelp},
};

constexpr double kLongestStartUp = 1;
constexpr int kStartUpFramesPerSecond = 1000;

constexpr const char* kNoDisplay = "there is no display: start the game from a desktop session, or under xvfb-run";

/// Swallows what is printed while it lives: the system's display and sound libraries complain at length about each
/// device that they try in vain.
class Hush {
public:
    Hush() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    ~Hush() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    // Set before the constructor's body runs, so it still refers to the real error output. The
    // redirection holds for the whole process, other threads included.
    int saved_ = dup(STDERR_FILENO);
};

/// SDL, for as long as this lives.
struct Library {
    Library() {
        // Rasters are large and short-lived: they should go back to the system, not stay in the workers' heaps.
        constexpr int kLargeBlock = 256 * 1024;
        // Setting it also keeps glibc from raising the threshold by itself when large blocks are
        // freed.
        mallopt(M_MMAP_THRESHOLD, kLargeBlock);
        font::Require();
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(kNoDisplay);
    }
    Library(const Library&) = delete;
    ~Library() { SDL_Quit(); }
};

/// The game's screen at full size, or as large as the display has room for.
Vec2 StartingSize() {
    constexpr float kShareOfDisplay = 0.92f;
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.h <= 0) return screen::Size();
    // Only the height is measured: 1000 units of room allow a window 920 high, and the limit of 1
    // keeps it from growing past full size.
    return screen::Size() * std::min(static_cast<float>(room.h) * kShareOfDisplay / screen::kHeight, 1.0f);
}

void OpenSensors() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    // SDL sends readings only from sensors that are open; these stay so until it quits.
    for (int i = 0; i < SDL_NumSensors(); ++i) SDL_SensorOpen(i);
}

/// Real time between frames, and the beat that they keep.
class FrameClock {
public:
    /// Seconds since the last tick.
    float Tick() {
        const Clock::time_point now = Clock::now();
        return std::chrono::duration<float>(now - std::exchange(last_, now)).count();
    }
    /// Until the next of `rate` frames a second is due, or not at all when it is late.
    void SleepFor(int rate) {
        // At 50 frames a second the beat is 20 ms: with the last one due at 100, a frame that
        // started at 105 sleeps until 120. One that started at 190 moves the beat to 190 and goes
        // straight on, so lost frames aren't made up in a burst. This relies on a tick at the
        // start of each frame.
        due_ = std::max(due_ + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate, last_);
        std::this_thread::sleep_until(due_);
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last_ = Clock::now(), due_ = last_;
};

}  // namespace

struct Window::Parts {
    // Members are destroyed in reverse order, so SDL quits last, after the audio, the renderer and
    // the window that it draws into.
    Library library;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::optional<Renderer> renderer;
    std::optional<AudioDevice> audio;

    DrawList shown, next;
    float shownBrightness = 1;
    bool needsRedraw = true;
    bool startingUp = true;
    Uint32 lastGyroscopeTime = 0;

    void Create(const std::string& title, Vec2 size, Uint32 flags, const std::function<Run&()>& start = {}) {
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(size.x), static_cast<int>(size.y), flags));
        if (!window) throw std::runtime_error(Format("{} ({})", kNoDisplay, SDL_GetError()));
        if (!start) return (void)renderer.emplace(window.get());
        renderer.emplace(window.get(), [&] { LoadFirstScreen(start()); });
    }

    /// Builds the next draw list, and says whether the run is still starting up: until there is something to see,
    /// frames only carry the loading forward, and none is drawn or keeps the beat.
    bool BuildNext() {
        next.Build();
        const auto isPlain = [](const Quad& quad) { return quad.kind == Quad::Kind::Plain; };
        // Once false it stays false. An empty list counts as plain, and after `kLongestStartUp`
        // frames are drawn whatever they hold.
        startingUp = startingUp && clocks::RealTime() < kLongestStartUp && std::ranges::all_of(next.quads, isPlain);
        return startingUp;
    }

    /// Runs the loading frames while the window's drawing context is still being made; nothing is uploaded yet.
    void LoadFirstScreen(Run& run) {
        for (FrameClock clock;; clock.SleepFor(kStartUpFramesPerSecond)) {
            run.Frame(clock.Tick());
            if (!BuildNext() || run.IsQuitRequested()) return;
        }
    }

    void DrawIfChanged() {
        // Goes before the early return, so uploads also advance in frames that draw nothing.
        renderer->UploadExpected();
        if (BuildNext()) return;
        const float brightness = Handset::Current().brightness;
        if (!std::exchange(needsRedraw, false) && next == shown && brightness == shownBrightness) return;
        std::swap(next, shown);
        renderer->Draw(shown, shownBrightness = brightness);
        renderer->Present();
        needsRedraw = renderer->UsedStandIn();
    }

    Vec2 FromShare(float x, float y) const { return renderer->ToScreen(Vec2(x, y) * renderer->OutputSize()); }

    /// The mouse is measured in the window's points, which on a dense display are larger than its pixels.
    Vec2 FromMouse(int x, int y) const {
        int width = 1, height = 1;
        SDL_GetWindowSize(window.get(), &width, &height);
        // A share is the same in either unit: 400 of 800 points is 0.5, which is pixel 800 of
        // 1600.
        const Vec2 share = Vec2(x, y) / Vec2(width, height);
        return FromShare(share.x, share.y);
    }

    void HandleMouseButton(const SDL_MouseButtonEvent& button) const {
        DesktopControls& controls = DesktopControls::Current();
        const Vec2 at = FromMouse(button.x, button.y);
        const bool down = button.state == SDL_PRESSED;
        if (button.button == SDL_BUTTON_LEFT)
            down ? controls.MouseDown(at, SDL_GetModState() & KMOD_CTRL) : controls.MouseUp();
        if (button.button == SDL_BUTTON_RIGHT && down) controls.TogglePin(at);
    }

    void HandleSensor(const SDL_SensorEvent& sensor) {
        const Vec3 reading(sensor.data[0], sensor.data[1], sensor.data[2]);
        const SDL_SensorType type = SDL_SensorGetType(SDL_SensorFromInstanceID(sensor.which));
        // At rest the sensor reads the push against gravity, about 9.8 upwards. The sign is turned
        // and the unit made g, so a device held upright reports about (0, -1, 0).
        if (type == SDL_SENSOR_ACCEL) Handset::Current().ReportAcceleration(-reading / SDL_STANDARD_GRAVITY);
        if (type != SDL_SENSOR_GYRO) return;
        // The gyroscope gives radians a second, so an angle needs the time since the reading
        // before: 1 radian a second over 10 ms is about 57.3 * 0.01 = 0.57 degrees. The first
        // reading only sets the time. The unsigned subtraction also holds when the timestamp
        // wraps.
        const Uint32 before = std::exchange(lastGyroscopeTime, sensor.timestamp);
        if (before != 0)
            Handset::Current().ReportRotation(reading / kRadiansPerDegree *
                                              static_cast<float>(sensor.timestamp - before) / 1000.0f);
    }

    void Handle(const SDL_Event& event, Run& run) {
        DesktopControls& controls = DesktopControls::Current();
        const auto fingerId = [&] {
            // SDL's ids have 64 bits; the mask keeps the low 31, so the id is never negative and
            // comes out the same for down, move and up.
            return static_cast<int>(event.tfinger.fingerId & std::numeric_limits<int>::max());
        };
        switch (event.type) {
            case SDL_QUIT: return run.RequestQuit();
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button);
            case SDL_MOUSEMOTION: return controls.MouseMove(FromMouse(event.motion.x, event.motion.y));
            case SDL_MOUSEWHEEL:
                return input::ReportScroll(FromMouse(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            case SDL_FINGERDOWN:
                return input::ReportFingerDown(fingerId(), FromShare(event.tfinger.x, event.tfinger.y));
            case SDL_FINGERMOTION:
                return input::ReportFingerMove(fingerId(), FromShare(event.tfinger.x, event.tfinger.y));
            case SDL_FINGERUP: return input::ReportFingerUp(fingerId());
            case SDL_SENSORUPDATE: return HandleSensor(event.sensor);
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                for (const auto& [scancode, key] : kKeys) {
                    if (scancode == event.key.keysym.scancode) controls.SetKey(key, event.type == SDL_KEYDOWN);
                }
                return;
            case SDL_WINDOWEVENT:
                needsRedraw |=
                    event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) run.focusChanged.Invoke(true);
                if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
                // Releases made while another window has the focus may not arrive here, so what is
                // held is let go before the run hears of the loss.
                controls.ReleaseAll();
                return run.focusChanged.Invoke(false);
            default: return;
        }
    }
};

Window::Window(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
// Defined here, where `Parts` is complete, as its unique_ptr needs in order to delete it.
Window::Window(Window&&) noexcept = default;
Window::~Window() = default;

Window Window::Open(const std::string& title, const std::function<Run&()>& start) {
    // The hints go before `Parts`, whose library member starts SDL. Without this one a touch would
    // also arrive as a mouse event and count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const Hush hush;
    auto parts = std::make_unique<Parts>();
    // Without a display SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw std::runtime_error(kNoDisplay);
    parts->audio.emplace();  // before the run can play anything
    parts->Create(title, StartingSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, start);
    SDL_StopTextInput();  // or an input method would swallow the letter keys
    OpenSensors();
    return Window(std::move(parts));
}

Window Window::Offscreen() {
    // The override priority beats an SDL_VIDEODRIVER set in the environment, to which a plain hint
    // would yield.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL turns an interrupt into a quit event, which takes effect only where events are
    // polled.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto parts = std::make_unique<Parts>();
    parts->Create("", screen::Size(), 0);
    return Window(std::move(parts));
}

void Window::Play(Run& run) {
    for (FrameClock clock; !run.IsQuitRequested();) {
        for (SDL_Event event; SDL_PollEvent(&event);) parts_->Handle(event, run);
        run.Frame(clock.Tick());
        parts_->DrawIfChanged();
        // The rate is read anew for each frame, so a change to it takes effect at once.
        clock.SleepFor(parts_->startingUp ? kStartUpFramesPerSecond : run.framesPerSecond);
    }
}

void Window::Prepare() {
    parts_->renderer->UploadExpected();
    parts_->next.Build();
    parts_->renderer->Prepare(parts_->next);
}

void Window::SaveScreenshot(const std::string& pngPath) {
    // The setting outlasts this call. The picture is drawn but not presented, and `shown` still
    // holds the list of the last frame that was.
    parts_->renderer->mayStandIn = false;
    parts_->next.Build();
    parts_->renderer->Draw(parts_->next, Handset::Current().brightness);
    parts_->renderer->SavePng(pngPath);
}

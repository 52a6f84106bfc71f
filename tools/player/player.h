#pragma once

#include "engine/engine.h"
#include "engine/input/desktop_controls.h"

/// Something a player did not find or did not see happen.
class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where to touch: the middle of an object (given by handle, or by a name or path as `Player::Find` takes it),
/// or a point written as content writes `at`, in pixels from the middle of the screen.
class Spot {
public:
    Spot(const char* name) : name_(name) {}
    Spot(std::string name) : name_(std::move(name)) {}
    Spot(Ref<SceneObject> object) : object_(object) {}
    Spot(Vec2 fromMiddle) : offset_(fromMiddle) {}
    Spot(float x, float y) : offset_(x, y) {}

    /// So many pixels right and up from this spot.
    Spot Offset(float x, float y) const;
    /// Where it is now.
    Vec2 OnScreen() const;
    /// Whether it can be found now.
    bool IsSeen() const;

private:
    std::string name_;
    std::optional<Ref<SceneObject>> object_;
    Vec2 offset_;
};

/// How fast a player's hand and eyes are.
struct Pace {
    /// From one press to the next on somewhere else, and on the same spot again.
    float betweenTargets = 0, sameAgain = 0;
    /// From seeing what was waited for to the next press or key, and from seeing what was seen coming.
    float reaction = 0, anticipated = 0;
    /// The fastest a pressed finger or mouse moves, in pixels a second, and the shortest stroke.
    float fastestHand = std::numeric_limits<float>::infinity(), shortestStroke = 0;

    /// A person: two taps a second on one thing after another, a few more on one key, a fifth of a second to react
    /// (a little less to what was seen coming), and a flick across the screen in no less than a quarter of a second.
    static constexpr Pace Human() { return {0.5f, 0.3f, 0.2f, 0.15f, 2800, 0.1f}; }
    /// As fast as the frames go.
    static constexpr Pace Unpaced() { return {}; }
};

/// Plays the current run as a person at a desktop does: through the mouse and the keys alone, at a human pace.
/// Every action lets the frames go by that it takes, and waits first until a person could act again; what was
/// waited for is seen a moment before it can be acted on. What goes wrong throws `PlayError`.
class Player {
public:
    Player() : Player(Pace::Human()) {}
    explicit Player(Pace pace) : pace_(pace) {}
    virtual ~Player() = default;

    // Looking.

    /// The one shown object of that name, or with that end of a path ("Sheep/Head"). "(Clone)" may be left out.
    static Ref<SceneObject> Find(std::string_view name);
    /// Every shown one.
    static List<Ref<SceneObject>> FindAll(std::string_view name);
    static bool Sees(std::string_view name) { return !FindAll(name).empty(); }
    /// Whether a shown label holds this piece of simplified text, in either script.
    static bool Reads(std::string_view text);
    /// Whether a text that the game shows holds this piece of simplified text, in either script.
    static bool Holds(std::string_view shown, std::string_view piece);
    /// The upright rectangle round what an object's own rectangle covers on the screen, turned or not.
    static Rect ScreenRect(const Ref<SceneObject>& object);
    /// Every shown component of a type.
    template <class T>
    static List<Ref<T>> FindComponents() {
        List<Ref<T>> found;
        for (const Ref<SceneObject>& object : Scene::Current().AllObjects()) {
            if (const Ref<T> one = object->GetComponent<T>(); one && object->IsActiveInHierarchy())
                found.push_back(one);
        }
        return found;
    }
    static void Expect(bool holds, std::string_view what);

    // Waiting.

    void Frames(int count);
    void Wait(float seconds);
    /// Fails after `patience` seconds, saying `what` it waited for. When it had to wait, the next press or key comes a
    /// reaction's time after the condition came true.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, float patience = 10);
    /// The same for something that the player has watched coming, such as a thing that rises the same way each time,
    /// and so reacts to a little sooner.
    void WaitForCue(const std::function<bool()>& condition, std::string_view what, float patience = 10);
    void WaitFor(std::string_view name, float patience = 10);

    // The mouse.

    void Tap(const Spot& spot);
    void Hold(const Spot& spot, float seconds);
    /// Moves take at least as long as a hand needs for them.
    void Drag(const Spot& from, const Spot& to, float seconds = 0.5f);
    /// A drag in pieces.
    void Press(const Spot& spot);
    void MoveTo(const Spot& spot, float seconds = 0.3f);
    void Release();
    /// Back and forth across a spot, `reach` pixels to either side.
    void Rub(const Spot& spot, Vec2 reach, int strokes);
    /// While pressed: round `center` by so many degrees counter-clockwise.
    void Circle(const Spot& center, float degrees, float seconds);
    /// Two fingers land `DesktopControls::kPinchStart` to either side of `center`; their span is multiplied by
    /// `factor` and turned by `degrees`, and they lift.
    void Pinch(const Spot& center, float factor, float degrees = 0, float seconds = 0.6f);
    /// `Pinch` up to the landing; go on with `MoveTo` and `Release`.
    void PressPinch(const Spot& center);
    /// Pins a finger down, or lifts the one pinned there.
    void Pin(const Spot& spot);
    void Scroll(const Spot& spot, float notches);

    // The keys.

    /// A posture's key also waits for the phone to get there.
    void Key(ControlKey key);
    void HoldKey(ControlKey key, float seconds);
    void SetKey(ControlKey key, bool down);

protected:
    virtual void AfterFrame() {}

private:
    /// `path` gives the mouse's place for 0..1; it covers `reach` pixels.
    void Sweep(float seconds, float reach, const std::function<Vec2(float)>& path);
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, float patience, float reaction);
    /// Lets frames go by until a person could press at `spot`, or a key when there is none, and returns where the
    /// spot is then.
    Vec2 ReadyToPress(const std::optional<Spot>& spot);
    /// A person waits for a button that is still coming up before pressing it.
    void AwaitButtonAt(Vec2 point);

    Pace pace_;
    Vec2 mouse_;
    int frame_ = 0;
    /// When the last press began, and where; and the first frame a reaction allows.
    std::optional<int> pressedAt_;
    std::optional<Vec2> pressedOn_;
    int reactedBy_ = 0;
};

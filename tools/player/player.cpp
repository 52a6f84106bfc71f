/*
 * Turns the moves of a walkthrough into pointer and key input and reads the scene back to judge
 * what came of them. Time passes in Frames alone, so waits, strokes and pauses all end there.
 * ReadyToPress holds presses back to the pace of a human hand, and Sweep leads the pointer along a
 * path. The pointer's place and the last press are kept from move to move: MoveTo and Circle start
 * where the pointer was left, and touch down or lift nothing themselves.
 */
#include "player/player.h"

#include "foundation/texts/localisation.h"

namespace {

constexpr int kTapFrames = 4, kPauseFrames = 6;
constexpr float kStrokeSeconds = 0.15f;
/// Presses this close together are on the same spot.
constexpr float kSameSpot = 40;

int FramesOf(float seconds) { return static_cast<int>(std::lround(seconds / Run::kFrameSeconds)); }
// At least one frame, so that even a stroke of no length runs once and reaches its end.
int FramesIn(float seconds) { return std::max(1, FramesOf(seconds)); }

// Compares from the last name upwards, each with the direct parent of the one before. "Shop/Buy"
// fits a Buy(Clone) right under Shop, but not one with a panel in between.
bool Matches(Ref<SceneObject> object, const List<std::string>& path) {
    for (int i = path.Count() - 1; i >= 0; --i, object = object->Parent()) {
        if (!object || (object->Name() != path[i] && object->Name() != path[i] + "(Clone)")) return false;
    }
    return true;
}

Vec2 Reachable(Vec2 point) {
    Player::Expect(Rect{Vec2(0), screen::Size()}.Contains(point),
                   Format("to press on the screen, not at ({}, {})", point.x, point.y));
    return point;
}

/// A piece of simplified text as either script shows it. Walkthroughs are written in simplified; in traditional, each
/// line of the table that holds the piece gives its rendering, where the two lines are of one length.
const List<std::string>& Renderings(std::string_view piece) {
    // Filled once for each piece. References into the map outlast later insertions, but not the
    // clearing when the table changes.
    static std::unordered_map<std::string, List<std::string>> known;
    static const LocalLanguage* knownFrom = nullptr;
    static List<std::string> untranslated;
    if (!LocalLanguage::current) return untranslated = {std::string(piece)};
    // A game run with another table of texts starts afresh.
    if (std::exchange(knownFrom, LocalLanguage::current.Get()) != LocalLanguage::current.Get()) known.clear();
    // The list starts with the piece itself, so text that the table does not hold can still be
    // found as written.
    const auto [found, isNew] = known.try_emplace(std::string(piece), List<std::string>{std::string(piece)});
    if (!isNew) return found->second;
    List<std::string>& renderings = found->second;
    const std::u32string wanted = DecodeUtf8(piece);
    for (const LocalLanguage::Block& block : LocalLanguage::current->fantiList) {
        for (const auto& [key, shown] : block) {
            // Decoded so that positions count characters and not bytes. A piece of two characters
            // found at index 3 is rendered by characters 3 and 4 of the other line, which holds
            // only if both are equally long.
            const std::u32string simplified = DecodeUtf8(key), traditional = DecodeUtf8(shown);
            if (simplified.size() != traditional.size()) continue;
            for (auto at = simplified.find(wanted); at != std::u32string::npos; at = simplified.find(wanted, at + 1)) {
                std::string rendering = EncodeUtf8(traditional.substr(at, wanted.size()));
                if (!renderings.Contains(rendering)) renderings.push_back(std::move(rendering));
            }
        }
    }
    return renderings;
}

}  // namespace

Spot Spot::Offset(float x, float y) const {
    Spot moved = *this;
    moved.offset_ += Vec2(x, y);
    return moved;
}

Vec2 Spot::OnScreen() const {
    // A spot with neither name nor object is an offset from the middle of the screen.
    if (name_.empty() && !object_) return screen::Center() + offset_;
    const Ref<SceneObject> object = object_ ? *object_ : Player::Find(name_);
    return Camera::WorldToScreen(object->LocalToWorld(object->LocalRect().Center())) + offset_;
}

// Unlike OnScreen this does not throw for a missing name. A name that fits two objects counts as
// unseen, because Find could not choose between them.
bool Spot::IsSeen() const {
    if (object_) return static_cast<bool>(*object_) && (*object_)->IsActiveInHierarchy();
    return name_.empty() || Player::FindAll(name_).Count() == 1;
}

Rect Player::ScreenRect(const Ref<SceneObject>& object) {
    const Rect local = object->LocalRect();
    Rect covered{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // All four corners are needed once an object is turned. For a unit square turned by 45
    // degrees, min and max alone land one above the other and would give a box of no width.
    for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 seen = Camera::WorldToScreen(object->LocalToWorld(corner));
        covered = {glm::min(covered.min, seen), glm::max(covered.max, seen)};
    }
    return covered;
}

List<Ref<SceneObject>> Player::FindAll(std::string_view name) {
    const List<std::string> path = Split(name, '/');
    List<Ref<SceneObject>> found = Scene::Current().AllObjects();
    std::erase_if(found, [&](const Ref<SceneObject>& object) {
        return !object->IsActiveInHierarchy() || !Matches(object, path);
    });
    return found;
}

Ref<SceneObject> Player::Find(std::string_view name) {
    const List<Ref<SceneObject>> found = FindAll(name);
    if (found.empty()) throw PlayError(Format("there is no '{}' to be seen", name));
    if (found.Count() > 1) throw PlayError(Format("'{}' could be {} or {}", name, found[0]->Path(), found[1]->Path()));
    return found[0];
}

bool Player::Reads(std::string_view text) {
    return std::ranges::any_of(FindComponents<Label>(),
                               [&](const Ref<Label>& label) { return Holds(label->text, text); });
}

bool Player::Holds(std::string_view shown, std::string_view piece) {
    return std::ranges::any_of(Renderings(piece), [&](const std::string& one) { return Contains(shown, one); });
}

void Player::Expect(bool holds, std::string_view what) {
    if (!holds) throw PlayError(Format("expected {}", what));
}

void Player::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Run& run = Run::Current();
        run.Frame();
        // Not a PlayError, so a game that ended badly can be told from an expectation that failed.
        if (run.ExitStatus() != 0) throw std::runtime_error(Format("the game ended with status {}", run.ExitStatus()));
        ++frame_;
        AfterFrame();
    }
}

void Player::Wait(float seconds) { Frames(FramesIn(seconds)); }

void Player::WaitUntil(const std::function<bool()>& condition, std::string_view what, float patience) {
    WaitUntil(condition, what, patience, pace_.reaction);
}

void Player::WaitForCue(const std::function<bool()>& condition, std::string_view what, float patience) {
    WaitUntil(condition, what, patience, pace_.anticipated);
}

void Player::WaitUntil(const std::function<bool()>& condition, std::string_view what, float patience, float reaction) {
    bool waited = false;
    // The condition is asked before each frame and once more after the last, so two frames of
    // patience mean three looks. If it holds at once, no frame passes and no reaction time is
    // added.
    for (int left = FramesIn(patience); !condition(); --left, waited = true) {
        if (left == 0) throw PlayError(Format("waited {} s in vain for {}", patience, what));
        Frames(1);
    }
    if (waited) reactedBy_ = frame_ + FramesOf(reaction);
}

void Player::WaitFor(std::string_view name, float patience) {
    WaitUntil([&] { return Sees(name); }, name, patience);
}

Vec2 Player::ReadyToPress(const std::optional<Spot>& spot) {
    // The later of two moments counts: the reaction to the last wait and the gap since the last
    // press. With a reaction due at frame 105, a press at 100 and a gap of 10 frames, the hand
    // waits for 110.
    int earliest = reactedBy_;
    Vec2 aim = spot ? spot->OnScreen() : mouse_;
    if (pressedAt_) {
        const bool again = spot ? pressedOn_ && Distance(aim, *pressedOn_) < kSameSpot : !pressedOn_;
        earliest = std::max(earliest, *pressedAt_ + FramesOf(again ? pace_.sameAgain : pace_.betweenTargets));
    }
    if (frame_ < earliest) Frames(earliest - frame_);
    // Things may move or vanish during the waits, so the spot is looked up again before and after
    // waiting for its button.
    if (spot && spot->IsSeen()) AwaitButtonAt(Reachable(spot->OnScreen()));
    // The hand follows what it aims at, or lands where that was last seen.
    if (spot && spot->IsSeen()) aim = spot->OnScreen();
    pressedAt_ = frame_;
    pressedOn_ = spot ? std::optional(Reachable(aim)) : std::nullopt;
    return pressedOn_.value_or(mouse_);
}

void Player::Sweep(float seconds, float reach, const std::function<Vec2(float)>& path) {
    // The time asked for is a minimum. At a fastest hand of 3000 a second, a reach of 600 takes no
    // less than 0.2 s.
    seconds = std::max({seconds, reach / pace_.fastestHand, pace_.shortestStroke});
    for (int frame = 1, count = FramesIn(seconds); frame <= count; ++frame) {
        DesktopControls::Current().MouseMove(mouse_ = path(static_cast<float>(frame) / static_cast<float>(count)));
        Frames(1);
    }
}

void Player::Press(const Spot& spot) {
    DesktopControls::Current().MouseDown(mouse_ = ReadyToPress(spot));
    Frames(kTapFrames);
}

void Player::AwaitButtonAt(Vec2 point) {
    // Not for ever: a faded button that takes nothing is still there to be pressed.
    constexpr float kPatience = 1;
    const Ref<SceneObject> hit = input::HitTest(point);
    const Ref<Button> button = hit ? hit->GetComponentInParent<Button>() : nullptr;
    for (int left = FramesIn(kPatience); button && button->IsActiveAndEnabled() && !button->IsFullyShown() && left > 0;
         --left)
        Frames(1);
}

void Player::MoveTo(const Spot& spot, float seconds) {
    // The goal is fixed as the stroke begins; a target that moves meanwhile is not followed.
    const Vec2 to = spot.OnScreen();
    Sweep(seconds, Distance(mouse_, to), [from = mouse_, to](float share) { return Lerp(from, to, share); });
}

void Player::Release() {
    DesktopControls::Current().MouseUp();
    Frames(kPauseFrames);
}

void Player::Tap(const Spot& spot) {
    Press(spot);
    Release();
}

void Player::Hold(const Spot& spot, float seconds) {
    Press(spot);
    // Press has already run kTapFrames, which count towards the time held.
    Frames(FramesIn(seconds) - kTapFrames);
    Release();
}

void Player::Drag(const Spot& from, const Spot& to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void Player::Rub(const Spot& spot, Vec2 reach, int strokes) {
    // Pinned to the screen, so the rubbing stays in place even if the object under it moves or
    // disappears. A reach of {40, 0} then goes 40 right, 40 left and so on.
    const Spot middle = spot.OnScreen() - screen::Center();
    Press(middle);
    for (int i = 0; i < strokes; ++i, reach = -reach) MoveTo(middle.Offset(reach.x, reach.y), kStrokeSeconds);
    Release();
}

void Player::Circle(const Spot& center, float degrees, float seconds) {
    const Vec2 middle = center.OnScreen();
    // The reach is the length of the arc, radius times angle, which lets Sweep slow down a wide
    // circle.
    Sweep(seconds, Length(mouse_ - middle) * glm::radians(std::abs(degrees)),
          [=, from = mouse_](float share) { return middle + Rotated(from - middle, degrees * share); });
}

void Player::PressPinch(const Spot& center) {
    DesktopControls::Current().MouseDown(mouse_ = ReadyToPress(center), true);
    Frames(kTapFrames);
}

void Player::Pinch(const Spot& center, float factor, float degrees, float seconds) {
    PressPinch(center);
    const Vec2 start = DesktopControls::kPinchStart;
    // Counts the change of distance plus the arc at the wider of the two radii. For factor 3 and
    // 45 degrees that is 2 + 3 × 0.785, about 4.36 times the starting length.
    const float reach =
        Length(start) * (std::abs(factor - 1) + std::max(factor, 1.0f) * glm::radians(std::abs(degrees)));
    Sweep(seconds, reach, [=, middle = mouse_](float share) {
        // At share 0 the two terms with start cancel out, so the pointer sets off from where it
        // was pressed without a jump.
        return middle - start + Rotated(start * Lerp(1.0f, factor, share), degrees * share);
    });
    Release();
}

void Player::Pin(const Spot& spot) {
    DesktopControls::Current().TogglePin(ReadyToPress(spot));
    Frames(kTapFrames + kPauseFrames);
}

void Player::Scroll(const Spot& spot, float notches) {
    input::ReportScroll(ReadyToPress(spot), notches);
    Frames(kPauseFrames);
}

void Player::SetKey(ControlKey key, bool down) {
    // Only pressing waits for the hand. Letting go is immediate, or the key would be held longer
    // than asked.
    if (down) ReadyToPress(std::nullopt);
    DesktopControls::Current().SetKey(key, down);
}

void Player::HoldKey(ControlKey key, float seconds) {
    SetKey(key, true);
    Wait(seconds);
    SetKey(key, false);
    // Lets the game run a frame with the key up before the next move.
    Frames(1);
}

void Player::Key(ControlKey key) {
    HoldKey(key, kTapFrames * Run::kFrameSeconds);
    const Handset& handset = Handset::Current();
    // A paused clock ends the wait as well, whatever the phone is doing.
    WaitUntil([&] { return clocks::IsPaused() || (handset.Held() == handset.goal && !handset.IsShaking()); },
              "the phone to come to rest");
}

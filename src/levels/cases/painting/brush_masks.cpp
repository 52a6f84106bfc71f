#include "engine/engine.h"

/// A picture whose opaque pixels a finger changes with a round brush, until a share of them has been written.
class BrushMask : public Component {
public:
    Ref<RawImage> uiTex;
    /// The brush's radius in pixels.
    int brushSize = 50;
    /// The percentage that ends the work. Every write counts, so for paint it may well be over 100.
    int rate = 90;
    /// Pixels of stroke to one segment of the smoothing curve.
    float radius = 12;
    /// A drag paints once it has gone further than this many pixels.
    float distance = 1;
    Action eraserStartEvent;
    Event<> eraserEndEvent;

    void CheckPoint(Vec2 pScreenPos) {
        const auto local = uiTex->Object()->ScreenToLocal(pScreenPos);
        if (!local || std::abs(local->x) >= static_cast<float>(mWidth / 2) ||
            std::abs(local->y) >= static_cast<float>(mHeight / 2)) {
            return;
        }
        Dab(*local);
        if (std::exchange(isStartEraser, true)) return;
        measuring = timers::Repeat(this, 0, kMeasureSeconds, [this] { getTransparentPercent(); });
        if (eraserStartEvent) eraserStartEvent();
    }

    /// From `mid` to `end`, pulled towards `start`.
    static List<Vec2> Beizier(Vec2 start, Vec2 mid, Vec2 end, int segments) {
        List<Vec2> points{mid};
        for (int i = 1; i < segments; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(segments);
            points.push_back((1 - t) * (1 - t) * mid + 2 * t * (1 - t) * start + t * t * end);
        }
        points.push_back(end);
        return points;
    }

    void getTransparentPercent() {
        if (!TakesInput()) return;
        fate = static_cast<float>(std::nearbyint(static_cast<double>(colorA) / maxColorA * 10000) / 100);
        logs::Debug("当前百分比: {:g}", fate);
        if (fate < rate) return;
        measuring.Cancel();
        Finish();
        eraserEndEvent.Invoke();
    }

protected:
    /// What the brush leaves on a pixel; none to keep its colour and make it transparent.
    virtual std::optional<Pixel> Ink() const = 0;
    virtual bool TakesInput() const { return true; }
    virtual void Finish() {}

private:
    static constexpr float kMeasureSeconds = 0.2f;
    static constexpr int kMostSegments = 10;

    void OnCreate() override {
        tex = uiTex->sprite;
        uiTex->texture = MyTex = std::make_shared<Texture>(tex->Pixels());
        mWidth = MyTex->Width();
        mHeight = MyTex->Height();
        maxColorA = static_cast<float>(mWidth * mHeight);
        OnPointer(Pointer::Down, [this](const PointerEvent& event) { BeginStroke(event.position); });
        OnPointer(Pointer::Drag, [this](const PointerEvent& event) { ContinueStroke(event.position); });
        OnPointer(Pointer::Up, [this] { startDraw = twoPoints = false; });
    }

    void BeginStroke(Vec2 finger) {
        if (!TakesInput()) return;
        startDraw = true;
        penultPos = finger;
        CheckPoint(finger);
    }

    void ContinueStroke(Vec2 finger) {
        if (!TakesInput()) return;
        const float travel = Distance(finger, lastPos);
        if (twoPoints && travel > distance) {
            CheckPoint(finger);
            const int segments = static_cast<int>(Clamp(travel / radius, 1, kMostSegments));
            const List<Vec2> points = Beizier(penultPos, lastPos, finger, segments);
            for (const Vec2& point : points) CheckPoint(point);
            if (points.Count() >= 3) penultPos = points[points.Count() - 2];
        }
        twoPoints = true;
        lastPos = finger;
    }

    /// `center` is in pixels from the picture's middle.
    void Dab(Vec2 center) {
        const int cx = static_cast<int>(center.x), cy = static_cast<int>(center.y);
        const int left = -(mWidth / 2), bottom = -(mHeight / 2);
        const int firstI = std::max(cx - brushSize, left), endI = std::min(cx + brushSize, left + mWidth);
        const int firstJ = std::max(cy - brushSize, bottom), endJ = std::min(cy + brushSize, bottom + mHeight);
        const auto reachSquared = static_cast<float>(brushSize * brushSize);
        const std::optional<Pixel> ink = Ink();
        int written = 0;
        for (int j = firstJ; j < endJ; ++j) {
            for (int i = firstI; i < endI; ++i) {
                const float dx = static_cast<float>(i) - center.x, dy = static_cast<float>(j) - center.y;
                if (dx * dx + dy * dy > reachSquared) continue;
                const Pixel old = MyTex->Get(i - left, j - bottom);
                if (old.a == 0) continue;
                MyTex->Set(i - left, j - bottom, ink.value_or(Pixel{old.r, old.g, old.b, 0}));
                ++written;
            }
        }
        colorA += static_cast<float>(written);
    }

    Sprite tex;
    std::shared_ptr<Texture> MyTex;
    int mWidth = 0, mHeight = 0;
    /// Pixel writes so far, the picture's pixels, and the last measured percentage of the one in the other.
    float colorA = 0, maxColorA = 0;
    double fate = 0;
    bool isStartEraser = false, startDraw = false, twoPoints = false;
    Vec2 lastPos, penultPos;
    Subscription measuring;
};
COMPONENT_BASE(BrushMask, FIELDS(uiTex, brushSize, rate, radius, distance, eraserEndEvent));

/// Finger paint. It goes on painting after its end event.
class DrawMask : public BrushMask {
public:
    Color colorBrush;

private:
    std::optional<Pixel> Ink() const override { return Pixel::From(colorBrush); }
};
COMPONENT(DrawMask, FIELDS(colorBrush));

/// A cover to scratch off; what is left of it goes at the end.
class EraseMask : public BrushMask {
    std::optional<Pixel> Ink() const override { return std::nullopt; }
    bool TakesInput() const override { return !isEndEraser; }
    void Finish() override {
        isEndEraser = true;
        Object()->SetActive(false);
    }

    bool isEndEraser = false;
};
COMPONENT(EraseMask);

/// A paint box: each button, the eraser too, loads the brush with the colour of its own image.
class DrawScript : public Component {
public:
    Ref<DrawMask> drawMask;
    Ref<Button> btnBlack, btnRed, btnYellow, btnBlue, btnGreen, btnErase;

private:
    void OnCreate() override {
        for (const Ref<Button>& button : {btnBlack, btnRed, btnYellow, btnBlue, btnGreen, btnErase}) {
            button->onClick.Subscribe(
                this, [this, button] { drawMask->colorBrush = button->Object()->Require<Image>()->color; });
        }
    }
};
COMPONENT(DrawScript, FIELDS(drawMask, btnBlack, btnRed, btnYellow, btnBlue, btnGreen, btnErase));

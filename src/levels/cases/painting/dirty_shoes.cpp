#include "levelframework/nodes/node_controller.h"
#include "levelframework/tools/drag_and_return.h"
#include "levelframework/tools/event_trigger_listener.h"

namespace {

constexpr int kMaskSize = 64;
constexpr const char* kDrawTex = "_DrawTex";
constexpr const char* kDrawPoint = "_DrawPoint";
constexpr const char* kBrushSize = "_BrushSize";
constexpr const char* kBrushStrength = "_BrushStrength";

/// Adds red, up to 1, within the brush's size in texels: the full strength at its middle and none at its rim.
Material::Pass SoftBrush(const Material& material) {
    const Vec2 center(material.GetVector(kDrawPoint));
    const float reach = material.GetFloat(kBrushSize) / kMaskSize;
    const float strength = material.GetFloat(kBrushStrength);
    return [=](Vec2 uv, Vec4 texel) {
        const float depth = reach * reach - Dot(uv - center, uv - center);
        if (depth > 0) texel.x = std::min(1.0f, texel.x + strength * depth / (reach * reach));
        return texel;
    };
}

Material::Pass FadeWhereClean(const Material& material) {
    return [&mask = material.GetTexture(kDrawTex)](Vec2 uv, Vec4 texel) {
        texel.w *= 1 - mask.Sample(uv).x;
        return texel;
    };
}

}  // namespace

/// A picture of dirt, which fades where the mask of its material is red. It is shaded in frames that change the mask.
class DirtImage : public RawImage {
public:
    Material material{FadeWhereClean};

    void MaskChanged() { stale = true; }

private:
    void OnLateUpdate() override {
        if (std::exchange(stale, false)) texture = std::make_shared<Texture>(material.Shade(sprite->Pixels()));
    }

    bool stale = false;
};
COMPONENT(DirtImage);

/// One of several draggable items scrubs a dirty picture; the work is judged each time that item is put down.
class DrawDirtShoes : public Component {
public:
    enum class Shader { SoftBrush };

    Ref<SceneObject> CurrectItem;
    /// The share of `Drawrect`, 0..1, that has to be wholly clean.
    float CleanNum = 1;
    Ref<NodeController_Ex> SuccessNode;
    Ref<NEKToolScripts::ItemDragAndAutoBack> DragItem;
    /// The spacing of dabs along a fast stroke, in texture coordinates.
    float LerpDrawDis = 0.05f;
    float BrushStrength = 1;
    int BrushSize = 8;
    Shader shaderDraw = Shader::SoftBrush;
    Ref<Image> Drawrect;
    Ref<DirtImage> ShowShoes;

    void OnDragCurrectItem(const PointerEvent& event) {
        const auto local = Drawrect->Object()->ScreenToLocal(event.position);
        if (!local) return;
        mat.SetFloat(kBrushSize, static_cast<float>(BrushSize));
        mat.SetFloat(kBrushStrength, BrushStrength);
        LerpPaint(*local / Vec2(DrawRectWidth, DrawRectHeight) + 0.5f);
    }

    void CheckClean() {
        if (DragItem->CurrentObj != CurrectItem) return;
        OldPaintPosi = Vec2(0);
        int clean = 0;
        for (int y = 0; y < kMaskSize; ++y) {
            for (int x = 0; x < kMaskSize; ++x) clean += Pixel::From({tempTex->Get(x, y).x}).r == 255;
        }
        if (CleanNum <= static_cast<float>(clean) / (kMaskSize * kMaskSize)) SuccessNode->CheckCompletion();
    }

private:
    void OnCreate() override {
        DrawRectWidth = Drawrect->Object()->Size().x;
        DrawRectHeight = Drawrect->Object()->Size().y;
        DragItem->OnEndDragAction = [self = Ref(this), earlier = DragItem->OnEndDragAction] {
            if (earlier) earlier();
            if (self) self->CheckClean();
        };
        tempTex = std::make_shared<RenderTexture>(kMaskSize, kMaskSize);
        ShowShoes->material.SetTexture(kDrawTex, tempTex);
        NEKToolScripts::EventTriggerListener::Get(CurrectItem)
            ->onDrag.Subscribe(this, [this](const PointerEvent& event) { OnDragCurrectItem(event); });
    }

    void LerpPaint(Vec2 uv) {
        const Vec2 from = std::exchange(OldPaintPosi, uv);
        if (from == Vec2(0)) return;
        const float length = Distance(from, uv);
        if (length <= LerpDrawDis) return Paint(uv);
        const Vec2 step = (uv - from) / length * LerpDrawDis;
        const int dabs = static_cast<int>(length / LerpDrawDis);
        for (int i = 0; i < dabs; ++i) Paint(from + step * static_cast<float>(i));
    }

    void Paint(Vec2 uv) {
        mat.SetVector(kDrawPoint, Vec4(uv.x, uv.y, 0, 0));
        tempTex->Draw(mat);
        ShowShoes->MaskChanged();
    }

    Material mat{SoftBrush};
    /// Red is how clean each texel is.
    std::shared_ptr<RenderTexture> tempTex;
    float DrawRectWidth = 0, DrawRectHeight = 0;
    /// Zero between strokes.
    Vec2 OldPaintPosi;
};
ENUM(DrawDirtShoes::Shader, SoftBrush);
COMPONENT(DrawDirtShoes, FIELDS(CurrectItem, CleanNum, SuccessNode, DragItem, LerpDrawDis, BrushStrength, BrushSize,
                                shaderDraw, Drawrect, ShowShoes));

#include "levelframework/nodes/node_controller.h"

/// A book that turns a leaf at a time. An overlay on its pages fades as the reader nears page 29.
class ChangeBookPage : public Component {
public:
    /// The left page's number.
    int currentPage = 0;
    Ref<SceneObject> Book;
    Ref<Button> LeftButton, RightButton;
    /// The overlay. What lies under it can be touched as soon as it shows through.
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> LeftIndex, RightIndex;

private:
    static constexpr const char* kTurnClip = "翻书动画";
    static constexpr int kLastPage = 50;
    static constexpr int kPagesPerLeaf = 2;
    static constexpr int kClearPage = 29;
    static constexpr float kAlphaPerPage = 0.3f;
    static constexpr float kTurnSeconds = 0.2f;

    void OnCreate() override {
        anim = Book->Require<Animation>();
        LeftButton->onClick.Subscribe(this, [this] { Turn(false); });
        RightButton->onClick.Subscribe(this, [this] { Turn(true); });
    }

    void Turn(bool forward) {
        if (!canClick || (forward ? currentPage >= kLastPage : currentPage <= 0)) return;
        canClick = false;
        anim->Stop();
        AnimationClip& clip = anim->Clip(kTurnClip);
        clip.time = forward ? 0 : clip.Length();
        clip.speed = forward ? 1 : -1;
        anim->Play(kTurnClip);
        timers::After(this, kTurnSeconds, [this, forward] {
            currentPage = std::max(currentPage + (forward ? kPagesPerLeaf : -kPagesPerLeaf), 0);
            ShowPages();
            canClick = true;
        });
    }

    void ShowPages() {
        const float alpha = Clamp01(static_cast<float>(kClearPage - currentPage) * kAlphaPerPage);
        canvasGroup->SetAlpha(alpha);
        canvasGroup->SetBlocksRaycasts(alpha > 0.5f);
        // Left of the first page lies the inside of the cover, which has no number.
        LeftIndex->SetText(currentPage > 0 ? std::to_string(currentPage) : "");
        RightIndex->SetText(std::to_string(currentPage + 1));
    }

    bool canClick = true;
    Ref<Animation> anim;
};
COMPONENT(ChangeBookPage, FIELDS(currentPage, Book, LeftButton, RightButton, canvasGroup, LeftIndex, RightIndex));

/// Comic panels that swap when two are tapped. Each is a button whose first child is its highlight.
class ChangeManHuaPos : public Component {
public:
    /// In the story's order, from the top.
    List<Ref<SceneObject>> ManHuaList;
    Ref<NodeController_Ex> WinNode;

private:
    static constexpr float kSeconds = 0.3f;

    void OnCreate() override {
        for (const Ref<SceneObject>& panel : ManHuaList)
            panel->Require<Button>()->onClick.Subscribe(this, [this, panel] { ClickManHua(panel); });
    }

    static Tween Highlight(Ref<SceneObject> panel, float alpha) {
        return tween::Fade(panel->Child(0)->Require<CanvasGroup>(), alpha, kSeconds);
    }

    void ClickManHua(Ref<SceneObject> tt) {
        if (!std::exchange(canClick, false)) return;
        if (!SelectedManHua) {
            SelectedManHua = tt;
            Highlight(tt, 1).OnComplete(this, [this] { canClick = true; });
            return;
        }
        Highlight(SelectedManHua, 0);
        tween::Move(SelectedManHua, tt->Position(), kSeconds);
        tween::Move(tt, SelectedManHua->Position(), kSeconds).OnComplete(this, [this] {
            if (IsInOrder()) WinNode->CheckCompletion();
            canClick = true;
            SelectedManHua = nullptr;
        });
    }

    bool IsInOrder() const {
        for (int i = 1; i < ManHuaList.Count(); ++i) {
            if (ManHuaList[i - 1]->Position().y <= ManHuaList[i]->Position().y) return false;
        }
        return true;
    }

    Ref<SceneObject> SelectedManHua;
    bool canClick = true;
};
COMPONENT(ChangeManHuaPos, FIELDS(ManHuaList, WinNode));

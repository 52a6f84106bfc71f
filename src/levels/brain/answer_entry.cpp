// Puzzles whose answer is keyed in, set or ticked, and then handed in.

#include "levelframework/nodes/node_action.h"
#include "levelframework/nodes/node_controller.h"

/// A keypad that takes each digit once. Its 8 and 9 can be turned, and type what they then look like.
class Level038_InputController : public Component {
public:
    Ref<Label> textField;
    Ref<Button> CheckBtn;
    /// The 8, then the 9.
    List<Ref<SceneObject>> CanBeRotateObj;
    /// Shown once infinity has been typed.
    Ref<SceneObject> FlagObj;
    Ref<NodeController_Ex> SuccessNode, FailedNode;

    void AddChar(std::string key) {
        if (ReadsInfinity()) {
            if (key == "8") return;
            numString.clear();
            UpdateTextField();
        }
        if (key == "8" && IsOnItsSide(CanBeRotateObj[0])) {
            numString.clear();
            key = kInfinity;
        } else if (key == "9" && IsUpsideDown(CanBeRotateObj[1])) {
            key = "6";
        }
        if (Holds(key) || (key == "9" && Holds("6")) || (key == "6" && Holds("9"))) return;
        numString += key;
        UpdateTextField();
    }

    void DeleteChar() {
        if (numString.empty()) return;
        numString.resize(ReadsInfinity() ? 0 : numString.size() - 1);  // the sign is several bytes long
        UpdateTextField();
    }

    void UpdateTextField() {
        textField->SetText(numString);
        if (ReadsInfinity()) FlagObj->SetActive(true);
    }

private:
    static constexpr std::string_view kInfinity = "∞";
    /// Degrees to either side.
    static constexpr float kSidewaysSlack = 20, kUpsideDownSlack = 90;

    static bool IsOnItsSide(Ref<SceneObject> digit) {
        return std::abs(std::fmod(digit->LocalAngle(), 180.0f) - 90) <= kSidewaysSlack;
    }
    static bool IsUpsideDown(Ref<SceneObject> digit) { return std::abs(digit->LocalAngle() - 180) <= kUpsideDownSlack; }

    void OnCreate() override {
        CheckBtn->onClick.Subscribe(this, [this] { (ReadsInfinity() ? SuccessNode : FailedNode)->CheckCompletion(); });
    }
    bool ReadsInfinity() const { return textField->text == kInfinity; }
    bool Holds(std::string_view key) const { return textField->text.find(key) != std::string::npos; }

    std::string numString;
};
COMPONENT(Level038_InputController, FIELDS(textField, CheckBtn, CanBeRotateObj, FlagObj, SuccessNode, FailedNode),
          OPERATIONS(AddChar, DeleteChar, UpdateTextField));

/// Three digits that must add up to ten. Every key is spent by one press, but the 1 lasts for two.
class Level041_NumInputController : public Component {
public:
    Ref<Label> text;
    Ref<Button> okBtn, resetBtn;
    /// Named like "Num7". Each has a canvas group, which fades it when it is spent.
    List<Ref<Button>> NumButtons;
    /// Takes the touches once the puzzle is solved.
    Ref<Image> GameMask;
    Ref<NodeController_Ex> SuccessNode, FailedNode;
    /// Has no effect.
    std::string defaultStr;

    void AddNum(std::string digit) {
        if (index > kTerms) return;
        if (digit == "1" && Num1Count == 0) {
            Num1Count = 1;
        } else {
            Spend(digit.at(0));
        }
        std::string sum = index == 1 ? kBlankSum : text->text;
        text->SetText(sum.insert(kTermSpacing * (index - 1), digit));
        InputNum[index - 1] = ParseInt(digit);
        ++index;
    }

    void Check() {
        if (index <= kTerms || InputNum[0] + InputNum[1] + InputNum[2] != kTotal) return FailedNode->CheckCompletion();
        GameMask->SetRaycastTarget(true);
        SuccessNode->CheckCompletion();
    }

    void ResetText() {
        index = 1;
        RestoreKeys();
        text->SetText(kBlankSum);
    }

private:
    static constexpr int kTerms = 3, kTotal = 10;
    static constexpr const char* kBlankSum = " +  +  = 10";
    /// In characters.
    static constexpr int kTermSpacing = 4, kDigitInName = 3;
    static constexpr float kSpentAlpha = 0.25f;

    static void SetUsable(Ref<Button> key, bool usable) {
        key->SetInteractable(usable);
        key->Object()->Require<CanvasGroup>()->SetAlpha(usable ? 1 : kSpentAlpha);
    }

    void OnCreate() override {
        okBtn->onClick.Subscribe(this, [this] { Check(); });
        resetBtn->onClick.Subscribe(this, [this] { ResetText(); });
    }

    void OnEnable() override {
        GameMask->SetRaycastTarget(false);
        RestoreKeys();
    }

    void Spend(char digit) {
        for (const Ref<Button>& key : NumButtons) {
            if (key->Name().at(kDigitInName) == digit) return SetUsable(key, false);
        }
    }

    void RestoreKeys() {
        Num1Count = 0;
        for (const Ref<Button>& key : NumButtons) SetUsable(key, true);
    }

    /// The next term, from 1.
    int index = 1;
    int Num1Count = 0;
    List<int> InputNum{-1, -1, -1};
};
COMPONENT(Level041_NumInputController,
          FIELDS(text, okBtn, resetBtn, NumButtons, GameMask, SuccessNode, FailedNode, defaultStr),
          OPERATIONS(AddNum, Check, ResetText));

/// Passes while a clock's four digits read 09:00.
class Lv77_ClockResCheck : public Component, public INodeCompletionCheck_Ex {
public:
    Ref<Label> txt1, txt2, txt3, txt4;

    bool Check() override { return txt1->text == "0" && txt2->text == "9" && txt3->text == "0" && txt4->text == "0"; }
};
COMPONENT(Lv77_ClockResCheck, FIELDS(txt1, txt2, txt3, txt4));

/// A choice that a tap ticks and unticks. Its first child is the tick.
class selectedBtn : public Component {
public:
    bool IsSelected() const { return state; }
    void SetSelected(bool selected) {
        state = selected;
        go->SetActive(selected);
    }

private:
    void OnCreate() override {
        go = Object()->Child(0);
        OnPointer(Pointer::Click, [this] { SetSelected(!state); });
    }

    Ref<SceneObject> go;
    bool state = false;
};
COMPONENT(selectedBtn);

/// Three questions about one sheet of choices. An answer is right when exactly its choices are ticked.
class selectedBtnMgr : public Component {
public:
    List<Ref<selectedBtn>> seles;
    /// Transparent until it blinks.
    Ref<Image> wrong;
    /// Fired by the right answers to the three questions.
    Ref<NodeController_Ex> an1, an2, nc;

    void Answer1() { MoveOnIfRight(answer1, an1); }
    void Answer2() { MoveOnIfRight(answer2, an2); }
    void Answer3() {
        if (!IsTicked(answer3)) return ShowWrong();
        logs::Debug("The last question is answered");
        nc->CheckCompletion();
    }

    void ShowWrong() {
        if (std::exchange(isShow, true)) return;
        tween::Fade(wrong, 1, kBlinkSeconds).Loops(2, LoopType::Yoyo).Ease(Ease::Linear).OnKill(this, [this] {
            isShow = false;
        });
    }

    void ResetState() {
        for (const Ref<selectedBtn>& choice : seles) choice->SetSelected(false);
    }

private:
    static constexpr float kBlinkSeconds = 0.5f;

    bool IsTicked(const List<int>& answer) const {
        for (int i = 0; i < seles.Count(); ++i) {
            if (seles[i]->IsSelected() != answer.Contains(i)) return false;
        }
        return true;
    }

    void MoveOnIfRight(const List<int>& answer, Ref<NodeController_Ex> next) {
        if (!IsTicked(answer)) return ShowWrong();
        ResetState();
        next->CheckCompletion();
    }

    /// Places in `seles`.
    List<int> answer1{0, 10}, answer2{7}, answer3{2, 3, 8, 11};
    bool isShow = false;
};
COMPONENT(selectedBtnMgr, FIELDS(seles, wrong, an1, an2, nc),
          OPERATIONS(Answer1, Answer2, Answer3, ShowWrong, ResetState));

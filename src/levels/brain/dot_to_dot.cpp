#include "levelframework/nodes/node_controller.h"

/// Points to pass in one stroke and in their order. One passed too early spoils the stroke.
class Lv160_qiuyin : public Component {
public:
    List<Ref<SceneObject>> goLinePointsCorrect;
    /// Fired in every frame from the last point until the finger lifts.
    Ref<NodeController_Ex> ncWin;

    /// Where on the screen this stroke has passed a point, in passing order.
    const List<Vec2>& Passed() const { return listTmp; }

private:
    /// Screen pixels.
    static constexpr float kReach = 20;

    void OnStart() override {
        for (const Ref<SceneObject>& point : goLinePointsCorrect) {
            listScreenPosCorrect.push_back(Camera::WorldToScreen(point->Position()));
        }
        ResetStroke(false);
    }

    void OnUpdate() override {
        if (input::PointerWentDown()) {
            ResetStroke(true);
        } else if (input::PointerWentUp()) {
            ResetStroke(false);
        }
        if (!isRecording) return;
        PassPointAt(input::PointerPosition());
        if (std::ranges::equal(listTmp, listScreenPosCorrect)) ncWin->CheckCompletion();
    }

    void ResetStroke(bool recording) {
        isRecording = recording;
        listCurLinePoints = listScreenPosCorrect;
        listTmp.clear();
    }

    void PassPointAt(Vec2 finger) {
        const auto reached =
            std::ranges::find_if(listCurLinePoints, [finger](Vec2 point) { return Distance(point, finger) < kReach; });
        if (reached == listCurLinePoints.end()) return;
        listTmp.push_back(*reached);
        listCurLinePoints.erase(reached);
    }

    List<Vec2> listScreenPosCorrect;
    /// Not yet passed.
    List<Vec2> listCurLinePoints;
    List<Vec2> listTmp;
    bool isRecording = false;
};
COMPONENT(Lv160_qiuyin, FIELDS(goLinePointsCorrect, ncWin));

/// Shows a stroke as it is traced: a line from each passed point to the next, and from the last to the finger.
/// The lines are its children, one for each point, with their pivots at their left ends.
class TracedLine : public Component {
public:
    Ref<Lv160_qiuyin> tracer;
    /// The finger has lifted from a stroke that joined some points.
    Event<> onBrokenOff;

private:
    void OnLateUpdate() override {
        const List<Vec2>& passed = tracer->Passed();
        for (int index = 0; index < Object()->ChildCount(); ++index) {
            const Ref<SceneObject> line = Object()->Child(index);
            line->SetActive(index < passed.Count());
            if (!line->IsActive()) continue;
            Stretch(line, passed[index], index + 1 < passed.Count() ? passed[index + 1] : input::PointerPosition());
        }
        if (std::exchange(shownPoints_, passed.Count()) > 1 && passed.empty()) onBrokenOff.Invoke();
    }

    static void Stretch(Ref<SceneObject> line, Vec2 from, Vec2 to) {
        line->SetPosition(Camera::ScreenToWorld(from));
        line->SetLocalAngle(SignedAngle({1, 0}, to - from));
        line->SetSize({Distance(from, to), line->Size().y});
    }

    int shownPoints_ = 0;
};
COMPONENT(TracedLine, FIELDS(tracer, onBrokenOff));

/*
 * Answers the level's clear and error events with a sound and a mark at the position they carry. A
 * correct mark is made anew and stays; wrong marks are reused through a queue that holds the
 * hidden ones.
 */
#include <queue>

#include "foundation/events/event_message.h"
#include "foundation/sound/sound_manager.h"

/// Marks right and wrong moves where they were made. Its own image shields a solved level from further touches.
class InGameResultUiController : public Component {
public:
    Template CorrectUiPrefab;
    /// Its tween components play each time it is shown.
    Template ErrorUiPrefab;

private:
    static constexpr float kWrongMarkStay = 1;

    void OnCreate() override {
        img = Object()->Require<Image>();
        EventMessage::Subscribe(this, EventMessage::EventType::BrainLevelClear,
                                [this](const EventMessage& clear) { MarkCorrect(clear.passingPosition); });
        EventMessage::Subscribe(this, EventMessage::EventType::BrainLevelError,
                                [this](const EventMessage& error) { MarkWrong(error.passingPosition); });
    }

    void MarkCorrect(Vec3 position) {
        logs::Debug("InGameResultUiController.BrainLevelClear");
        PlaySound(AudioTypeDefault::Audio_Correct);
        // From here on the image catches touches; nothing in this class switches that off again.
        img->raycastTarget = true;
        Instantiate(CorrectUiPrefab, Object())->SetPosition(position);
    }

    void MarkWrong(Vec3 position) {
        PlaySound(AudioTypeDefault::Audio_Wrong);
        const Ref<SceneObject> mark = TakeWrongMark();
        mark->SetPosition(position);
        // A reused mark has already played its tweens, so they must start over.
        for (const Ref<TweenAnimation>& motion : mark->GetComponents<TweenAnimation>()) motion->Restart();
        timers::After(this, kWrongMarkStay, [this, mark] {
            // Hidden before it joins the queue, so that a waiting mark is not visible.
            mark->SetActive(false);
            ErrorPool.push(mark);
        });
    }

    Ref<SceneObject> TakeWrongMark() {
        // Three wrong moves within a second need three marks; a later move takes the one that has
        // rested longest.
        if (ErrorPool.empty()) return Instantiate(ErrorUiPrefab, Object());
        const Ref<SceneObject> mark = ErrorPool.front();
        ErrorPool.pop();
        // Puts an old mark in front of its siblings, where a new one would be.
        mark->SetAsLastSibling();
        mark->SetActive(true);
        return mark;
    }

    Ref<Image> img;
    std::queue<Ref<SceneObject>> ErrorPool;
};
COMPONENT(InGameResultUiController, FIELDS(CorrectUiPrefab, ErrorUiPrefab));

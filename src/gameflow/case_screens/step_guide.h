#pragma once

#include "engine/engine.h"

/// Leads the player through the first case: at once in the first step, and later after a while without progress.
class ZXGuide : public Component {
public:
    static inline Ref<ZXGuide> Instance;

    /// One of each for every step.
    List<Ref<SceneObject>> guidePoints;
    List<std::string> guideDes;
    Ref<Label> txtContent;
    /// The arrow.
    Ref<SceneObject> guileObj;

    /// The first step's guide is there from the start, and from the third step on the arrow stays away.
    void showGuide(int index);
    /// The text stays.
    void hiddenGuide() { guileObj->SetActive(false); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnStepChanged(int step);

    float currentTime = 0;
    bool isStartTime = false;
};

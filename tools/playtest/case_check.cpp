#include "playtest/case_check.h"

#include "levels/cases/detective/case_controller.h"

namespace {

constexpr std::string_view kLevelFile = "/level.yaml";
constexpr float kSmallestArea = 80;

/// Null for an area that can be circled where it is seen.
const char* FaultOf(Ref<SceneObject> area) {
    const Ref<SceneObject> picture = area->Parent();
    if (!picture || picture->Name() != "CaseScene") return "does not stand directly in the scene";
    if (glm::abs(area->LocalScale()) != Vec3(1) || area->LocalAngle() != 0) return "is scaled or turned";
    if (std::min(area->Size().x, area->Size().y) < kSmallestArea) return "is too small to touch";
    const Vec2 reach = glm::abs(Vec2(area->LocalPosition())) + area->Size() / 2.0f;
    return reach.x > picture->Size().x / 2 || reach.y > picture->Size().y / 2 ? "lies off the picture" : nullptr;
}

void CheckCase(const std::string& key, List<std::string>& faults) {
    const ContentNode file = content::ParseKey(key);
    const Template objects = Template::Build(file, key);
    const auto controllers = objects.Root()->GetComponentsInChildren<ZhenTanController>();
    if (controllers.Count() != 1) return faults.push_back(Format("{}: a case uses screens/case/frame once", key));

    const List<Ref<SceneObject>>& areas = controllers[0]->AnswerPoints;
    for (const char* texts : {"questions", "answers", "tips"}) {
        const ContentNode* list = file.Find(texts);
        const std::size_t count = list ? list->items.size() : 0;
        if (count != areas.size())
            faults.push_back(Format("{}: {} {} for {} answer areas", key, count, texts, areas.size()));
    }
    for (const Ref<SceneObject>& area : areas) {
        if (const char* fault = FaultOf(area))
            faults.push_back(Format("{}: the answer area {} {}", key, area->Name(), fault));
    }
}

}  // namespace

List<std::string> FindCaseFaults() {
    List<std::string> faults;
    for (const std::string& file : content::ListFiles("cases", ".yaml")) {
        if (!file.ends_with(kLevelFile)) continue;
        try {
            CheckCase(file.substr(0, file.size() - kLevelFile.size()), faults);
        } catch (const ContentError& error) {
            faults.push_back(error.what());
        }
    }
    return faults;
}

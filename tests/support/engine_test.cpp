/*
 * Builds test objects from YAML text, finds them by name and checks the log at the end.
 */
#include "support/engine_test.h"

EngineTest::~EngineTest() {
    // Ends the run first, so that errors logged during its teardown count too.
    run.reset();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

Ref<SceneObject> EngineTest::Place(const std::string& objects) {
    return Instantiate(Template::Build(ContentNode::Parse("objects:\n" + objects, "test/level.yaml"), "Test"), canvas);
}

Ref<SceneObject> EngineTest::Get(std::string_view name) const {
    for (const Ref<SceneObject>& object : canvas->Subtree()) {
        if (object->Name() == name) return object;
    }
    throw std::runtime_error(Format("there is no object '{}'", name));
}

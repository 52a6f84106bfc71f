/*
 * Checks how YAML text turns into scene objects, records and assets. The tests write small files
 * through the fixture, then place a scene from text or load by name through AssetHandle, and
 * compare the result or the error. ShelfRecord and NeedyProbe are registered so that this YAML can
 * name them.
 */
#include "support/engine_test.h"

using testing::HasSubstr;

namespace {

class ShelfRecord : public Record {
public:
    int size = 0;
    List<Ref<ShelfRecord>> neighbours;
};
RECORD(ShelfRecord, FIELDS(size, neighbours));

class NeedyProbe : public Component {
public:
    Ref<Image> picture;
};
// A reference listed in FIELDS must be given, so a bare NeedyProbe is refused.
COMPONENT(NeedyProbe, FIELDS(picture));

using ContentTest = EngineTest;

TEST_F(ContentTest, EachFaultIsReportedWithItsFileAndLine) {
    files.Write("loop.yaml", "children:\n  - use: loop");
    files.Write("needy.yaml", "params: {size: required}\nsize: $size");
    const std::pair<const char*, const char*> faults[] = {
        {"- with: [Imag]", "test/level.yaml:3: there is no component 'Imag' (did you mean"},
        {"- image: {sprit: a}", "test/level.yaml:3: Image has no field 'sprit'"},
        {"- image: nowhere", "test/level.yaml:3: there is no picture 'nowhere'"},
        {"- image: {fillMethod: Round}", "test/level.yaml:3: fillMethod: expected one of None, Horizontal"},
        {"- at: [1, x]", "test/level.yaml:3: expected a number, found 'x'"},
        {"- colour: red", "test/level.yaml:3: an object has no property 'colour'"},
        {"- {at: 1, at: 2}", "test/level.yaml:3: 'at' is given twice"},
        {"- with: [NeedyProbe]", "test/level.yaml:3: NeedyProbe needs its 'picture'"},
        {"- with: [NeedyProbe: Twin]", "test/level.yaml:3: 'Twin' has no Image"},
        {"- {name: Twin, with: [NeedyProbe: Twin]}", "test/level.yaml:3: 'Twin' is ambiguous"},
        {"- with: [Button: Twin.Jump]", "test/level.yaml:3: nothing on 'Twin' has an operation 'Jump'"},
        {"- with: [Button: Twin.SetActive]", "test/level.yaml:3: SetActive needs an argument"},
        {"- with: [TweenAnimation: {property: Alpha}]", "test/level.yaml:3: Test/ has no Graphic"},
        {"- use: needy", "test/level.yaml:3: needy.yaml needs 'size'"},
        {"- use: loop", "loop.yaml:2: loop.yaml includes itself"},
        {"- {at: [1, 2}", "test/level.yaml:3: "},
    };
    for (const auto& [line, message] : faults) {
        const auto load = [this, line = line] { Place(std::string("- name: Twin\n") + line); };
        EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

TEST_F(ContentTest, AUsedTemplateKeepsItsOwnNamesAndTakesArgumentsAndOverrides) {
    files.Write("switch.yaml", R"(
params: {also: []}
size: 100
image: {color: red}
with: [Button: {onClick: Lamp.SetActive(true)}, EventTrigger: {onClick: $also}]
children: [{name: Lamp, active: false, with: [Label: {text: a, fontSize: 12}]}])");
    Place(R"(
- {name: Left, use: switch, at: [-200, 0]}
- {name: Right, use: switch, at: [200, 0], args: {also: Lamp.SetLocalX(7)}, override: {Lamp: {with: [Label: b]}}}
- {name: Lamp})");
    // Names inside a template belong to the used copy, so the tap shows Right's own Lamp and
    // leaves Left's hidden. The argument `also` is read in the placing text, so it moves the Lamp
    // that stands beside Left and Right. The override replaces the label's text and keeps its
    // fontSize of 12.
    player.Tap("Right");
    EXPECT_FALSE(Get("Left")->Find("Lamp")->IsActive());
    const Ref<Label> label = Player::Find("Right/Lamp")->Require<Label>();
    EXPECT_EQ(std::pair(label->text, label->fontSize), std::pair(std::string("b"), 12.0f));
    EXPECT_EQ(Get("Test(Clone)")->Find("Lamp")->LocalPosition().x, 7);
}

TEST_F(ContentTest, LoadsEndInTheNextFrameAndAFailureIsLoggedOnce) {
    files.Write("records/shelves.yaml",
                "shelf/a: {type: ShelfRecord, neighbours: [shelf/b]}\nshelf/b: {type: ShelfRecord}");
    files.Write("store.yaml", "type: ShelfRecord\nneighbours: [shelf/*, {size: 3}]");
    files.Write("thing.yaml", "image: props/apple");
    AssetHandle store = AssetHandle::Load("store"), thing = AssetHandle::Load("thing");
    const AssetHandle missing = AssetHandle::Load("missing"), missingAgain = AssetHandle::Load("missing");
    EXPECT_FALSE(store.IsDone());
    player.Frames(1);

    const auto neighbours = store.Result().As<ShelfRecord>()->neighbours;
    ASSERT_EQ(neighbours.Count(), 3);
    EXPECT_EQ(neighbours[0]->neighbours[0], neighbours[1]);
    EXPECT_EQ(neighbours[2]->size, 3);
    EXPECT_TRUE(missing.HasFailed() && missingAgain.HasFailed());
    // Both handles for the absent name fail, but the log gets a single error.
    EXPECT_EQ(log.TakeErrors().Count(), 1);

    const Ref<Tracked> root = thing.Result();
    EXPECT_FALSE(root.As<SceneObject>()->IsInScene());
    // The loaded object lives outside the scene, and releasing its handle destroys it, which the
    // reference shows by turning false.
    thing.Release();
    EXPECT_FALSE(root);
}

}  // namespace

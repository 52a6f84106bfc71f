/*
 * Checks the UI layer from the outside: each test places a small scene from YAML text or calls a
 * drawing type directly, lets a scripted player pass frames and touch the screen, then reads back
 * positions, painted quads or scroll state. Paint tests build a DrawList from whatever is active
 * at that moment, so anything left over from an earlier step would count too. In the control
 * tests, handlers move an object named Mark, and its coordinates tell which handler ran. Layout,
 * tweens and scrolling need frames to take effect, hence the waits between a change and its check.
 */
#include "engine/drawing/painter.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

class NumberList : public ScrollList {
    // The row number becomes the cell's name, so that the scrolling test can look up row 50 with
    // Find("50").
    void ShowRow(Ref<SceneObject> cell, int row) override { cell->SetName(std::to_string(row)); }
};
COMPONENT(NumberList);

using UiTest = EngineTest;

// Rebuilds each laid out line from its letters, so markup that the layout consumed is absent from
// the result and markup it kept as text shows up.
List<std::string> LinesOf(std::string_view text, float width) {
    List<std::string> lines;
    for (const TextLayout::Line& line : TextLayout::Of(text, width).lines) {
        std::u32string characters;
        for (const TextLayout::Letter& letter : line.letters) characters += letter.character;
        lines.push_back(EncodeUtf8(characters));
    }
    return lines;
}

/// The area that the scene's quads cover, in screen pixels.
float PaintedArea() {
    DrawList list;
    list.Build();
    float area = 0;
    for (const Quad& quad : list.quads) {
        // Half the cross product of the diagonals is the area of a convex quad, turned or not. For
        // a 400 by 75 rectangle the diagonals are (400, 75) and (-400, 75), which gives 60000 / 2
        // = 30000.
        const Vec2 a = quad.corners[2] - quad.corners[0], b = quad.corners[3] - quad.corners[1];
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

TEST_F(UiTest, LinesBreakByChineseRulesAndALongTextShrinks) {
    EXPECT_THAT(LinesOf("把手机倾斜一点", 4), ElementsAre("把手机", "倾斜一点")) << "between words, never inside one";
    EXPECT_THAT(LinesOf("一只小猫，", 4), ElementsAre("一只", "小猫，"));
    EXPECT_THAT(LinesOf("小猫舒服了", 4), ElementsAre("小猫", "舒服了")) << "a particle leans on its word";
    // The text has 15 characters, so a width of 10 needs two lines wherever it breaks; the break
    // can therefore move forward to the comma.
    EXPECT_THAT(LinesOf("今天去公园，我们明天去动物园玩", 10), ElementsAre("今天去公园，", "我们明天去动物园玩"))
        << "between phrases where that takes no more lines";
    EXPECT_THAT(LinesOf("好，我们明天去动物园玩吧", 10), ElementsAre("好，我们明天去动物园", "玩吧"))
        << "not after a phrase too short to fill a line";
    EXPECT_THAT(LinesOf("他说“好”", 3), ElementsAre("他说", "“好”"));
    // The complete color tag vanishes, while the unfinished "<b" at the end stays as ordinary
    // text. The run 1234 is kept whole.
    EXPECT_THAT(LinesOf("一二1234\n<color=red>三</color><b", 3), ElementsAre("一二", "1234", "三<b"));

    Place("- {name: Text, size: [200, 60], with: [Label: 一二三四五六七八九十一二]}");
    const Vec2 taken = Get<Label>("Text")->TextSize();
    // Twelve characters must wrap and shrink to fit 200 by 60. The lower bound of 50 catches text
    // that shrank further than it had to; the extra 0.5 allows for rounding.
    EXPECT_TRUE(taken.x <= 200 && taken.y <= 60.5f && taken.y > 50);
}

TEST_F(UiTest, AFillPaintsItsShareOfThePicture) {
    for (const char* fill : {"Horizontal", "Vertical, fillOrigin: Top", "Radial", "Horizontal, sprite: ui/button"}) {
        const auto placed = Place(Format("- {{size: [400, 200], image: {{fillAmount: 0.375, fillMethod: {}}}}}", fill));
        // The picture covers 400 * 200 = 80000 pixels and 0.375 of that is 30000, whatever the
        // direction of the fill.
        EXPECT_NEAR(PaintedArea(), 30000, 1) << fill;
        // PaintedArea sums the whole scene, so the picture just measured has to be switched off
        // before the next one is placed.
        placed->SetActive(false);
    }
}

TEST_F(UiTest, TheDrawListChangesOnlyWhenThePictureDoes) {
    Place("- {name: Slate, size: 50, with: [RawImage]}\n- {image: props/apple, with: [Label: 好]}");
    // The test keeps a pointer to the same texture the component shows, so the later Set changes
    // the shown pixels without touching the component.
    const auto texture = Get<RawImage>("Slate")->texture = std::make_shared<Texture>(4, 4);
    DrawList before, after;
    before.Build();
    player.Frames(5);
    after.Build();
    EXPECT_TRUE(before == after);
    // One changed texel moves no quad, yet the rebuilt list has to compare as different.
    texture->Set(1, 1, {255, 0, 0, 255});
    after.Build();
    EXPECT_FALSE(before == after);
}

TEST_F(UiTest, AMaterialPaintsIntoARenderTextureThatAnotherShows) {
    const auto mask = std::make_shared<RenderTexture>(8, 8);
    Material brush([](const Material& material) {
        // The edge is copied when the shading function is made, so that function does not follow
        // later changes of the material's value.
        return [edge = material.GetFloat("edge")](Vec2 uv, Vec4 texel) { return texel + (uv.y < edge ? 0.5f : 0); };
    });
    Material shown([](const Material& material) {
        // The texture is captured by reference and must outlive the returned function; here the
        // test's own pointer to the mask keeps it alive.
        return [&painted = material.GetTexture("mask")](Vec2 uv, Vec4 texel) {
            return Vec4(Vec3(texel), 1 - painted.Sample(uv).x);
        };
    });
    brush.SetFloat("edge", 0.5f);
    shown.SetTexture("mask", mask);
    mask->Draw(brush);
    // Each draw adds 0.5 to the texels above the edge, so the second has to build on the first: 0
    // + 0.5 + 0.5 = 1.
    mask->Draw(brush);
    const Texture apple = shown.Shade(Sprite::Load("props/apple")->Pixels());
    // At height 0.3 the mask holds 1, so alpha is 1 - 1 = 0. At 0.6, past the edge of 0.5, the
    // mask is still 0 and alpha is 1.
    EXPECT_EQ(apple.Sample({0.5f, 0.3f}).a, 0);
    EXPECT_EQ(apple.Sample({0.5f, 0.6f}).a, 1);
}

TEST_F(UiTest, LayoutsPlaceTheActiveChildren) {
    Place(R"(
- {name: Row, with: [RowLayout: {spacing: 10}], children: [{name: A, size: 100}, {name: B, size: 50}, {name: C, size: 30}]}
- {with: [GridLayout: {columns: 2, cellSize: 100}], children: [{}, {}, {name: Third}]})");
    // The row is 100 + 10 + 50 + 10 + 30 = 200 wide and centred, so it ends at 100 and the middle
    // of C lies at 100 - 15 = 85.
    EXPECT_EQ(Vec2(Get("C")->LocalPosition()), Vec2(85, 0));
    // With two columns of 100 the third cell opens the second row, half a cell left of and below
    // the centre.
    EXPECT_EQ(Vec2(Get("Third")->LocalPosition()), Vec2(-50, -50));
    Get("B")->SetActive(false);
    player.Frames(1);
    // Without B its gap goes too: 100 + 10 + 30 = 140, which ends at 70 and puts C at 70 - 15 =
    // 55.
    EXPECT_EQ(Vec2(Get("C")->LocalPosition()), Vec2(55, 0));
}

TEST_F(UiTest, ControlsObeyTheirCanvasGroup) {
    Place(R"(
- name: Group
  with: [CanvasGroup: {interactable: false}]
  children:
    - {name: Slider, size: [400, 80], image: {}, with: [Slider: {maxValue: 8, onValueChanged: Mark.SetLocalX}]}
    - {name: Button, at: [0, 200], size: 80, image: {}, with: [Button: Mark.SetLocalY(1)]}
- {name: Mark})");
    // The first pass runs while the group is not interactable and must leave Mark alone; the end
    // of the pass switches the group on. In the second, a finger 100 right of the centre is 300
    // along a 400 wide slider, so the value is 300 / 400 * 8 = 6, and the button adds the 1.
    for (const Vec2& expected : {Vec2(0, 0), Vec2(6, 1)}) {
        player.Drag("Slider", {100, 0});
        player.Tap("Button");
        EXPECT_LT(Distance(Get("Mark")->LocalPosition(), expected), 1e-3f);
        Get<CanvasGroup>("Group")->interactable = true;
    }
}

TEST_F(UiTest, AButtonTakesTapsOnlyOnceItIsFullyShown) {
    Place(R"(
- {name: Growing, at: [-200, 0], scale: 0, size: 120, image: {}, with: [Button: Mark.SetLocalX(1)]}
- {name: Sudden, at: [0, 0], active: false, size: 120, image: {}, with: [Button: Mark.SetLocalX(2)]}
- {name: Bare, at: [200, 0], with: [Button: Mark.SetLocalX(3)], children: [{size: 120, image: {}}]}
- {name: Sliding, at: [0, -300], active: false, size: 120, image: {}, with: [Button: Mark.SetLocalX(4)]}
- {name: Pressed, at: [200, -300], with: [Button: Mark.SetLocalX(5)], children: [{name: Face, size: 120, image: {}}]}
- {name: Mark})");
    int pressesOnFace = 0;
    // Listens on the child that lies under the finger, to show later that the child's own listener
    // and the parent's button both get the same press.
    const Subscription pressing =
        input::Listen(Get("Face"), Pointer::Down, Owner::Run(), [&](const PointerEvent&) { ++pressesOnFace; });
    // As quick as a finger that was drumming on the spot already.
    const auto tapAt = [&](const char* name) {
        input::ReportFingerDown(0, Spot(name).OnScreen());
        player.Frames(1);
        input::ReportFingerUp(0);
        player.Frames(1);
        const float clicked = Get("Mark")->LocalPosition().x;
        Get("Mark")->SetLocalX(0);
        return clicked;
    };
    tween::Scale(Get("Growing"), 1, 0.5f);
    // Halfway through the half second of growth; the later wait of 0.5 takes it well past the end.
    player.Wait(0.25f);
    EXPECT_EQ(tapAt("Growing"), 0) << "while it grows";
    player.Wait(0.5f);
    EXPECT_EQ(tapAt("Growing"), 1);

    Get("Sudden")->SetActive(true);
    EXPECT_EQ(tapAt("Sudden"), 0) << "in the frame it appears";
    // The two frames spent by the refused tap are enough for the button to count as shown.
    EXPECT_EQ(tapAt("Sudden"), 2);
    EXPECT_EQ(tapAt("Bare"), 3) << "a button seen through its children alone";

    Get("Sliding")->SetActive(true);
    tween::LocalMove(Get("Sliding"), Vec3(0, -200, 0), 0.6f);
    // The slide lasts 0.6 seconds, so it is still moving at 0.4 and has come to rest after the
    // further 0.3.
    player.Wait(0.4f);
    EXPECT_EQ(tapAt("Sliding"), 0) << "while it slides in";
    player.Wait(0.3f);
    EXPECT_EQ(tapAt("Sliding"), 4);

    EXPECT_EQ(tapAt("Face"), 5) << "a button whose child takes the press";
    EXPECT_EQ(pressesOnFace, 1);
    // Having been shown once must not count after a deactivation: the button has to start over
    // when it returns.
    Get("Pressed")->SetActive(false);
    player.Frames(1);
    Get("Pressed")->SetActive(true);
    EXPECT_EQ(tapAt("Face"), 0) << "in the frame it appears again";
}

TEST_F(UiTest, ALongListScrollsWithAFewRowsAndStaysWithinItsEnds) {
    files.Write("row.yaml", "size: [400, 100]");
    Place(
        "- {name: List, size: [400, 500], image: {}, with: [Scroller: 100, NumberList: {scroller: ., cellPrefab: "
        "row}]}");
    const Ref<Scroller> scroller = Get<Scroller>("List");
    Get<NumberList>("List")->SetRowCount(100);
    // Pulls the list down while it is already at its top; it must settle at exactly 0 again.
    player.Drag({0, 200}, {0, -200});
    player.Wait(2);
    EXPECT_EQ(scroller->Position(), 0);

    // The finger covers 400 pixels, or four rows of 100, so a position above 6 can only come from
    // the glide after release.
    player.Drag({0, -200}, {0, 200}, 0.2f);
    player.Wait(3);
    EXPECT_GT(scroller->Position(), 6) << "it glides on after a fling";

    scroller->ScrollTo(50, 0.3f, Ease::OutCubic);
    player.Wait(1);
    EXPECT_EQ(Player::Find("50")->LocalPosition().y, 0);
    player.Scroll({0, 0}, -100);
    player.Wait(5);
    // Five rows of 100 fit in the height of 500, so the furthest position is 100 - 5 = 95, however
    // hard the wheel is turned.
    EXPECT_EQ(scroller->Position(), 95);
    // Five visible rows plus one spare serve all 100.
    EXPECT_EQ(Get("List")->ChildCount(), 6);
}

TEST_F(UiTest, ParticlesInFlightOutliveAStop) {
    Place("- {name: Spray, with: [Particles: {sprite: props/star, burst: 5, rate: 10, lifetime: 2}]}");
    const Ref<Particles> spray = Get<Particles>("Spray");
    // Five from the burst and ten from 1.05 seconds at 10 per second make 15; the odd 0.05 keeps
    // the check clear of the moment the tenth appears.
    player.Wait(1.05f);
    spray->Stop();
    EXPECT_EQ(spray->Count(), 15);
    // Two more seconds use up the lifetime of the youngest particle, and the stopped spray adds no
    // others.
    player.Wait(2);
    EXPECT_EQ(spray->Count(), 0);
}

}  // namespace

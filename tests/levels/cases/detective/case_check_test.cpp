/*
 * Writes small made-up cases as content files and compares everything FindCaseFaults reports about
 * them with a complete list. The first test breaks the form of a case: its frame, its tips and the
 * shape and place of its answer areas. The second keeps the form right and sets the areas against
 * the clues drawn in the pictures. Since the lists must match exactly, a sound area proves itself
 * by being absent from them.
 */
#include "playtest/case_check.h"

#include "support/engine_test.h"

namespace {

using CaseCheck = EngineTest;

// Carries no data-clue mark, so it can serve as the picture of one area and as the lid over
// another.
constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="80"><rect width="80" height="80"/></svg>)";

TEST_F(CaseCheck, NamesEveryFaultOfABrokenCase) {
    files.Write("cases/bare/level.yaml", "objects: [name: Clue]");
    files.Write("cases/unreadable/level.yaml", "objects: [use: no/such_template]");
    files.Write("cases/broken/square.svg", kSquare);
    // Sound only just fits: the picture reaches 340 sideways and 350 up and down, and 300 + 40 =
    // 340 while -310 - 40 = -350. Astray reaches -301 - 40 = -341, one too far. Tiny fails on its
    // height of 79 alone, as the areas of 80 pass.
    files.Write("cases/broken/level.yaml", R"(
questions: [a, b, c, d, e]
answers: [a, b, c, d, e]
tips: [a]
objects:
  - use: screens/case/frame
    args:
      story: s
      mission: m
      answerAreas: [Sound, Nested, Turned, Tiny, Astray]
      scene:
        - {name: Sound, at: [300, -310], image: ./square, children: [{name: Nested, size: [80, 80]}]}
        - {name: Turned, size: [80, 80], angle: 10}
        - {name: Tiny, size: [200, 79]}
        - {name: Astray, at: [-301, 0], size: [80, 80]})");
    EXPECT_THAT(FindCaseFaults(), testing::UnorderedElementsAre(
                                      "cases/bare: a case uses screens/case/frame once",
                                      testing::HasSubstr("no/such_template"), "cases/broken: 1 tips for 5 answer areas",
                                      "cases/broken: the answer area Nested does not stand directly in the scene",
                                      "cases/broken: the answer area Turned is scaled or turned",
                                      "cases/broken: the answer area Tiny is too small to touch",
                                      "cases/broken: the answer area Astray lies off the picture"));
}

TEST_F(CaseCheck, FindsEachAnswerAreaOnItsClue) {
    files.Write("cases/clues/square.svg", kSquare);
    // Squares of a backdrop as big as the picture, marked as the clues of areas; 340, 350 is the middle.
    files.Write("cases/clues/backdrop.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="680" height="700">
  <rect width="680" height="700" fill="#ffffff"/>
  <g data-clue="Marked"><rect x="40" y="40" width="40" height="40"/></g>
  <g data-clue="Moved"><rect x="600" y="600" width="40" height="40"/></g>
  <g data-clue="Covered"><rect x="320" y="330" width="40" height="40"/></g>
</svg>)");
    // The scene counts from the middle with y upwards, the drawing from the top left with y
    // downwards. Marked is drawn around (60, 60), which is (60 - 340, 350 - 60) = (-280, 290) in
    // the scene. Moved is drawn around (620, 620), which is (280, -270), far from its area at (0,
    // 200). Lid comes after the backdrop and stands in the middle, over the clue of Covered.
    files.Write("cases/clues/level.yaml", R"(
questions: [a, b, c, d, e]
answers: [a, b, c, d, e]
tips: [a, b, c, d, e]
objects:
  - use: screens/case/frame
    args:
      story: s
      mission: m
      answerAreas: [Marked, Moved, Covered, Unmarked, Hidden]
      scene:
        - {image: ./backdrop}
        - {name: Marked, at: [-280, 290], size: [80, 80]}
        - {name: Moved, at: [0, 200], size: [80, 80]}
        - {name: Covered, size: [80, 80]}
        - {name: Lid, image: ./square}
        - {name: Unmarked, at: [200, 0], size: [80, 80]}
        - {name: Hidden, at: [-200, 0], active: false, image: ./square})");
    EXPECT_THAT(
        FindCaseFaults(),
        testing::UnorderedElementsAre(
            "cases/clues: the answer area Moved misses its clue, drawn around (620, 620) of cases/clues/backdrop",
            "cases/clues: the answer area Covered has its clue covered by Lid",
            testing::StartsWith("cases/clues: the answer area Unmarked has no clue drawn for it"),
            "cases/clues: the answer area Hidden has its clue in cases/clues/square, which is not shown"));
}

}  // namespace

#include "playtest/case_check.h"

#include "support/engine_test.h"

namespace {

using CaseCheck = EngineTest;

TEST_F(CaseCheck, NamesEveryFaultOfABrokenCase) {
    files.Write("cases/bare/level.yaml", "objects: [name: Clue]");
    files.Write("cases/unreadable/level.yaml", "objects: [use: no/such_template]");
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
        - {name: Sound, at: [300, -310], size: [80, 80], children: [{name: Nested, size: [80, 80]}]}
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

}  // namespace

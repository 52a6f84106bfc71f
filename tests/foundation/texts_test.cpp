/*
 * Checks which text a key yields under a locale, and what a comma separated table answers for
 * cells it lacks. LoadTable writes both files before it places the LocalLanguage that names them.
 * The table is one shared instance, and a later load replaces what the earlier one left.
 */
#include "foundation/tables/csv_controller.h"
#include "foundation/texts/localisation.h"
#include "host/device/device.h"
#include "support/engine_test.h"

namespace {

class TextsTest : public EngineTest {
protected:
    void LoadTable(const std::string& keys, const std::string& texts) {
        files.Write("keys.txt", keys);
        files.Write("texts.txt", texts);
        Place("- with: [LocalLanguage: {txt_key: keys.txt, txt_fanti: texts.txt}]");
    }
};

TEST_F(TextsTest, OnlySimplifiedSystemsShowSimplifiedTextsAndObjects) {
    // Keys and texts pair up by line. A backslash and an n inside a line must come out as a line
    // break, and the carriage return must not become part of the key.
    LoadTable("关闭\r\n两\\n行\n", "關閉\n兩\\n行\n");
    const List<std::pair<std::string, bool>> locales = {
        {"zh", true}, {"zh_CN.UTF-8", true}, {"zh-Hans-HK", true}, {"zh_TW", false}, {"en_US", false}};
    for (const auto& [locale, simplified] : locales) {
        SCOPED_TRACE(locale);
        device::SetLocale(locale);
        const Ref<SceneObject> screen = Place(R"(
- text: " 关闭 "
- with: [Label, MLT_TMPApplier: {MLT_Asset: {MLT: "两\n行"}}]
- {name: Cn, with: [MLT_GameObjectSwitcher: {CN: Cn, CNFanti: Fanti}]}
- {name: Fanti}
)");
        EXPECT_EQ(screen->Child(0)->Require<Label>()->text, simplified ? "关闭" : "關閉");
        EXPECT_EQ(screen->Child(1)->Require<Label>()->text, simplified ? "两\n行" : "兩\n行");
        EXPECT_EQ(screen->Find("Cn")->IsActive(), simplified);
        EXPECT_NE(screen->Find("Fanti")->IsActive(), simplified);
        EXPECT_EQ(LocalLanguage::getLocalTxt(" 没有 "), "没有");
    }
}

TEST_F(TextsTest, TheFirstLineOfAKeyWinsAndABlankLineEndsTheTable) {
    device::SetLocale("zh_TW");
    std::string keys = "0\n", texts = "first\n";
    for (int line = 0; line < 1200; ++line) {
        keys += Format("{}\n", line);
        texts += Format("text {}\n", line);
    }
    // Key 0 now has three rows, "first", "text 0" and "last". The 1202 lines before the blank one
    // make only three entries of cnList, so one entry covers many lines.
    LoadTable(keys + "0\n\nlate\n", texts + "last\n\nunread\n");

    EXPECT_EQ(LocalLanguage::current->cnList.Count(), 3);
    EXPECT_EQ(LocalLanguage::getLocalTxt("0"), "first");
    EXPECT_EQ(LocalLanguage::getLocalTxt("1199"), "text 1199");
    EXPECT_EQ(LocalLanguage::getLocalTxt("late"), "late");
}

TEST_F(TextsTest, FilesOfDifferentLengthsLeaveEveryTextSimplified) {
    device::SetLocale("zh_TW");
    LoadTable("关\n开\n", "關\n");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("loadLocalTxt.failed..."));
    EXPECT_EQ(LocalLanguage::getLocalTxt("关"), "关");
}

TEST_F(TextsTest, ATableAnswersCellsOrSaysWhatIsMissing) {
    csvController& table = csvController::GetInstance();
    files.Write("table.csv", "a,,b\r\n7,x\r\n");
    table.loadFile(files.Path(), "table.csv");
    EXPECT_EQ(table.getString(0, 2), "b");
    EXPECT_EQ(table.getInt(1, 0), 7);
    // Row 1 has two cells: the x is there but is no number and throws, while column 2 gives a
    // marker text or -2, and a row past the end gives -1.
    EXPECT_ANY_THROW(table.getInt(1, 1));
    EXPECT_EQ(table.getString(1, 2), "error_collom_data");
    EXPECT_EQ(table.getInt(1, 2), -2);
    EXPECT_EQ(table.getInt(2, 0), -1);

    table.readByText("a\r\n");
    // Unlike loadFile, readByText keeps the carriage return and the empty last row.
    EXPECT_EQ(table.arrayData, (List<List<std::string>>{{"a\r"}, {""}}));
    table.loadFile(files.Path(), "missing.csv");
    EXPECT_EQ(table.getString(0, 0), "error_row_data");
}

}  // namespace

/*
 * Runs the playtest commands inside the test process and judges them by their result and by what
 * they print. Hear catches the standard output of one command, while the command line tests catch
 * the error output of RunCommandLine. The tests cover a picture that is saved, pictures that
 * cannot be saved, broken content laid over the shipped files, and refused arguments. Tests that
 * need a window are skipped under the address sanitizer.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "player/scratch_folder.h"
#include "playtest/commands.h"

namespace {

using testing::HasSubstr;

/// What a command printed, and whether it said all went well.
struct Said {
    bool wentWell;
    std::string out;
};

// The capture must end on both ways out, because GoogleTest allows only one capture of the
// standard output at a time. If the command throws, its output is dropped and the exception goes
// on to the test.
Said Hear(const std::function<bool()>& command) {
    testing::internal::CaptureStdout();
    try {
        const bool wentWell = command();
        return {wentWell, testing::internal::GetCapturedStdout()};
    } catch (...) {
        testing::internal::GetCapturedStdout();
        throw;
    }
}

/// A window's graphics driver is unloaded at the end still holding memory, which the address sanitizer takes for the
/// program's leak; there, what needs a window is left to the plain build.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kWindowsLeak = true;
#else
constexpr bool kWindowsLeak = false;
#endif
// Must be a macro: GTEST_SKIP returns from the function it stands in, so inside a helper it would
// leave only the helper.
#define NEEDS_A_WINDOW() \
    if (kWindowsLeak) GTEST_SKIP() << "a window's graphics driver leaks under the address sanitizer"

std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

// A picture cut short would lack its closing bytes, so the end of the file is checked as well as
// the result.
TEST(Shot, WritesTheWholePicture) {
    NEEDS_A_WINDOW();
    const ScratchFolder files;
    const std::string path = files.Path() + "/home.png";
    const Said said = Hear([&] { return playtest::Shot({}, "screens/home/home", path); });
    EXPECT_TRUE(said.wentWell) << said.out;
    // The last chunk of a PNG, with its checksum.
    EXPECT_TRUE(Read(path).ends_with(std::string("IEND\xae\x42\x60\x82", 8)));
}

TEST(Shot, APictureThatCannotBeWrittenFailsWithTheFileAndTheCause) {
    NEEDS_A_WINDOW();
    const ScratchFolder files;
    // The two paths fail at different moments: /dev/full can be opened but refuses every write,
    // while the folder of the other does not exist, so the file cannot even be created.
    for (const auto& [path, cause] : {std::pair<std::string, std::string>{"/dev/full", "No space left on device"},
                                      {files.Path() + "/nowhere/home.png", "No such file or directory"}}) {
        const Said said = Hear([&] { return playtest::Shot({}, "screens/home/home", path); });
        EXPECT_FALSE(said.wentWell);
        EXPECT_THAT(said.out, HasSubstr(Format("cannot save {}: {}", path, cause)));
    }
}

TEST(Solve, APictureThatCannotBeWrittenFailsTheWalkthrough) {
    NEEDS_A_WINDOW();
    const ScratchFolder files;
    // Solve chooses the names of its pictures and is given only the folder. A link waiting under
    // the name of the first picture sends that one to the full device.
    std::filesystem::create_symlink("/dev/full", files.Path() + "/baby_photo-start.png");
    const Said said = Hear([&] { return playtest::Solve({}, {"baby_photo"}, files.Path()); });
    EXPECT_FALSE(said.wentWell);
    EXPECT_THAT(said.out, HasSubstr(files.Path() + "/baby_photo-start.png: No space left on device"));
    EXPECT_THAT(said.out, HasSubstr("0 passed, 1 failed"));
}

/// A file laid over the shipped content that stops the game as it starts, and the fault that must come first.
struct Broken {
    const char* file;
    const char* text;
    const char* fault;
};

const Broken kBrokenHome{"screens/home/home.yaml", "name: Home\nwith: [NoSuchThing]\n",
                         "screens/home/home.yaml:2: there is no component 'NoSuchThing'"};
// Lines count from 1: the description is the first, objects the second, and Hen with the unknown
// component the third.
const Broken kBrokenLevel{"levels/baby_photo/level.yaml",
                          "description: 挂上母鸡年纪最小的那张照片\nobjects:\n  - {name: Hen, with: [NoSuchThing]}\n",
                          "levels/baby_photo/level.yaml:3: there is no component 'NoSuchThing'"};

// One command run against one broken file. The text in what becomes the end of the test's name, so
// it may hold only letters, digits and underscores.
struct BrokenRun {
    const char* what;
    Broken broken;
    std::function<bool(const GameOptions&)> command;
    bool needsAWindow = false;
};

class BrokenContentTest : public testing::TestWithParam<BrokenRun> {};

TEST_P(BrokenContentTest, TheFirstLineNamesTheFileAndLine) {
    if (GetParam().needsAWindow) NEEDS_A_WINDOW();
    const ScratchFolder files;
    files.Write(GetParam().broken.file, GetParam().broken.text);
    // The scratch folder becomes a content folder of the game, and the broken file has the same
    // relative path as the shipped one it replaces.
    const GameOptions options{.run = {.contentFolders = {files.Path()}}};
    const Said said = Hear([&] { return GetParam().command(options); });
    EXPECT_FALSE(said.wentWell);
    // Only the first line counts: a fault that appears further down, after its consequences, fails
    // the test.
    EXPECT_THAT(Split(said.out, '\n')[0], HasSubstr(GetParam().broken.fault)) << said.out;
}

INSTANTIATE_TEST_SUITE_P(
    , BrokenContentTest,
    testing::Values(
        BrokenRun{"Check", kBrokenHome, [](const GameOptions& options) { return playtest::Check(options); }},
        BrokenRun{"Campaign", kBrokenHome, playtest::Campaign},
        BrokenRun{"Monkey", kBrokenHome, [](const GameOptions& options) { return playtest::Monkey(options, 100, {}); }},
        BrokenRun{"MonkeyInALevel", kBrokenLevel,
                  [](const GameOptions& options) { return playtest::Monkey(options, 100, {"baby_photo"}); }},
        BrokenRun{"Solve", kBrokenLevel,
                  [](const GameOptions& options) { return playtest::Solve(options, {"baby_photo"}, ""); }},
        BrokenRun{"Shot", kBrokenHome,
                  [](const GameOptions& options) {
                      // A folder of its own for the picture, apart from the broken content. It
                      // lasts until Shot has returned.
                      const ScratchFolder files;
                      return playtest::Shot(options, "screens/home/home", files.Path() + "/home.png");
                  },
                  true}),
    [](const auto& info) { return std::string(info.param.what); });

/// A command line that is refused, and what it must say.
struct Refused {
    const char* what;
    List<const char*> words;
    List<std::string> said;
};

class CommandLineTest : public testing::TestWithParam<Refused> {};

TEST_P(CommandLineTest, SaysWhatIsWrongAsAPersonWould) {
    // As in any argument list, the program's name comes first and the refused words follow it.
    List<const char*> words{"playtest"};
    words.insert(words.end(), GetParam().words.begin(), GetParam().words.end());
    testing::internal::CaptureStderr();
    const int status = playtest::RunCommandLine(words.Count(), words.data());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(status, 0);
    for (const std::string& piece : GetParam().said) EXPECT_THAT(said, HasSubstr(piece));
    // Keeps the answer short enough to read, so the fault is not buried under pages of help.
    EXPECT_LT(said.size(), 600u) << said;
}

// An unknown command must be answered with some of the known ones. For the counts, both 0 and a
// negative number are refused with the same lower limit of 1.
INSTANTIATE_TEST_SUITE_P(
    , CommandLineTest,
    testing::Values(Refused{"NoSuchCommand", {"nosuch"}, {"nosuch is no command", "  check ", "  monkey ", "  shot "}},
                    Refused{"NoFrames", {"monkey", "--frames", "0"}, {"--frames: 0 is too few: it takes at least 1"}},
                    Refused{"NoPasses", {"solve", "--passes", "-2"}, {"--passes: -2 is too few: it takes at least 1"}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace

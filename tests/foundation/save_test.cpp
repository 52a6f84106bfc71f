/*
 * Puts the save store through quits, kills, failed writes, damaged files and odd values. Restart
 * stands for quitting and starting again: it ends the run, begins another on the same folder and
 * opens the store anew, so what is read afterwards came from disk. Values go in through
 * SaveHandler, which keeps them in memory and writes in a later frame or at the quit, while File
 * and KeysOnDisk reach the file behind its back. Tests that start a whole GameSession end the
 * fixture's run first.
 */
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <thread>

#include "foundation/save/save_file.h"
#include "foundation/save/saved_values.h"
#include "gameflow/progress/stats_manager.h"
#include "host/device/device.h"
#include "host/storage/storage.h"
#include "player/game_session.h"
#include "support/engine_test.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AnyOf;

namespace {

class SaveTest : public EngineTest {
protected:
    SaveTest() { Open(); }

    // The old run has to be gone before the store is opened again, as the folder can be claimed by
    // one instance at a time. Ending it also writes out what is still pending.
    void Restart() {
        run.reset();
        Begin();
        Open();
    }
    void Begin() { run.emplace(RunOptions{.contentFolders = {files.Path(), content::FindShippedFolder()}}); }
    void Open() {
        storage::Open(files.Path());
        SaveHandler::Initialize();
    }

    static int Keys() { return SaveHandler::GetSystemData("keys", 0); }
    // The last argument asks for the value to be written without a separate commit; with false it
    // stays in memory until ApplyChangesToDatabase.
    static void SaveKeys(int count) { SaveHandler::SetSystemData("keys", count, true); }
    /// Each write gives other bytes.
    static std::string Bytes() { return storage::Read(SaveHandler::kFileName).value_or(""); }
    static SaveFile File() { return SaveFile(device::kProductName); }
    // Each entry is encrypted under its own name, so the name is needed twice: to find the entry
    // and to decrypt it. Throws if the file has no such entry.
    static int KeysOnDisk() { return ParseInt(SaveHandler::DecryptString(File().Load().system.at("keys"), "keys")); }
};

TEST_F(SaveTest, EveryKindOfValueOutlastsAQuitInTheSameFrame) {
    // A leap day with milliseconds shows up both a calendar slip and any rounding of the time.
    const DateTime moment = std::chrono::local_days(std::chrono::year(2024) / 2 / 29) + 23h + 59min + 7s + 5ms;
    const std::set<int> numbers = {-1, 4};
    SaveHandler::SetSystemData("flag", true, true);
    SaveHandler::SetSystemData("volume", 0.8f, true);
    SaveHandler::SetSystemData<std::string>("名字", "小\"明\"\n", true);
    SaveHandler::SetSystemData("numbers", numbers, false);
    SaveObject_System<DateTime>("moment", {}).SetValue(moment, false);
    // Commits the two values set with false. No frame passes before the restart, so the quit
    // itself has to do the writing.
    SaveHandler::ApplyChangesToDatabase();
    Restart();

    EXPECT_TRUE(SaveHandler::GetSystemData("flag", false));
    EXPECT_EQ(SaveHandler::GetSystemData("volume", 0.0f), 0.8f);
    EXPECT_EQ(SaveHandler::GetSystemData<std::string>("名字", ""), "小\"明\"\n");
    EXPECT_EQ(SaveHandler::GetSystemData<std::set<int>>("numbers", {}), numbers);
    EXPECT_EQ(SaveObject_System<DateTime>("moment", {}).value(), moment);
    // Names are hidden in the file as well as values.
    EXPECT_FALSE(Contains(Bytes(), "volume"));
}

TEST_F(SaveTest, OnlyImmediateAndCommittedChangesAreWritten) {
    SaveHandler::SetSystemData("keys", 9, false);
    // Replaces the uncommitted 9, which therefore must not reach the file.
    SaveKeys(1);
    EXPECT_EQ(Keys(), 1);
    player.Frames(1);
    const std::string written = Bytes();

    // Saving an equal value and committing without a change must both cause no write. Since a new
    // write would give other bytes, the unchanged bytes prove it.
    SaveKeys(1);
    SaveHandler::ApplyChangesToDatabase();
    player.Frames(1);
    SaveHandler::SetSystemData("keys", 5, false);
    player.Frames(1);
    EXPECT_EQ(Keys(), 5);
    EXPECT_EQ(Bytes(), written);
    Restart();
    // The uncommitted 5 was visible in memory but is lost at the quit; the file still holds 1.
    EXPECT_EQ(Keys(), 1);
}

TEST_F(SaveTest, SlotsKeepTheirOwnDataAndAreRememberedByLaterRuns) {
    // Slot data cannot be read until a slot has been loaded, not even with a fallback.
    EXPECT_THROW(SaveHandler::GetTempData("score", 0, 1), std::logic_error);
    for (const int slot : {1, 2}) {
        SaveHandler::LoadTempData(slot);
        // Slot 1 gets 10 and slot 2 gets 20 under the same name and group, so a mix-up between
        // slots shows in the number.
        SaveHandler::SetTempData("score", 10 * slot, 7, true);
    }
    // Goes to slot 2, the last one loaded, and into group 8 next to the score in group 7.
    SaveHandler::SetTempData("lives", 3, 8, false);
    SaveHandler::ApplyChangesToDatabase();
    SaveHandler::LoadTempData(1);
    Restart();

    SaveHandler::LoadTempData(1);
    EXPECT_EQ(SaveHandler::GetTempData("score", 0, 7), 10);
    SaveHandler::LoadTempData(2);
    EXPECT_EQ(SaveHandler::GetTempData("lives", 0, 8), 3);
    // Removes the group from the loaded slot, after which reading it gives the fallback again.
    SaveHandler::DeleteTempDataGroup(8);
    EXPECT_EQ(SaveHandler::GetTempData("lives", 0, 8), 0);
    Restart();

    SaveHandler::DeleteAllTempDataTable();
    Restart();
    EXPECT_TRUE(File().Load().slots.empty());
}

TEST_F(SaveTest, AWriteThatFailsAtAnyStepLeavesAWholeFileAndIsTriedAgain) {
    // Puts a whole file on disk first, so that the failure at step 1 has an older state to fall
    // back on.
    SaveKeys(0);
    player.Frames(1);
    int step = 1;
    for (;; ++step) {
        // Fails exactly one storage operation, the one numbered step: for step 3 the counter goes
        // 2, 1, 0 and fails on the third call, then turns negative and lets the rest through,
        // including the retry.
        storage::InjectFaults([left = step]() mutable { return --left == 0; });
        SaveKeys(step);
        player.Frames(1);
        // A write without an error had fewer operations than step, so each of them has failed once
        // and the loop is done.
        if (log.TakeErrors().empty()) break;
        // Either value is fine, depending on whether the failure came before or after the new file
        // took the old one's place. What must not happen is a file that cannot be read.
        EXPECT_THAT(KeysOnDisk(), AnyOf(step - 1, step));
        // The store tries again by itself within about a second; nothing is saved anew here.
        player.Wait(1.1f);
        EXPECT_EQ(KeysOnDisk(), step);
    }
    EXPECT_GT(step, 5) << "create, write, flush, rename and the folder's flush";
}

TEST_F(SaveTest, AKillDuringSavesLeavesOneWholeState) {
    for (int round = 0; round < 12; ++round) {
        const int before = Keys();
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // In the parent the condition is false at once. In the child it stays true, so the child
        // saves until it is killed.
        for (int count = before + 1; saver == 0; ++count) {
            SaveKeys(count);
            SaveHandler::SetSystemData("twin", count, true);
            run->Frame();
            // Tells the parent that the first new value has had its frame, so at least before + 1
            // must be found later.
            if (count == before + 1 && write(saved[1], "!", 1) != 1) _exit(1);
        }
        // With the parent's write end closed, the read below returns 0 if the child dies early,
        // where it would otherwise wait for ever.
        close(saved[1]);
        char signal;
        EXPECT_EQ(read(saved[0], &signal, 1), 1);
        close(saved[0]);
        // The delay grows from 0 to 11 * 170 = 1870 microseconds, so the kills fall at different
        // points of a write.
        std::this_thread::sleep_for(round * 170us);
        kill(saver, SIGKILL);
        // The child must be gone completely before Restart opens the same folder.
        waitpid(saver, nullptr, 0);

        Restart();
        EXPECT_GT(Keys(), before);
        // Both values are set in the same frame and so belong to one write; different numbers
        // would mean a half written state.
        EXPECT_EQ(SaveHandler::GetSystemData("twin", 0), Keys());
    }
}

TEST_F(SaveTest, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    SaveKeys(3);
    player.Frames(1);
    const std::string sound = Bytes();
    std::string flipped = sound;
    // Flips a single bit in the middle, the smallest damage there is.
    flipped[flipped.size() / 2] ^= 1;
    // The file is well formed here, but its entry was encrypted under a name other than its own.
    // One such entry condemns the whole file.
    File().Write({.system = {{"keys", SaveHandler::EncryptString("3", "another key")}}});
    const std::string foreignEntry = Bytes();

    int count = 0;
    for (const std::string& damaged :
         {std::string(), sound.substr(0, sound.size() - 1), flipped, std::string(300, '\xa7'), foreignEntry}) {
        files.Write(SaveHandler::kFileName, damaged);
        Restart();
        EXPECT_EQ(Keys(), 0);
        EXPECT_EQ(log.Count("the save is damaged"), ++count);
        // The number in the name goes up with each damaged file, from 1 to 5, so an older copy is
        // not overwritten, and the copy has the same bytes as the file that was found.
        EXPECT_EQ(storage::Read(Format("{}.damaged-{}", SaveHandler::kFileName, count)), damaged);
    }
}

TEST_F(SaveTest, TheGameReachesItsFirstSceneOnADamagedFile) {
    run.reset();
    files.Write(SaveHandler::kFileName, "not a save at all, though long enough to be one");
    const GameSession session({.storageFolder = files.Path()});
    player.WaitFor("Home");
    EXPECT_EQ(log.Count("the save is damaged"), 1);
}

TEST_F(SaveTest, AValueOfTheWrongTypeStartsAfreshOnItsKeyAlone) {
    const auto entry = [](const std::string& key, const std::string& value) {
        return std::pair(key, SaveHandler::EncryptString(value, key));
    };
    // The text "3" and a list stand where numbers are expected. Both decrypt properly, so this is
    // a matter of single values and not of a damaged file.
    File().Write({.system = {entry("KeyCount", "\"3\""), entry("SignUpCount", "[1,2]"), entry("kept", "7")}});
    run.reset();
    const GameSession session({.storageFolder = files.Path()});
    player.WaitFor("Home");
    // The count reads 2, its starting value, and not the 3 inside the text.
    EXPECT_EQ(StatsManager::KeyCount(), 2);
    EXPECT_EQ(SaveHandler::GetSystemData("kept", 0), 7);
    EXPECT_EQ(log.Count("the saved value of KeyCount cannot be read"), 1);
    EXPECT_EQ(log.Count("the saved value of SignUpCount cannot be read"), 1);
    EXPECT_EQ(log.Count("the save is damaged"), 0);
}

TEST_F(SaveTest, AValueBeyondItsTypeReadsAsUnsetAndTheRestStands) {
    // The fallbacks are values that a careless conversion would hardly produce. 4294967299, for
    // example, is 2^32 + 3 and would wrap to 3 in an int, and 1e39 is beyond a float but not a
    // double.
    const std::set<int> noNumbers = {-9};
    const DateTime never{};
    // Each is read as the type it was saved as; a value of another type, or too large for its own, counts as unset.
    const std::vector<std::pair<std::string, std::function<bool()>>> cases = {
        {"4294967299", [] { return SaveHandler::GetSystemData("n", -1) == -1; }},
        {"-2147483649", [] { return SaveHandler::GetSystemData("n", -1) == -1; }},
        {"true", [] { return SaveHandler::GetSystemData("n", -1) == -1; }},
        {"3.7", [] { return SaveHandler::GetSystemData("n", -1) == -1; }},
        {"1e400", [] { return SaveHandler::GetSystemData("n", -1) == -1; }},
        {"1e400", [] { return SaveHandler::GetSystemData("n", -1.0f) == -1.0f; }},
        {"1e39", [] { return SaveHandler::GetSystemData("n", -1.0f) == -1.0f; }},
        {"1", [] { return SaveHandler::GetSystemData("n", false) == false; }},
        {"[1,2.5]", [&] { return SaveHandler::GetSystemData("n", noNumbers) == noNumbers; }},
        {"\"2024-13-45T99:99:99.000\"", [&] { return SaveHandler::GetSystemData("n", never) == never; }},
        {"\"2023-02-29T10:00:00.000\"", [&] { return SaveHandler::GetSystemData("n", never) == never; }},
        {"\"2024-05-06T10:61:00.000\"", [&] { return SaveHandler::GetSystemData("n", never) == never; }},
    };
    int warnings = 0;
    for (const auto& [stored, readsAsUnset] : cases) {
        File().Write({.system = {{"n", SaveHandler::EncryptString(stored, "n")},
                                 {"kept", SaveHandler::EncryptString("7", "kept")}}});
        Restart();
        EXPECT_TRUE(readsAsUnset()) << stored;
        // One more warning per case: the value is reported once, and its neighbour still reads as
        // 7.
        EXPECT_EQ(log.Count("the saved value of n cannot be read"), ++warnings) << stored;
        EXPECT_EQ(SaveHandler::GetSystemData("kept", 0), 7) << stored;
    }
    EXPECT_EQ(log.Count("the save is damaged"), 0);
    // An integer may be read as a float, although the reverse, such as 3.7 as an int, was refused
    // above.
    EXPECT_EQ(SaveHandler::GetSystemData("kept", 0.0f), 7.0f) << "a whole number is a number";
}

TEST_F(SaveTest, AFullWalletStaysFull) {
    // 2147483647 is the largest int, so adding 3 has to stop there and not wrap to a negative
    // count.
    File().Write({.system = {{"KeyCount", SaveHandler::EncryptString("2147483647", "KeyCount")}}});
    run.reset();
    const GameSession session({.storageFolder = files.Path()});
    player.WaitFor("Home");
    StatsManager::AddKey(3, "test");
    EXPECT_EQ(StatsManager::KeyCount(), std::numeric_limits<int>::max());
}

TEST_F(SaveTest, WhatIsNoPlainFileIsLeftAloneAndTheStoreStaysClosed) {
    const fs::path save = fs::path(files.Path()) / SaveHandler::kFileName;
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"a folder", [&] { fs::create_directory(save); }},
        {"a pipe, which would hold a reader until something wrote to it", [&] { mkfifo(save.c_str(), 0600); }},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", save); }},
    };
    for (const auto& [what, make] : cases) {
        make();
        // Opening must refuse by the kind of file, without reading first: a pipe would block and
        // the endless device would have no end.
        EXPECT_THAT([&] { Restart(); },
                    testing::ThrowsMessage<storage::NotAFile>(testing::HasSubstr("save.dat is not a plain file")))
            << what;
        // Asks about the link itself and not its target, so a link that was moved away or replaced
        // by nothing is noticed.
        EXPECT_TRUE(fs::exists(fs::symlink_status(save))) << what;
        // A closed store throws where it could have answered 0, so the game cannot mistake it for
        // an empty save.
        EXPECT_THAT([] { Keys(); }, testing::ThrowsMessage<std::logic_error>("未加载系统数据")) << what;
        fs::remove(save);
    }
}

TEST_F(SaveTest, AFileFarLargerThanAnySaveIsSetAside) {
    files.Write(SaveHandler::kFileName, "");
    // Stretches the empty file to 1 << 30 bytes, or 1 GiB, without writing its contents.
    fs::resize_file(fs::path(files.Path()) / SaveHandler::kFileName, std::uintmax_t{1} << 30);
    Restart();
    EXPECT_EQ(Keys(), 0);
    EXPECT_EQ(log.Count("the save is damaged"), 1);
    // The file set aside keeps its full size, so nothing was cut off on the way.
    EXPECT_EQ(fs::file_size(fs::path(files.Path()) / Format("{}.damaged-1", SaveHandler::kFileName)),
              std::uintmax_t{1} << 30);
}

TEST_F(SaveTest, ASaveKeptElsewhereThroughALinkIsWrittenThere) {
    SaveKeys(4);
    player.Frames(1);
    const fs::path save = fs::path(files.Path()) / SaveHandler::kFileName;
    const fs::path elsewhere = fs::path(files.Path()) / "elsewhere";
    fs::create_directory(elsewhere);
    fs::rename(save, elsewhere / "kept.dat");
    // The target is relative and is resolved from the folder that holds the link.
    fs::create_symlink("elsewhere/kept.dat", save);
    Restart();
    EXPECT_EQ(Keys(), 4);
    SaveKeys(5);
    player.Frames(1);
    // Replacing the save by a rename onto the link would turn it into a plain file; the new data
    // has to go to the target.
    EXPECT_TRUE(fs::is_symlink(save));
    Restart();
    EXPECT_EQ(Keys(), 5);
    EXPECT_EQ(fs::directory_iterator(elsewhere)->path().filename(), "kept.dat") << "no draft is left beside it";
}

TEST_F(SaveTest, ASecondInstanceIsTurnedAway) {
    // The child process plays the second instance while the first still holds the folder.
    const pid_t second = fork();
    if (second == 0) {
        // It drops its own copy of the claim; the first instance keeps the original.
        _exit(Guarded([&] { storage::Open(files.Path()); }) || log.Count("already running") != 1);
    }
    // Starts as a failure, so the test does not pass if waiting for the child goes wrong.
    int status = -1;
    waitpid(second, &status, 0);
    EXPECT_EQ(status, 0);
}

TEST_F(SaveTest, TheOpensslCommandDecryptsAnEntry) {
    // Two digits per byte; the unsigned type keeps bytes of 128 and above from printing as
    // negative numbers.
    const auto hex = [](const auto& bytes) {
        std::string digits;
        for (const unsigned char byte : bytes) digits += Format("{:02x}", byte);
        return digits;
    };
    files.Write("entry", SaveHandler::EncryptString("[1,2,3]", "slots"));
    // The string has 16 characters, and their bytes serve directly as the 16 byte vector. The
    // command therefore gets the hex of the characters, 32 digits in all.
    const std::string vector = SaveHandler::GetMd5Str(Format("{}{}", device::kProductName, device::kModel));
    const std::string command =
        Format("openssl enc -d -aes-256-cbc -a -A -K {0} -iv {1} -in '{2}/entry' -out '{2}/plain'",
               hex(cipher::DeriveKey("slots", 1)), hex(vector), files.Path());
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(storage::Read("plain"), "[1,2,3]");
    // These are the middle 16 of the 32 digits of the MD5 of "abc".
    EXPECT_EQ(SaveHandler::GetMd5Str("abc"), "3CD24FB0D6963F7D");
}

}  // namespace

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "player/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// A machine for the set-up script: a copy of it in a scratch project whose package list holds one missing package,
/// and a PATH with the system's own tools but a package manager that only talks.
class InstallPackagesTest : public testing::Test {
protected:
    InstallPackagesTest() {
        // The script is taken from the project that holds the shipped content, so the tests run
        // the real one and not a duplicate.
        const fs::path project = fs::path(content::FindShippedFolder()).parent_path();
        fs::create_directories(Path("scripts"));
        fs::create_directories(Path("bin"));
        fs::copy_file(project / "scripts/install-packages", Path("scripts/install-packages"));
        // The list opens with a remark, which must not be taken for a package: the tests expect
        // x11-apps alone.
        files.Write("scripts/packages.txt", "# what the game needs\nx11-apps\n");
        // Only these tools are linked, as bin is the whole PATH. There is no sudo among them,
        // whatever the machine itself has.
        for (const char* tool : {"bash", "sh", "grep", "dirname", "basename", "mkdir", "tail", "env", "seq"})
            fs::create_symlink(fs::path("/usr/bin") / tool, Path("bin/") + tool);
        // Failing for every question makes each package look as if it were not installed.
        Tool("dpkg-query", "exit 1");
        Tool("id", "echo \"$USER_ID\"");
        // As chatty as the real one installing a few packages.
        Tool("apt-get",
             "echo \"$*\" >>\"$CALLS\"\n"
             "for n in $(seq 550); do echo \"Unpacking part $n ...\"; done\n"
             "[ -z \"$APT_FAILS\" ] || { echo 'E: Unable to locate package x11-apps'; exit 100; }");
    }

    std::string Path(std::string_view inside) const { return Format("{}/{}", files.Path(), inside); }

    void Tool(const std::string& name, const std::string& script) const {
        files.Write("bin/" + name, "#!/bin/sh\n" + script + "\n");
        // A written file is not executable by itself, and without this the shell could not run the
        // tool.
        fs::permissions(Path("bin/" + name), fs::perms::owner_all);
    }

    /// Runs the script as the user `id`, and returns its exit status; `said` is what it printed.
    int Install(int id, bool aptFails = false) {
        // With env -i the script sees only the variables named here, so nothing from the tester's
        // own environment can change the outcome.
        const std::string command = Format(
            "cd '{0}' && env -i PATH='{0}/bin' USER_ID={1} CALLS='{0}/calls' {2} scripts/install-packages "
            ">'{0}/said' 2>&1",
            files.Path(), id, aptFails ? "APT_FAILS=1" : "");
        const int status = std::system(command.c_str());
        said = Read("said");
        // The result of std::system is a wait status, not an exit code. A shell ended by a signal
        // has no exit code and gives -1, which no test takes for success.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Read(std::string_view inside) const {
        std::ifstream file(Path(inside));
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return std::move(bytes).str();
    }

    ScratchFolder files;
    std::string said;
};

TEST_F(InstallPackagesTest, SaysInTwoLinesWhatItInstallsAndLogsTheRest) {
    EXPECT_EQ(Install(0), 0) << said;
    // The empty last piece comes from the newline that ends the output, so these are exactly two
    // lines.
    EXPECT_THAT(Split(said, '\n'),
                testing::ElementsAre("Installing x11-apps", HasSubstr("build/install-packages.log"), ""));
    // Part 550 is the last one printed, so finding it shows that the log goes on to the end.
    EXPECT_THAT(Read("build/install-packages.log"), HasSubstr("Unpacking part 550"));
    EXPECT_THAT(Read("calls"), HasSubstr("install -y --no-install-recommends x11-apps"));
}

TEST_F(InstallPackagesTest, AFailureShowsTheLogAndItsEnd) {
    EXPECT_NE(Install(0, true), 0);
    EXPECT_THAT(said, HasSubstr("Installing failed. The end of " + Path("build/install-packages.log")));
    EXPECT_THAT(said, HasSubstr("E: Unable to locate package x11-apps"));
    // The tool prints over 550 lines before it fails, and only the end of them may reach the
    // screen.
    EXPECT_LT(Split(said, '\n').Count(), 25) << said;
}

TEST_F(InstallPackagesTest, WithoutRootOrSudoItSaysWhatToRunInstead) {
    EXPECT_NE(Install(1000), 0);
    EXPECT_THAT(said, HasSubstr("su -c 'apt-get update && apt-get install -y --no-install-recommends x11-apps'"));
    EXPECT_THAT(said, Not(HasSubstr("not found")));
    // Every call of apt-get would write this file, so its absence proves that nothing was tried
    // without the rights.
    EXPECT_FALSE(fs::exists(Path("calls")));
}

}  // namespace

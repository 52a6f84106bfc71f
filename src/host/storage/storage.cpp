/*
 * Keeps saves in a data folder and hands out a state folder, using system calls whose failures
 * become exceptions. Open comes first in a run: it locks the data folder and fills Folders, which
 * the other functions reach through Opened, except for AppendWhole, which takes a full path.
 * Replace sends its writing through WritingStep, where injected faults can strike.
 */
#include "host/storage/storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/logs.h"
#include "engine/core/run.h"
#include "engine/core/text.h"

namespace fs = std::filesystem;

namespace storage {
namespace {

constexpr std::string_view kFolderName = "wanwanrao";
constexpr mode_t kOwnerOnly = 0600;
/// More than any chain of links that a person makes on purpose.
constexpr int kMostLinks = 40;

// Owns a file descriptor and closes it at the end of its scope. It cannot be copied, as two owners
// would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(long number) : number_(static_cast<int>(number)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }

    operator int() const { return number_; }

private:
    int number_;
};

// What Open sets up for the run; an empty data folder means that it has not succeeded.
struct Folders {
    std::string data;
    std::string state;
    /// The system lets go of it however the process ends.
    std::optional<Descriptor> lock;
    // Asked before each writing step; without a function nothing is made to fail.
    std::function<bool()> fails;
};

Folders& Opened() {
    Folders& folders = PerRun<Folders>();
    if (folders.data.empty()) throw std::logic_error("the storage has not been opened");
    return folders;
}

std::string PathOf(std::string_view file) { return Format("{}/{}", DataFolder(), file); }

// A variable that is unset or not an absolute path is passed over. With HOME at "/home/me" the
// data then goes to "/home/me/.local/share/wanwanrao".
std::string UserFolder(const char* variable, std::string_view underHome) {
    if (const char* base = getenv(variable); base && *base == '/') return Format("{}/{}", base, kFolderName);
    const char* home = getenv("HOME");
    if (!home || !*home) throw std::runtime_error("there is nowhere to save: HOME is not set");
    return Format("{}/{}/{}", home, underHome, kFolderName);
}

// The error comes in as a number because building the message could change errno.
[[noreturn]] void Fail(int error, std::string_view verb, const std::string& path) {
    throw std::system_error(error, std::generic_category(), Format("cannot {} {}", verb, path));
}

/// Makes a system call, again if a signal interrupts it, and throws if it fails.
long Checked(std::string_view verb, const std::string& path, const std::function<long()>& call) {
    for (;;) {
        if (const long result = call(); result >= 0) return result;
        if (errno != EINTR) Fail(errno, verb, path);
    }
}

long WritingStep(std::string_view verb, const std::string& path, const std::function<long()>& call) {
    // An injected fault looks like a full disk, and the real call is not made.
    if (Opened().fails && Opened().fails()) Fail(ENOSPC, verb, path);
    return Checked(verb, path, call);
}

/// Where a link leads, so that a save kept elsewhere through a link is written there and the link stays.
fs::path Followed(const fs::path& path) {
    fs::path target = path;
    // The bound ends the walk when links lead in a circle.
    for (int links = 0; links < kMostLinks && fs::is_symlink(target); ++links) {
        const fs::path next = fs::read_symlink(target);
        // A relative link counts from the folder that holds it, not from the working folder.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

void WriteThrough(const std::string& path, std::string_view bytes) {
    const Descriptor file(WritingStep(
        "create", path, [&] { return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly); }));
    // A write may take fewer bytes than offered: if 4096 of 10000 are taken, the next round offers
    // the other 5904.
    while (!bytes.empty()) {
        bytes.remove_prefix(WritingStep("write", path, [&] { return write(file, bytes.data(), bytes.size()); }));
    }
    // Replace renames the file after this, so the bytes must be on the disk before the new name
    // points to them.
    WritingStep("flush", path, [&] { return fsync(file); });
}

}  // namespace

void Open(const std::string& folder) {
    // A folder given by the caller serves for both data and state.
    const std::string data = folder.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : folder;
    fs::create_directories(data);

    Folders& folders = PerRun<Folders>();
    // The lock belongs to this descriptor, which therefore stays in Folders; closing it would let
    // a second game in.
    folders.lock.emplace(Checked("open", data, [&] { return open(data.c_str(), O_DIRECTORY | O_CLOEXEC); }));
    // A second game gets its error at once instead of waiting for the first to end.
    if (flock(*folders.lock, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) throw std::runtime_error(Format("the game is already running on {}", data));
        Fail(errno, "lock", data);
    }
    // Set only once the lock is held, since Opened takes a filled data folder as the sign of
    // success.
    folders.data = data;
    folders.state = folder.empty() ? UserFolder("XDG_STATE_HOME", ".local/state") : folder;
}

const std::string& DataFolder() { return Opened().data; }

const std::string& StateFolder() { return Opened().state; }

std::optional<std::string> Read(std::string_view file, std::size_t mostBytes) {
    const std::string path = PathOf(file);
    // Without waiting: a pipe where the file belongs would hold the opening until something wrote to it.
    long number = -1;
    while ((number = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) < 0 && errno == EINTR) {
    }
    if (number < 0) {
        // A missing file is an ordinary answer, distinct from an empty one, which gives an empty
        // string.
        if (errno == ENOENT) return std::nullopt;
        Fail(errno, "open", path);
    }
    const Descriptor source(number);

    struct stat status {};
    Checked("inspect", path, [&] { return fstat(source, &status); });
    // A folder can be opened for reading as well, so it is caught here, along with pipes and
    // devices.
    if (!S_ISREG(status.st_mode))
        throw NotAFile(Format("{} is not a plain file: the game leaves it alone and cannot keep its save there", path));
    const auto tooLarge = [&] { return std::length_error(Format("{} holds more than {} bytes", path, mostBytes)); };
    // This refuses a large file before reading it. The loop checks again, as the file may grow
    // meanwhile.
    if (static_cast<std::size_t>(status.st_size) > mostBytes) throw tooLarge();

    std::string bytes;
    char chunk[BUFSIZ];
    while (const long count = Checked("read", path, [&] { return read(source, chunk, sizeof chunk); })) {
        bytes.append(chunk, count);
        if (bytes.size() > mostBytes) throw tooLarge();
    }
    return bytes;
}

void Replace(std::string_view file, std::string_view bytes) {
    const fs::path target = Followed(PathOf(file));
    // The draft lies beside its target because a rename works only within one file system.
    const std::string path = target, draft = path + ".new";
    // Until the rename the old file is untouched, so a failure up to there costs only the draft.
    try {
        WriteThrough(draft, bytes);
        WritingStep("replace", path, [&] { return rename(draft.c_str(), path.c_str()); });
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
    // The rename is a change to the folder, which needs a flush of its own to outlast a power cut.
    // If that fails, the exception comes although the new content is already in place.
    const std::string folder = target.parent_path();
    const Descriptor entries(Checked("open", folder, [&] { return open(folder.c_str(), O_DIRECTORY | O_CLOEXEC); }));
    WritingStep("flush", folder, [&] { return fsync(entries); });
}

void AppendWhole(const std::string& path, std::string_view bytes) {
    const Descriptor file(Checked(
        "open", path, [&] { return open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kOwnerOnly); }));
    // The size before writing is what a failed append returns to: if 30 of 80 bytes reach a file
    // of 500, it is cut from 530 back to 500.
    struct stat status {};
    Checked("inspect", path, [&] { return fstat(file, &status); });
    try {
        for (std::string_view rest = bytes; !rest.empty();) {
            rest.remove_prefix(Checked("write", path, [&] { return write(file, rest.data(), rest.size()); }));
        }
    } catch (...) {
        // What did fit would run into whatever comes next; a plain file gives it back, a device keeps nothing.
        if (S_ISREG(status.st_mode) && ftruncate(file, status.st_size) != 0) {
            logs::Warning("{} keeps part of a line: {}", path, std::strerror(errno));
        }
        throw;
    }
}

std::string SetAside(std::string_view file) {
    // Takes the first free number, so earlier damaged copies stay: beside "damaged-1" and
    // "damaged-2" the file becomes "damaged-3".
    for (int number = 1;; ++number) {
        const std::string path = Format("{}.damaged-{}", PathOf(file), number);
        if (fs::exists(path)) continue;
        fs::rename(PathOf(file), path);
        return path;
    }
}

// Needs an opened storage; an empty function ends the faults.
void InjectFaults(std::function<bool()> fails) { Opened().fails = std::move(fails); }

}  // namespace storage

/*
 * Makes a new folder with a unique name, writes files below it, and deletes the whole tree
 * together with the object.
 */
#include "player/scratch_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

ScratchFolder::ScratchFolder() {
    // In memory if possible, where the many flushes of a throw-away save cost nothing.
    for (const std::filesystem::path& place :
         {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path()}) {
        path_ = place / "wanwanrao-XXXXXX";
        // On success mkdtemp has put the real name over the X's in `path_`; on failure the next
        // place is tried.
        if (mkdtemp(path_.data())) return;
    }
    throw std::runtime_error("cannot make a scratch folder");
}

ScratchFolder::~ScratchFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void ScratchFolder::Write(std::string_view file, std::string_view bytes) const {
    const auto path = std::filesystem::path(path_) / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

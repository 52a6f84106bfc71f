#pragma once

#include <string>
#include <string_view>

/// An empty folder that is deleted with this.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& Path() const { return path_; }
    /// Makes the folders on the way.
    void Write(std::string_view file, std::string_view bytes) const;

private:
    std::string path_;
};

#pragma once

#include <filesystem>

namespace torvanek {

/// A new, empty folder that only this user can enter, and that is deleted with all it holds.
class PrivateFolder {
public:
    /// Throws `Fault`.
    explicit PrivateFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path());
    ~PrivateFolder();

    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace torvanek

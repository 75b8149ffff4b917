#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace torvanek {

/// A new, empty folder that is deleted with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// The bytes of a file in the folder; none when it is missing.
    std::string read(std::string_view name) const;
    void write(std::string_view name, std::string_view bytes) const;
    bool has(std::string_view name) const { return exists(path_ / name); }

private:
    std::filesystem::path path_;
};

}  // namespace torvanek

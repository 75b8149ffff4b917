#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/private_folder.h"

namespace torvanek {

/// A new, empty folder that is deleted with all it holds.
class TemporaryFolder : public PrivateFolder {
public:
    TemporaryFolder() : PrivateFolder(std::filesystem::temp_directory_path()) {}

    /// The bytes of a file in the folder; none when it is missing.
    std::string read(std::string_view name) const;
    void write(std::string_view name, std::string_view bytes) const;
    bool has(std::string_view name) const { return exists(path() / name); }
};

}  // namespace torvanek

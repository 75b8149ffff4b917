/*
 * Reads and writes whole files as raw bytes; a write replaces the old contents and first makes the
 * parent folders, so a name may include subfolders.
 */
#include "tests/support/temporary_folder.h"

#include <fstream>
#include <sstream>

namespace torvanek {

std::string TemporaryFolder::read(std::string_view name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(path() / name, std::ios::binary).rdbuf();
    return bytes.str();
}

void TemporaryFolder::write(std::string_view name, std::string_view bytes) const {
    create_directories((path() / name).parent_path());
    std::ofstream(path() / name, std::ios::binary) << bytes;
}

}  // namespace torvanek

/*
 * Makes a folder under a unique name and deletes it, with its contents, when the object dies.
 */
#include "platform/private_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/fault.h"

namespace torvanek {

PrivateFolder::PrivateFolder(const std::filesystem::path& parent) {
    std::string name = parent / "torvanek-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) {
        const std::string reason = std::strerror(errno);
        throw Fault(ErrorCode::other_failure,
                    "No folder can be made in " + parent.string() + ": " + reason + ".");
    }
    // By now `mkdtemp` has written the real name over the X's.
    path_ = name;
}

PrivateFolder::~PrivateFolder() {
    std::error_code ignored;
    remove_all(path_, ignored);
}

}  // namespace torvanek

#include "platform/fault.h"

#include <cerrno>

namespace torvanek {

ErrorCode code_for(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return ErrorCode::disk_full;
        // A missing file is created, so it is its folder that is missing.
        case ENOENT:
        case ENOTDIR: return ErrorCode::path_not_found;
        default: return ErrorCode::other_failure;
    }
}

}  // namespace torvanek

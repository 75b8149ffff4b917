#pragma once

#include <stdexcept>
#include <string>

namespace torvanek {

/// Checks, in every build, a promise that the code makes to itself and that no damage from outside can
/// break. A broken one is a `std::logic_error`, as any other misuse; damage from outside is a `Fault`.
inline void check_promise(bool kept, const char* promise) {
    if (!kept) [[unlikely]]
        throw std::logic_error(std::string("A promise is broken: ") + promise);
}

}  // namespace torvanek

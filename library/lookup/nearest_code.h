#pragma once

#include <algorithm>
#include <string_view>

namespace torvanek {

/// Of the two neighbours of a code that is not on file, the higher is offered only when it shares more
/// leading characters with that code.
inline bool higher_is_nearer(std::string_view code, std::string_view lower, std::string_view higher) {
    const auto shared_with = [&](std::string_view other) {
        return std::ranges::mismatch(code, other).in1 - code.begin();
    };
    return shared_with(higher) > shared_with(lower);
}

}  // namespace torvanek

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "library/lookup/lookup_field.h"
#include "library/lookup/pick_list.h"

// The questions and messages under both grids of prices.

namespace torvanek::pricing {

inline constexpr int prompt_row = 23;
inline constexpr int message_row = 24;

/// A question that is answered with a code, whose name then stands behind a dash.
struct CodePrompt {
    int column = 0;
    /// With the room for the answer, and the dash.
    std::string_view text;
    int answer_column = 0;
    /// When there is one, the answer may be cleared.
    std::string_view help;
    /// As in `LookupField`.
    std::string_view program;
};

/// Asks once, and blanks both rows again.
LookupEntry look_up(Station& station, const Catalogue& catalogue, const CodePrompt& prompt,
                    std::string_view offered = {});

/// Asks until a code of the catalogue is entered or the answer is cleared, which gives `every`. Nothing
/// after Esc.
std::optional<std::string> choose_code(Station& station, const Catalogue& catalogue, const CodePrompt& prompt,
                                       std::string_view every, std::string_view offered = {});

/// A division or `every_division`; nothing after Esc. The only division is not asked about.
std::optional<std::string> choose_division(Station& station);

/// Shows a division or a profit centre in the heading line, "ALL" for every one.
void show_code_or_all(Station& station, int column, std::string_view code);

/// Asks, and on yes announces the deletion.
bool confirm_deletion(Station& station);

/// Announces the save and runs it. False, after a message, when a full file refused it.
bool save_unless_full(Station& station, const std::function<void()>& save);

}  // namespace torvanek::pricing

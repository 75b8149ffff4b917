#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "library/screen/messages.h"
#include "records/ledger/account.h"
#include "records/orders/document_header.h"

namespace torvanek {

/// An extra charge of an open document, with what the ledger says of its account.
struct Charge {
    ChargeLine line;
    Text<30> description;
    Text<1> account_flag;

    bool counts_as_sales() const { return account_flag == "S"; }
};

/// The document's charges in their order, less those whose account is not in the ledger.
std::vector<Charge> charges_of(const GLINDEX& glindex, const GLACCTS& glaccts,
                               const DocumentHeader& document);

/// Where line entry and posting differ.
struct ChargeGridRules {
    /// The grid takes seven rows from this one.
    int top_row = 0;
    std::string_view question;
    Question question_at;
    /// The heading of the second tax in the United States.
    std::string_view city_tax_title = " City %";
    bool deletes_lines = false;
    /// Whether a new line that has only its account is kept when cursor up or Esc leaves it.
    bool keeps_unfinished_line = false;
    /// Whether the percent of a second tax that prices include can be typed. If not, it stays as it is.
    bool asks_included_tax = false;
    /// Where a refusal is shown.
    int message_row = 24;
    /// Whether the account's division and profit centre are sought by the line's own, not by the document's.
    bool matches_own_division = false;
    /// Whether a figure that a damaged file holds in the place of a number is offered as empty, to be typed
    /// anew. Posting never takes one: it refuses the document.
    bool offers_damage_as_empty = false;
};

constexpr ChargeGridRules line_entry_charges = {.top_row = 18,
                                                .question = "Are the entries correct",
                                                .question_at = {.row = 25, .column = 22},
                                                .city_tax_title = "City %",
                                                .deletes_lines = true,
                                                .keeps_unfinished_line = true,
                                                .asks_included_tax = true,
                                                .message_row = 25,
                                                .matches_own_division = true,
                                                .offers_damage_as_empty = true};

constexpr ChargeGridRules posting_charges = {.top_row = 15, .question = "Correct"};

/// Draws the grid and edits up to three charges until the user confirms them. Each charge that comes back has
/// an account. The document gives the division, the profit centre and the taxes. Both grids refuse what
/// posting cannot post: an amount above 999999, a percent outside 0 to 100, and an account without a budget
/// slot for the charge's division and profit centre. The grid stays on the screen.
std::vector<Charge> edit_charges(Station& station, const ChargeGridRules& rules,
                                 const DocumentHeader& document, std::vector<Charge> charges);

}  // namespace torvanek

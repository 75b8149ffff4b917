#pragma once

#include <array>
#include <string>
#include <vector>

#include "library/common/paths.h"

namespace torvanek {

/// Where the sales and the cost of some product lines are booked.
struct ProductLineAccounts {
    /// "?" matches any character.
    Text<3> product_line_pattern;
    Text<6> sales_account;
    Text<6> cost_account;
    /// Blank: every profit centre.
    Text<2> profit_center;

    /// A default row takes the non-stock lines.
    bool is_default() const { return product_line_pattern.blank() || product_line_pattern == "???"; }
};
static_assert(sizeof(ProductLineAccounts) == 17);

/// The accounts that order entry posts to. One that is not set up is empty.
struct SpecialAccounts {
    std::array<std::string, 3> banks;
    std::string receivables;
    /// Nothing is posted to it, but batch posting does not run without it.
    std::string batch_control;
    std::string tax1;
    std::string tax2;
    std::string inventory;
    std::string exchange;
    /// The receivables account, when it was set up without a number.
    std::string deposits;
    std::vector<ProductLineAccounts> product_line_rows;

    bool has_bank() const;
};

/// Each special account has a fixed record.
/// Only founding and the suite's upkeep write it.
struct GLSPACCT : RecordFile {
    explicit GLSPACCT(Station& station, Caller caller = Caller::current());
};

SpecialAccounts read_special_accounts(const GLSPACCT& glspacct, Caller caller = Caller::current());

/// Inside an update that holds `GLSPACCT`.
void write_special_accounts(const GLSPACCT& glspacct, const SpecialAccounts& accounts);

}  // namespace torvanek

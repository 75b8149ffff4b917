#pragma once

#include <array>
#include <optional>
#include <vector>

#include "library/common/paths.h"
#include "platform/files/counted_file.h"

namespace torvanek {

/// What a commission is worked out from.
enum class CommissionBasis {
    none,
    /// A percent of the net amount, or of the margin, with tiers by the line's discount.
    sales,
    margin,
    /// The line's commission figure as an amount, with tiers by the markup.
    amount,
};

/// The basis of a `commission_method`: two methods stand for each.
CommissionBasis commission_basis(int method);

struct CommissionTier {
    Single threshold;
    Single percent;
};

/// A sales rep's commission for one group of product lines. A rep has a record for each group.
struct SalesRep {
    Text<3> salesrep_code;
    Text<25> salesrep_name;
    /// "1" to "7".
    Text<1> commission_method;
    /// "???" serves non-stock lines too.
    Text<3> product_line_pattern;
    Single commission_percent;
    std::array<CommissionTier, 3> tiers;
    /// Above this line discount the commission is asked for; 0 for never.
    Single discount_limit;

    bool is_free() const { return is_free_marker(salesrep_code); }

    /// `commission_method` as a number.
    int method() const;
};
static_assert(sizeof(SalesRep) == 64);

/// Only founding and the suite's upkeep write it.
struct ARSALREP : CountedFile<SalesRep> {
    explicit ARSALREP(Station& station, Caller caller = Caller::current());
};

/// The first record of each rep, sorted by code.
std::vector<SalesRep> sales_reps(const ARSALREP& arsalrep);

/// All the records of one rep, in file order.
std::vector<SalesRep> commission_rows(const ARSALREP& arsalrep, const Text<3>& salesrep_code);

/// The one of a rep's `rows` that applies to an item of `product_line`, and to a non-stock line.
std::optional<SalesRep> commission_row(const std::vector<SalesRep>& rows, const Text<3>& product_line);
std::optional<SalesRep> non_stock_commission_row(const std::vector<SalesRep>& rows);

/// The row's percent for a line with this discount and this markup, both in percent: that of the last tier
/// that the line reaches, else the base percent.
float tiered_commission(const SalesRep& row, float discount_percent, double markup_percent);

}  // namespace torvanek

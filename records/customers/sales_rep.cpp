/*
 * Reads the sales rep table and works out which commission percent applies to a line.
 * `commission_rows` gathers the records of one rep, `commission_row` or `non_stock_commission_row`
 * picks one of them, and `tiered_commission` turns that row into a percent.
 */
#include "records/customers/sales_rep.h"

#include <map>

#include "library/common/rounding.h"
#include "platform/number_text.h"
#include "records/customers/customer.h"
#include "records/wildcards.h"

namespace torvanek {

ARSALREP::ARSALREP(Station& station, Caller caller)
    : CountedFile(open_data_file(station, "ARSALREP", sizeof(SalesRep), table_of_the_suite, caller)) {
    check_not_emptied(
        *this, "customers name their sales reps",
        [&] {
            return any_customer(
                station, [](const Customer& customer) { return !customer.salesrep_code.blank(); }, caller);
        },
        caller);
}

// Method 1 and numbers outside 2 to 7 have no basis.
CommissionBasis commission_basis(int method) {
    if (method == 2 || method == 3) return CommissionBasis::sales;
    if (method == 4 || method == 5) return CommissionBasis::margin;
    if (method == 6 || method == 7) return CommissionBasis::amount;
    return CommissionBasis::none;
}

int SalesRep::method() const {
    return whole_part(value_of(commission_method));
}

std::vector<SalesRep> sales_reps(const ARSALREP& arsalrep) {
    // The map sorts by code, and `try_emplace` keeps the record met first, so a rep with several
    // records appears once.
    std::map<Text<3>, SalesRep> by_code;
    for (const auto& [record, rep] : arsalrep.all()) {
        if (!rep.is_free()) by_code.try_emplace(rep.salesrep_code, rep);
    }
    std::vector<SalesRep> reps;
    reps.reserve(by_code.size());
    for (const auto& [code, rep] : by_code) reps.push_back(rep);
    return reps;
}

std::vector<SalesRep> commission_rows(const ARSALREP& arsalrep, const Text<3>& salesrep_code) {
    std::vector<SalesRep> rows;
    for (const auto& [record, rep] : arsalrep.all()) {
        if (!rep.is_free() && rep.salesrep_code == salesrep_code) rows.push_back(rep);
    }
    return rows;
}

std::optional<SalesRep> commission_row(const std::vector<SalesRep>& rows, const Text<3>& product_line) {
    const SalesRep* best =
        best_match(rows, product_line, [](const SalesRep& row) { return row.product_line_pattern.view(); });
    if (best == nullptr) return std::nullopt;
    return *best;
}

// Looks for the literal pattern only: a rep whose rows all name narrower groups gets nothing for a
// non-stock line.
std::optional<SalesRep> non_stock_commission_row(const std::vector<SalesRep>& rows) {
    for (const SalesRep& row : rows) {
        if (row.product_line_pattern == "???") return row;
    }
    return std::nullopt;
}

// The last tier reached wins, whatever its size. With a base of 5 and discount tiers of 4 above 10
// and 3 above 20, a discount of 15 gives 4 and one of 25 gives 3.
float tiered_commission(const SalesRep& row, float discount_percent, double markup_percent) {
    float percent = row.commission_percent;
    // These methods use the base percent alone, whatever the tiers hold.
    if (row.method() <= 1) return percent;

    // Thresholds are singles, so a measure that equals one must be compared as a single.
    const auto markup = static_cast<float>(markup_percent);
    const bool by_markup = commission_basis(row.method()) == CommissionBasis::amount;
    for (const CommissionTier& tier : row.tiers) {
        // A markup equal to its threshold reaches the tier, but a discount must exceed it: exactly
        // 10 does not reach a threshold of 10. A markup threshold may be 0, so there an unused
        // tier is told by its percent; a discount tier is unused when its threshold is 0.
        const bool reached = by_markup ? tier.threshold <= markup && FNROUND4(tier.percent) > 0
                                       : tier.threshold > 0 && tier.threshold < discount_percent;
        if (reached) percent = tier.percent;
    }
    return percent;
}

}  // namespace torvanek

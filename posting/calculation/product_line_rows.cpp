/*
 * Picks the product-line row that takes a line, and tells whether the special accounts hold what a
 * document needs. Both rest on the default row: row_for falls back on it, and accounts_are_ready
 * turns down a document for which there is none.
 */
#include "posting/calculation/product_line_rows.h"

#include "posting/calculation/figures.h"
#include "records/wildcards.h"

namespace torvanek::posting {

// When several default rows apply, the last one wins.
std::optional<std::size_t> ProductLineRows::default_row() const {
    std::optional<std::size_t> last;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (rows_[row].is_default() && applies(rows_[row])) last = row;
    }
    return last;
}

std::optional<std::size_t> ProductLineRows::row_for(const Text<3>& product_line) const {
    const auto* best = best_match(rows_, product_line, [&](const ProductLineAccounts& row) {
        return applies(row) ? row.product_line_pattern.view() : std::string_view();
    });
    if (best == nullptr) return default_row();
    // The match points into rows_, so its distance from the first row is its place.
    return static_cast<std::size_t>(best - rows_.data());
}

namespace {

struct TaxesBorne {
    bool first = false;
    bool second = false;
};

/// As line entry left the document.
TaxesBorne taxes_borne(const DocumentHeader& header) {
    // A tax that rounds to 0.00 needs no account.
    TaxesBorne borne{.first = cents(header.lines_tax1_gross) != 0,
                     .second = cents(header.lines_tax2_gross) != 0};
    for (const ChargeLine& charge : header.charge_lines) {
        // A charge of nothing bears no tax, whatever its percents say.
        if (!charge.is_used() || cents(charge.charge_amount) == 0) continue;
        borne.first = borne.first || charge.charge_tax1_percent != 0;
        borne.second = borne.second || charge.charge_tax2_percent != 0;
    }
    return borne;
}

}  // namespace

bool accounts_are_ready(const SpecialAccounts& accounts, const DocumentHeader& header,
                        const PostingRules& rules, std::string_view country_code) {
    if (!accounts.has_bank() || accounts.receivables.empty()) return false;
    const TaxesBorne taxes = taxes_borne(header);
    if ((taxes.first && accounts.tax1.empty()) || (taxes.second && accounts.tax2.empty())) return false;
    if (rules.needs_control_account && accounts.batch_control.empty()) return false;
    // The exchange account is asked for only when the document is in foreign funds.
    if (is_foreign(header, country_code) && accounts.exchange.empty()) return false;
    return ProductLineRows(accounts, header, rules).default_row().has_value();
}

}  // namespace torvanek::posting

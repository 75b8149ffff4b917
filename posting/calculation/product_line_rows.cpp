#include "posting/calculation/product_line_rows.h"

#include "posting/calculation/figures.h"
#include "records/wildcards.h"

namespace torvanek::posting {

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
    return static_cast<std::size_t>(best - rows_.data());
}

bool accounts_are_ready(const SpecialAccounts& accounts, const DocumentHeader& header,
                        const PostingRules& rules, std::string_view country_code) {
    if (!accounts.has_bank() || accounts.receivables.empty()) return false;
    if (rules.needs_control_account && accounts.batch_control.empty()) return false;
    if (is_foreign(header, country_code) && accounts.exchange.empty()) return false;
    return ProductLineRows(accounts, header, rules).default_row().has_value();
}

}  // namespace torvanek::posting

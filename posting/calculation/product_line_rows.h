#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "posting/rules.h"
#include "records/ledger/special_accounts.h"
#include "records/orders/document_header.h"

namespace torvanek::posting {

/// Chooses among the product-line rows of the special accounts for one document. A row is known by its place,
/// from 0.
class ProductLineRows {
public:
    /// `accounts` must outlive this object.
    ProductLineRows(const SpecialAccounts& accounts, const DocumentHeader& header, const PostingRules& rules)
        : rows_(accounts.product_line_rows),
          profit_center_(header.profit_center),
          by_profit_center_(rules.rows_by_profit_center) {}

    /// Takes the non-stock lines, and the stock lines that no row matches.
    std::optional<std::size_t> default_row() const;
    std::optional<std::size_t> row_for(const Text<3>& product_line) const;

    /// The document's, when the row names none.
    Text<2> profit_center_of(const ProductLineAccounts& row) const {
        return row.profit_center.blank() ? profit_center_ : row.profit_center;
    }

private:
    bool applies(const ProductLineAccounts& row) const {
        return !by_profit_center_ || profit_center_of(row) == profit_center_;
    }

    const std::vector<ProductLineAccounts>& rows_;
    Text<2> profit_center_;
    bool by_profit_center_;
};

/// Whether the special accounts are complete enough to post the document, the tax accounts of the taxes that
/// it bears among them.
bool accounts_are_ready(const SpecialAccounts& accounts, const DocumentHeader& header,
                        const PostingRules& rules, std::string_view country_code);

}  // namespace torvanek::posting

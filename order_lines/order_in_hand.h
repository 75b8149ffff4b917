#pragma once

#include <optional>
#include <vector>

#include "library/firm.h"
#include "order_lines/rules/prices.h"
#include "order_lines/rules/totals.h"
#include "order_lines/serials/serial_work.h"
#include "records/orders/documents.h"

namespace torvanek::order_lines {

/// The grid holds no more. Further lines of a document stay on file as they are.
constexpr int most_lines = 220;

/// A line with nothing on it.
inline DocumentLine blank_line() {
    return {.price_multiplier = 1};
}

/// The order or credit note whose lines are being entered, with what is known of its customer.
struct OrderInHand {
    /// Reads all but the lines. `customer_type` is a type number.
    OrderInHand(Station& at_station, const Document& opened, int customer_type);

    const DocumentHeader& header() const { return document.fields; }
    int line_count() const { return static_cast<int>(lines.size()); }

    /// Reads the lines and their serial numbers. False when there are more than `most_lines`.
    [[nodiscard]] bool load_lines();

    /// Nothing for a code that is not that of an item at `stock_location`.
    std::optional<Item> item_at(const Text<12>& code, const Text<2>& stock_location) const;
    std::vector<ItemLine> with_items(const std::vector<DocumentLine>& some_lines,
                                     const Text<2>& stock_location) const;

    /// For the header as it was opened, or as it stands at the save.
    TotalsRules totals_rules(const DocumentHeader& as_of) const;
    EntryLineTotals totals() const;

    /// The line's entry must be under way in `request`, which this completes with the order's own codes.
    Quote quote(PriceRequest request) const;
    OverallDiscount offered_discount() const;

    Station& station;
    const Document document;
    const bool credit_note;
    const Firm firm;
    /// The user may type prices and discounts, and the cost where the firm asks for it.
    const bool may_set_prices;
    const bool may_set_costs;
    const ItemFiles items;
    const Text<2> location;
    /// Blank when the type is not on file, and the bill-to likewise: no limit, history or prices.
    const CustomerType type;
    const Customer bill_to;
    const std::vector<SalesRep> sales_rep_rows;

    std::vector<DocumentLine> lines;
    /// Every line of the document as it was loaded, to tell at the save whether another station has been at
    /// them.
    DocumentLines lines_as_read;
    /// Nothing when the company keeps no serial numbers.
    std::optional<SerialWork> serials;
    bool invoices_jobs = false;
    /// That of the sales rep's row used last, and until one is used the one that posting goes by. It counts
    /// for every line.
    int commission_method = sales_rep_rows.empty() ? 0 : sales_rep_rows.back().method();
};

}  // namespace torvanek::order_lines

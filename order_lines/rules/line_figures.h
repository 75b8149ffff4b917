#pragma once

#include <optional>

#include "records/items/cost_layers.h"
#include "records/orders/document_line.h"

namespace torvanek::order_lines {

/// A line with its item, which a comment, a non-stock line and an item that is no longer on file lack.
struct ItemLine {
    DocumentLine line;
    std::optional<Item> item;
};

/// The amount that the grid shows. It is rounded before the division by the pricing unit, so it can be a
/// cent away from `line_extension`.
double shown_extension(const DocumentLine& line, bool credit_note);

/// The price less the line's discount, to the cent.
double net_price(const DocumentLine& line);

/// What the line earns above its cost, in percent of the cost; 0 without a cost.
double markup_percent(const DocumentLine& line, bool credit_note);

/// The unit cost while a quantity is entered: a newer layer without a quantity or a cost does not count.
double entered_cost(const CostLayers& layers, double quantity);

/// The unit cost that is saved with the line: the item's, or the line's own where the item has none. Posting
/// (`posted_unit_cost`) and the margin report (`booked_line`) fall back to the line's cost in the same way.
double stored_cost(const ItemLine& sold, bool credit_note);

/// The parts of a line's amount that are taxed.
struct TaxBases {
    double tax1 = 0;
    double tax2_added = 0;
    double tax2_included = 0;

    bool operator==(const TaxBases&) const = default;
};

TaxBases tax_bases(const ItemLine& sold, const Text<8>& tax1_code, bool credit_note);

}  // namespace torvanek::order_lines

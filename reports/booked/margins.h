#pragma once

#include <optional>

#include "records/items/cost_layers.h"
#include "records/orders/documents.h"

namespace torvanek::reports {

/// The cost of a pricing unit when `quantity` is taken from stock: the older layer's, mixed with the newer
/// one's, to 4 decimals, when it does not suffice.
double layered_cost(const CostLayers& layers, double quantity);

/// What a line counts for in the margin report, in stock units: on an open order or credit note what is
/// ordered or credited, so that a back order counts; on a posted document what was shipped or returned to
/// stock.
double booked_quantity(const DocumentHeader& header, const DocumentLine& line);

/// What the margin report sells `quantity` of the line for: the amount at the list price to the cent, and
/// then what the line's discount leaves of it, to the cent again. 1 at 12.345 less 10% is 11.12.
double selling_extension(const DocumentLine& line, double quantity);

/// The figures of a line. Those of money are negative on a credit note.
struct BookedLine {
    /// The booked quantity.
    double quantity = 0;
    /// For one pricing unit: before the line's discount, after it, and what it costs.
    double price = 0;
    double net_price = 0;
    double unit_cost = 0;
    /// For the whole quantity.
    double extension = 0;
    double cost = 0;
};

/// What the margin report sets a line's selling against.
struct CostBasis {
    /// The item's; none for an item that is not on file.
    const CostLayers* layers = nullptr;
    /// What an amount of the document's funds gains in home funds (`exchange_factor`).
    float exchange = 0;
};

/// The margin report's figures when a `basis` is given, the orders booked report's otherwise.
///
/// An open document sells its booked quantity. On a posted one the margin report sells the booked quantity
/// too, but for a credit note, which takes off what it credited: the extension that the line keeps, as the
/// orders booked report does on every posted document. A posted credit note costs only what came back to
/// stock. The margin report's money is in home funds, converted as posting converts a line's sales, so that
/// a document in other funds meets its costs in the funds that they are in.
///
/// Where the layers give no cost, the line's own cost stands, as in line entry's `stored_cost` and posting's
/// `posted_unit_cost`.
BookedLine booked_line(const DocumentHeader& header, const DocumentLine& line,
                       const std::optional<CostBasis>& basis);

/// Sums, kept to the cent.
struct Margin {
    double selling = 0;
    double cost = 0;

    void add(double more_selling, double more_cost);
    double amount() const { return selling - cost; }

    /// Of the selling amount; 0 when that is 0.
    double percent() const;

    /// Compares the percentage to 2 decimals.
    bool is_below(float limit) const;
};

}  // namespace torvanek::reports

#pragma once

#include "records/items/cost_layers.h"
#include "records/orders/documents.h"

namespace torvanek::reports {

/// The cost of a pricing unit when `quantity` is taken from stock: the older layer's, mixed with the newer
/// one's, to 4 decimals, when it does not suffice.
double layered_cost(const CostLayers& layers, double quantity);

/// The figures of a line. Those of money are negative on a credit note.
struct BookedLine {
    /// What the extension is for, in stock units.
    double quantity = 0;
    /// For one pricing unit: before the line's discount, after it, and what it costs.
    double price = 0;
    double net_price = 0;
    double unit_cost = 0;
    /// For the whole quantity.
    double extension = 0;
    double cost = 0;
};

/// Without `layers` the line's own cost stands.
BookedLine booked_line(const DocumentLine& line, bool credit_note, const CostLayers* layers);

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

/*
 * Prices what a line ships and keeps the item's two cost layers, back orders and commitment in
 * step with it. posted_unit_cost reads the layers as they stand, so it has to be asked before
 * move_stock changes them; line_cost looks only at the cost already on the line. move_stock
 * changes the Item it is given and leaves writing it to the caller.
 */
#include "posting/calculation/stock.h"

#include "records/items/cost_layers.h"

namespace torvanek::posting {
namespace {

CostLayers read_cost_layers(const Item& item, const PostingRules& rules) {
    return cost_layers(item, rules.item_quantity_decimals, rules.amount_decimals);
}

/// Once the older layer is used up, the newer takes its place.
CostLayers after_shipping(CostLayers layers, double shipped) {
    // With 5 at 2.00 in the older layer and 10 at 3.00 in the newer, shipping 8 leaves 7 at 3.00
    // and an empty newer layer. Shipping 20 leaves -5, so an oversold item goes negative here.
    const auto& [a, b] = layers;
    const double beyond_a = FNROUND(shipped - a.quantity, 5);
    if (beyond_a < 0) return {{a.quantity - shipped, a.cost}, b};
    return {.a = {b.quantity - beyond_a, b.cost > 0 ? b.cost : a.cost}};
}

/// Returned goods go back into the older layer, at its cost.
CostLayers after_return(CostLayers layers, double returned) {
    if (returned > 0) layers.a.quantity += returned;
    return layers;
}

/// What ships leaves the commitment. What is short leaves the item's back orders too, unless it is
/// back-ordered.
void release_order(const Sale& sale, Item& item, double ordered, double shipped) {
    // With 4 waiting, 5 ordered and 3 shipped, the 2 that are short come off and 2 stay waiting.
    if (shipped < ordered && !sale.answers.back_order) {
        const double waiting = FNROUND(item.backordered_qty, sale.rules.item_quantity_decimals);
        item.backordered_qty = FNROUND(waiting - ordered + shipped, 4);
    }
    item.committed_qty = FNMAX(FNROUND(item.committed_qty - shipped, 4), 0);
}

}  // namespace

double posted_unit_cost(const Sale& sale, const DocumentLine& line, const Item& item) {
    const CostLayers layers = read_cost_layers(item, sale.rules);
    const bool has_newer_layer = layers.b.quantity != 0 && layers.b.cost != 0;
    const double cost =
        has_newer_layer ? blended_cost(layers, stock_quantity(line, sale.shipped(line))) : layers.a.cost;
    return cost > 0 ? cost : FNROUND(line.unit_cost, sale.rules.amount_decimals);
}

double line_cost(const DocumentLine& line, double shipped) {
    const double unit_cost = FNROUND(line.unit_cost, 4);
    if (line.is_non_stock()) return cents(shipped * unit_cost);

    const double multiplier = FNROUND(line.price_multiplier, 4);
    const double conversion = FNROUND(line.conversion_factor, 4);
    // A conversion factor is applied to the cost at the end, so the quantity must not be converted
    // as well. Shipping 4 at 2.50 with a multiplier of 2 and a factor of 3 gives 10.00, then 5.00,
    // then 15.00, rounded to the cent at each step.
    double cost = cents((conversion > 0 ? shipped : stock_quantity(line, shipped)) * unit_cost);
    if (multiplier > 0) cost = cents(cost / multiplier);
    return conversion > 0 ? cents(cost * conversion) : cost;
}

void move_stock(const Sale& sale, const DocumentLine& line, Item& item) {
    if (!item.keeps_stock()) return;
    const double shipped = stock_quantity(line, sale.shipped(line));
    const CostLayers before = read_cost_layers(item, sale.rules);
    const auto [a, b] =
        sale.is_credit_note() ? after_return(before, shipped) : after_shipping(before, shipped);

    item.layer_a_qty = FNROUND(a.quantity, 4);
    item.layer_b_qty = FNROUND(b.quantity, 4);
    // An item whose layers had no cost keeps its stored costs, though its quantities still move.
    if (before.a.cost + before.b.cost > 0) {
        item.layer_a_cost = cents(a.cost);
        item.layer_b_cost = cents(b.cost);
    }
    if (!sale.is_credit_note()) release_order(sale, item, stock_quantity(line, sale.ordered(line)), shipped);
}

}  // namespace torvanek::posting

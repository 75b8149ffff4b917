/*
 * Works out unit costs from an item's two stock layers, copied from the item as stored or rounded
 * first. The cost functions see only these copies and leave the item alone.
 */
#include "records/items/cost_layers.h"

#include "library/common/rounding.h"

namespace torvanek {

CostLayers cost_layers(const Item& item) {
    return {.a = {item.layer_a_qty, item.layer_a_cost}, .b = {item.layer_b_qty, item.layer_b_cost}};
}

CostLayers cost_layers(const Item& item, int quantity_decimals, int cost_decimals) {
    const auto rounded = [&](const CostLayer& layer) {
        return CostLayer{FNROUND(layer.quantity, quantity_decimals), FNROUND(layer.cost, cost_decimals)};
    };
    const auto [a, b] = cost_layers(item);
    return {rounded(a), rounded(b)};
}

double blended_cost(const CostLayers& layers, double quantity) {
    const auto& [a, b] = layers;
    // Stored quantities are singles: 2.3 wanted of 2.3 in stock must not reach into the newer layer.
    const bool beyond_a = static_cast<float>(quantity) > static_cast<float>(a.quantity);
    // The test for 0 matters when layer A is negative: 0 then lies beyond it and would become the
    // divisor below.
    if (a.quantity + b.quantity <= 0 || quantity == 0 || !beyond_a) return a.cost;
    // With 5 at 2.00 and 10 at 3.00, 10 units cost (10 + 15) / 10 = 2.50. Units beyond both layers
    // are costed at layer B.
    return FNROUND((a.quantity * a.cost + (quantity - a.quantity) * b.cost) / quantity, 2);
}

double average_cost(const CostLayers& layers) {
    const auto& [a, b] = layers;
    const double on_hand = a.quantity + b.quantity;
    return FNROUND(on_hand > 0 ? (a.quantity * a.cost + b.quantity * b.cost) / on_hand : a.cost, 2);
}

}  // namespace torvanek

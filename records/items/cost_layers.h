#pragma once

#include "records/items/item.h"

namespace torvanek {

struct CostLayer {
    double quantity = 0;
    /// For one pricing unit.
    double cost = 0;
};

/// An item's stock by its age: layer A is the older.
struct CostLayers {
    CostLayer a;
    CostLayer b;
};

/// As stored, and rounded as posting reads them.
CostLayers cost_layers(const Item& item);
CostLayers cost_layers(const Item& item, int quantity_decimals, int cost_decimals);

/// The unit cost of `quantity`, using up the older layer first; to the cent when it takes from both. With
/// no stock on hand it is the older layer's cost.
double blended_cost(const CostLayers& layers, double quantity);

/// The unit cost of all the stock on hand, to the cent; the older layer's when there is none.
double average_cost(const CostLayers& layers);

}  // namespace torvanek

#include "order_lines/rules/line_figures.h"

#include "library/common/rounding.h"

namespace torvanek::order_lines {
namespace {

/// The line's own discount comes off the unit price, not rounded.
double discounted_price(const DocumentLine& line) {
    return line.unit_price * (100 - FNROUND(line.discount_percent, 4)) / 100;
}

/// A line's value is its quantity times its price, to the cent, divided by the pricing unit.
double extended(const DocumentLine& line, bool credit_note, double per_pricing_unit) {
    return FNROUND(effective_quantity(line, credit_note) * per_pricing_unit, 2) / pricing_unit(line);
}

}  // namespace

double shown_extension(const DocumentLine& line, bool credit_note) {
    return line.is_comment() ? 0 : FNROUND(extended(line, credit_note, discounted_price(line)), 2);
}

double net_price(const DocumentLine& line) {
    return FNROUND(discounted_price(line), 2);
}

double markup_percent(const DocumentLine& line, bool credit_note) {
    const double cost = extended(line, credit_note, line.unit_cost);
    if (cost <= 0) return 0;
    return FNROUND((extended(line, credit_note, discounted_price(line)) - cost) / cost * 100, 4);
}

double entered_cost(const CostLayers& layers, double quantity) {
    return layers.b.quantity != 0 && layers.b.cost != 0 ? blended_cost(layers, quantity) : layers.a.cost;
}

double stored_cost(const ItemLine& sold, bool credit_note) {
    const auto& [line, item] = sold;
    if (!item) return line.unit_cost;
    const double cost = blended_cost(cost_layers(*item), effective_quantity(line, credit_note));
    // An item without a cost leaves the one that the clerk was asked for.
    return FNROUND(cost, 4) <= 0 ? line.unit_cost.value() : cost;
}

TaxBases tax_bases(const ItemLine& sold, const Text<8>& tax1_code, bool credit_note) {
    const auto& [line, item] = sold;
    const double quantity = effective_quantity(line, credit_note);
    const double amount = FNROUND(quantity * net_unit_value(line), 4);

    TaxBases bases;
    if (line.is_non_stock() || (item && item->tax2_flag == "E")) bases.tax2_added = amount;
    if (item && item->tax2_flag == "I") bases.tax2_included = amount;
    if (line.is_non_stock() || (item && item->tax1_flag == "E")) {
        if (tax1_code == "E") bases.tax1 = amount;
        if (tax1_code == "C")
            bases.tax1 = FNROUND(quantity * FNROUND(line.unit_cost / pricing_unit(line), 2), 4);
    }
    return bases;
}

}  // namespace torvanek::order_lines

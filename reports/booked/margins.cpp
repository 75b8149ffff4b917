#include "reports/booked/margins.h"

#include "library/common/rounding.h"
#include "records/orders/home_funds.h"

namespace torvanek::reports {

double layered_cost(const CostLayers& layers, double quantity) {
    const auto& [a, b] = layers;
    const bool newer_stock = a.quantity + b.quantity > 0 && b.quantity > 0 && b.cost > 0;
    if (!newer_stock || quantity == 0 || quantity <= a.quantity) return a.cost;
    return FNROUND((a.quantity * a.cost + (quantity - a.quantity) * b.cost) / quantity, 4);
}

double booked_quantity(const DocumentHeader& header, const DocumentLine& line) {
    return stock_quantity(line, FNROUND(header.is_open() ? line.ordered_qty : line.shipped_qty, 4));
}

double selling_extension(const DocumentLine& line, double quantity) {
    const double gross = FNROUND(quantity * line.unit_price / pricing_unit(line), 2);
    const double discount = FNROUND(line.discount_percent, 4);
    return discount > 0 ? FNROUND((100 - discount) * gross / 100, 2) : gross;
}

namespace {

/// What the margin report sells the line for, in the document's funds.
double margin_selling(const DocumentHeader& header, const DocumentLine& line, double quantity) {
    // A price allowance credits an amount and returns nothing.
    if (header.is_credit_note() && header.is_posted()) return line.extension;
    return selling_extension(line, quantity);
}

}  // namespace

BookedLine booked_line(const DocumentHeader& header, const DocumentLine& line,
                       const std::optional<CostBasis>& basis) {
    const double sign = header.is_credit_note() ? -1 : 1;
    const double quantity = booked_quantity(header, line);
    const float exchange = basis ? basis->exchange : 0;
    const double price = sign * in_home_funds(line.unit_price, exchange);
    const double discount = FNROUND(line.discount_percent, 4);
    // An item that has never been in stock has no cost of its own: the line keeps the one that the clerk
    // gave it, which posting took too.
    const double item_cost = basis && basis->layers != nullptr ? layered_cost(*basis->layers, quantity) : 0;
    const double unit_cost = sign * (item_cost > 0 ? item_cost : line.unit_cost.value());
    // An open order keeps the amount of what it ships next, but it is booked for all that it orders.
    const double extension = basis ? in_home_funds(margin_selling(header, line, quantity), exchange)
                             : header.is_open() ? FNROUND(quantity * net_unit_value(line), 2)
                                                : line.extension.value();
    return {.quantity = quantity,
            .price = price,
            .net_price = discount > 0 ? FNROUND((100 - discount) * price / 100, 2) : price,
            .unit_cost = unit_cost,
            .extension = sign * extension,
            .cost = quantity * unit_cost / pricing_unit(line)};
}

void Margin::add(double more_selling, double more_cost) {
    selling = FNROUND(selling + more_selling, 2);
    cost = FNROUND(cost + more_cost, 2);
}

double Margin::percent() const {
    return selling != 0 ? amount() / selling * 100 : 0;
}

bool Margin::is_below(float limit) const {
    return FNROUND(percent(), 2) < FNROUND(limit, 4);
}

}  // namespace torvanek::reports

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/customers/customer_type.h"
#include "records/items/item.h"
#include "records/orders/document_line.h"
#include "records/prices/special_price.h"

namespace torvanek::order_lines {

/// What the price files hold for one line of one customer.
struct PriceTables {
    CustomerType type;
    /// The special item price for the quantity ordered.
    std::optional<double> break_price;
    /// The chains of the bill-to and of the type.
    std::vector<Numbered<SpecialPrice>> customer_rows;
    std::vector<Numbered<SpecialPrice>> type_rows;
};

struct PriceRequest {
    /// With its quantities, and the price that it had so far.
    DocumentLine line;
    /// Nothing for a non-stock line.
    std::optional<Item> item;
    Text<6> ship_to_code;
    Text<2> location;
    Text<2> profit_center;
    bool credit_note = false;
    bool new_item = false;
    bool quantity_changed = false;
};

/// A figure for the clerk to accept or change, and the sentence that tells its source, if it has one.
struct Offer {
    double value = 0;
    std::string message;

    bool operator==(const Offer&) const = default;
};

struct Quote {
    Offer price;
    /// In percent. Only a new item is offered one.
    std::optional<Offer> discount;
};

/// The type's price gives way to the special item price, and that to the special customer prices. A line
/// that has neither a new item nor a new quantity keeps its price.
Quote quote_for(const PriceTables& tables, const PriceRequest& request);

/// The type's discount on a whole new order, in percent. `prior_sales` is nothing for a customer without a
/// sales history.
double overall_discount_percent(const CustomerType& type, double line_total,
                                std::optional<double> prior_sales);

}  // namespace torvanek::order_lines

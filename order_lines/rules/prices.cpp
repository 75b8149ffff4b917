#include "order_lines/rules/prices.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "library/common/rounding.h"
#include "platform/number_text.h"

namespace torvanek::order_lines {
namespace {

/// What the sources have given so far.
struct Findings {
    Offer price;
    bool quoted = false;
    double type_percent = 0;
    double special_percent = 0;
    double special_amount = 0;
};

/// Prices, quantities and percents count to four decimals.
double figure(double stored) {
    return FNROUND(stored, 4);
}

/// The item's own price at a level, 0 being its base price.
Offer level_price(const Item& item, int level) {
    return {figure(item.price_at_level(level)), level == 0
                                                    ? "Price from inventory base price"
                                                    : "Price from inventory level" + number_text(level)};
}

/// The highest level up to `wanted` that has a price, else the base level.
int priced_level(const Item& item, std::string_view wanted) {
    int level = std::min(whole_part(value_of(wanted)), highest_price_level);
    while (level > 0 && figure(item.price_at_level(level)) <= 0) --level;
    return level;
}

/// The last of the item's own price levels whose break quantity the order reaches. These breaks are the
/// item's; the special item breaks of the price break file are `break_price_for`'s.
int level_for_quantity(const Item& item, double ordered) {
    int reached = 0;
    int level = 0;
    for (const PriceLevel& price_level : item.levels) {
        ++level;
        const double from = figure(price_level.break_qty);
        if (from > 0 && figure(ordered) >= from) reached = level;
    }
    return reached;
}

/// The item's level that the customer type's pricing method chooses.
std::optional<Offer> type_price(const CustomerType& type, const Item& item, double ordered) {
    switch (type.method()) {
        case PricingMethod::none: break;
        case PricingMethod::base_price: return level_price(item, 0);
        case PricingMethod::quantity_breaks:
        case PricingMethod::pricing_table: return level_price(item, level_for_quantity(item, ordered));
        case PricingMethod::level_with_discount:
        case PricingMethod::tiers_by_line:
        case PricingMethod::tiers_by_order:
        case PricingMethod::tiers_by_sales: return level_price(item, priced_level(item, type.price_level));
    }
    return {};
}

/// The percent of the last tier whose threshold `reaches` the measure, else the type's own.
template <class Reaches>
double tiered_percent(const CustomerType& type, double measure, Reaches reaches) {
    double percent = type.discount_percent;
    for (const DiscountTier& tier : type.tiers) {
        const double threshold = figure(tier.threshold);
        if (threshold > 0 && reaches(measure, threshold)) percent = tier.percent;
    }
    return figure(percent);
}

/// Tiers go by what the line comes to at `price`.
double type_discount(const CustomerType& type, const PriceRequest& request, double price) {
    const PricingMethod method = type.method();
    if (method == PricingMethod::level_with_discount || method == PricingMethod::quantity_breaks) {
        return figure(type.discount_percent);
    }
    if (method != PricingMethod::tiers_by_line) return 0;
    const double amount =
        effective_quantity(request.line, request.credit_note) * price / pricing_unit(request.line);
    return tiered_percent(type, figure(amount), std::greater_equal());
}

enum class Chain { customer, type };

/// A special customer price quotes a price of its own, or names one of the item's levels.
void take_row_price(Findings& found, const SpecialPrice& row, const Item& item) {
    if (const double quoted = figure(row.special_price); quoted > 0) {
        found.price = {quoted, "Price from quoted customer"};
        found.quoted = true;
        return;
    }
    const int level = priced_level(item, row.price_level);
    found.price = level_price(item, level);
    if (level == 0) found.price = {FNMAX(found.price.value, 0), "Price from inventory level base price"};
}

/// A type's row only fills in a kind of discount that is still missing.
void take_row_discount(Findings& found, const SpecialPrice& row, Chain chain) {
    const bool overrides = chain == Chain::customer;
    if (row.discount_percent > 0 && (overrides || found.special_percent == 0)) {
        found.special_percent = figure(row.discount_percent);
        found.special_amount = 0;
    } else if (row.discount_amount > 0 && (overrides || found.special_amount == 0)) {
        found.special_percent = 0;
        found.special_amount = figure(row.discount_amount);
    }
}

/// Later rows override earlier ones, but once a price is quoted no vaguer pattern counts.
void search_chain(Findings& found, const PriceTables& tables, Chain chain, const PriceRequest& request) {
    PricedItem priced{.division = request.location,
                      .profit_center = request.profit_center,
                      .item_code = request.line.item_code,
                      .product_line = request.item->product_line};
    if (chain == Chain::customer) priced.ship_to_code = request.ship_to_code;

    int fewest = std::numeric_limits<int>::max();
    for (const auto& [record, row] : chain == Chain::customer ? tables.customer_rows : tables.type_rows) {
        const auto wildcards = wildcards_if_covered(row, priced);
        if (!wildcards || *wildcards > fewest) continue;
        if (row.minimum_qty <= request.line.ordered_qty) {
            take_row_price(found, row, *request.item);
            take_row_discount(found, row, chain);
        }
        if (found.quoted) fewest = *wildcards;
    }
}

/// Which price wins, each source over those before it: the type's level, the special item break, the
/// bill-to's special customer prices, and the type's only when the bill-to's quoted none.
void price_item(Findings& found, const PriceTables& tables, const PriceRequest& request) {
    if (request.new_item || tables.type.method() == PricingMethod::quantity_breaks) {
        found.price = type_price(tables.type, *request.item, request.line.ordered_qty).value_or(found.price);
        if (tables.break_price) found.price = {*tables.break_price, "Price from special inventory"};
    }
    search_chain(found, tables, Chain::customer, request);
    if (!found.quoted) search_chain(found, tables, Chain::type, request);
}

/// A special discount amount comes off the unit price.
Offer price_offer(const Findings& found) {
    Offer offer = found.price;
    if (found.special_amount > 0) {
        offer.value = FNMAX(figure(offer.value - found.special_amount), 0);
        offer.message += " after $" + trim(number_text(found.special_amount)) + " discount";
    }
    if (!offer.message.empty()) offer.message += ".";
    return offer;
}

/// A special discount percent wins over the type's, which a quoted price or a discount amount leaves out.
std::optional<Offer> discount_offer(const Findings& found, const CustomerType& type) {
    if (found.special_percent > 0) return Offer{found.special_percent, "Discount from special customer."};
    if (found.type_percent <= 0 || found.special_amount > 0 || found.quoted) return {};
    return Offer{found.type_percent, "Discount from type '" + type.type_name.str() + "'."};
}

}  // namespace

Quote quote_for(const PriceTables& tables, const PriceRequest& request) {
    Findings found{.price = {request.line.unit_price}};
    if (request.item && (request.new_item || request.quantity_changed)) price_item(found, tables, request);
    found.type_percent = type_discount(tables.type, request, found.price.value);
    return {price_offer(found), request.new_item ? discount_offer(found, tables.type) : std::nullopt};
}

double overall_discount_percent(const CustomerType& type, double line_total,
                                std::optional<double> prior_sales) {
    if (type.method() == PricingMethod::tiers_by_order)
        return tiered_percent(type, line_total, std::greater());
    if (type.method() != PricingMethod::tiers_by_sales) return 0;
    return tiered_percent(type, figure(prior_sales.value_or(0)), std::greater());
}

}  // namespace torvanek::order_lines

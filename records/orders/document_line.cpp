/*
 * Values a document line in two halves, the quantity in stock units and the net value of one unit,
 * which line_extension and subtotal_with multiply. Single fields pass through as_typed before they
 * enter a calculation.
 */
#include "records/orders/document_line.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "library/common/rounding.h"

namespace torvanek {
namespace {

/// The figure that was typed: a single holds 2.3 as 2.2999999, which would lose half a cent.
double as_typed(const Single& field) {
    return FNROUND(field, 4);
}

}  // namespace

std::string DocumentLine::job_text() const {
    constexpr std::size_t job_text_width = 78;
    const auto bytes = std::bit_cast<Text<sizeof(DocumentLine)>>(*this);
    // The text starts at byte 18 and runs over the quantities and the unit price into
    // `price_multiplier`, so on such a line those fields hold characters, not numbers.
    return std::string(bytes.view().substr(offsetof(DocumentLine, item_code), job_text_width));
}

double stock_quantity(const DocumentLine& line, double quantity) {
    if (const double factor = as_typed(line.conversion_factor); factor > 0) return quantity * factor;
    // The total replaces the quantity: with a total of 50 and no conversion factor, 3 units and 5
    // units both give 50.
    if (const double total = as_typed(line.total_multiplier); total > 0) return total;
    return quantity;
}

double effective_quantity(const DocumentLine& line, bool credit_note) {
    return stock_quantity(line, as_typed(credit_note ? line.ordered_qty : line.shipped_qty));
}

double pricing_unit(const DocumentLine& line) {
    return std::max(line.price_multiplier.value(), 1.0);
}

double net_unit_value(const DocumentLine& line) {
    // At 12.00 for 10 units less 5%, this is 95 / (10 * 100) * 12.00 = 1.14.
    return (100 - as_typed(line.discount_percent)) / (pricing_unit(line) * 100) * line.unit_price;
}

double line_extension(const DocumentLine& line, bool credit_note) {
    return FNROUND(effective_quantity(line, credit_note) * net_unit_value(line), 2);
}

double subtotal_with(double subtotal, const DocumentLine& line, bool credit_note) {
    if (line.is_comment()) return subtotal;
    return FNROUND(subtotal + effective_quantity(line, credit_note) * net_unit_value(line), 2);
}

}  // namespace torvanek

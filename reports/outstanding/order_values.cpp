#include "reports/outstanding/order_values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "library/common/rounding.h"
#include "library/common/texts.h"

namespace torvanek::reports {
namespace {

constexpr int uncut = 64;

std::string fitted(const std::string& number, int width) {
    const int whole_digits = static_cast<int>(std::min(number.find('.'), number.size()));
    const int kept = std::max(width, whole_digits);
    return FNPADLEFT(left(number, kept), kept);
}

}  // namespace

double discount_factor(const DocumentHeader& order, const DocumentLines& lines) {
    if (order.discount_percent != 0) return (100 - FNROUND(order.discount_percent, 4)) / 100;
    if (!discount_needs_lines(order)) return 1;
    // An open order stores no subtotal (posting stores one, of what it ships), and the report values all that
    // is ordered: the amount is a share of the values that the factor multiplies, so that it comes off once
    // and whole.
    double subtotal = 0;
    for (const auto& [record, line] : lines) {
        if (!line.is_comment()) subtotal += ordered_value(line, 1);
    }
    if (subtotal == 0) return 1;
    // As on the slip, an amount takes off no more than the goods, and one below 0 adds nothing to them.
    const double amount = subtotal > 0 ? std::clamp<double>(order.discount_amount, 0, subtotal) : 0;
    return 1 - amount / subtotal;
}

bool discount_needs_lines(const DocumentHeader& order) {
    return order.discount_percent == 0 && order.discount_amount != 0;
}

double ordered_value(const DocumentLine& line, double discount_factor) {
    const double quantity = stock_quantity(line, FNROUND(line.ordered_qty, 4));
    const double line_factor = 1 - FNROUND(line.discount_percent, 4) / 100;
    const double value = FNROUND(quantity * line.unit_price * line_factor * discount_factor, 2);
    const double multiplier = FNROUND(line.price_multiplier, 2);
    return multiplier != 0 ? value / multiplier : value;
}

double ordered_value(const DocumentHeader& order, const DocumentLines& lines) {
    double sum = 0;
    for (const auto& [record, line] : lines) sum += ordered_value(line, 1);
    return sum * discount_factor(order, lines);
}

float unshipped_qty(const DocumentLine& line) {
    return std::max(line.ordered_qty - line.shipped_qty, 0.0F);
}

std::string quantity_text(float quantity, int width) {
    // Most quantities are whole, and rounding leaves those as they are: their digits are written at once.
    constexpr float most_whole = 1e6F;
    if (quantity != std::trunc(quantity) || !(std::abs(quantity) < most_whole))
        return fitted(FNSGLTEXT(quantity, uncut), width);
    std::array<char, 8> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), static_cast<int>(quantity)).ptr;
    const std::string_view whole(digits.data(), end);
    return FNPADLEFT(whole, std::max(width, length_of(whole)));
}

std::string quantity_text(double quantity, int width) {
    return fitted(FNDBLTEXT(quantity, uncut), width);
}

}  // namespace torvanek::reports

/*
 * Works out the quantities, discounts and prices of document lines and words them for columns of a
 * given width.
 */
#include "documents/forms/line_figures.h"

#include <algorithm>

#include "library/common/rounding.h"
#include "library/common/texts.h"

namespace torvanek::documents {
namespace {

constexpr float full_discount = 100;

}  // namespace

std::string fitted(std::string_view text, int width) {
    return length_of(text) <= width ? FNPADLEFT(text, width) : FNPADRIGHT(trim_left(text), width);
}

std::string two_decimals(int width) {
    return FNPADLEFT(repeated('#', width) + ".##", width);
}

std::string price_text(double price, int width) {
    // Compares at four decimals of the price: 1.255 gives 125.5 against a whole number and keeps
    // its decimals, while 1.25004 gives 125 on both sides and prints as 1.25.
    if (FNROUND(price * 100, 2) == FNROUND(price * 100, 0)) return picture(two_decimals(width), price);
    return fitted(number_text(FNROUND(price, 4)), width);
}

float backordered_quantity(const DocumentLine& line) {
    // Ordered 10, shipped 7 and 5 on back order give 3; shipping more than was ordered gives 0.
    const float short_by = std::max(line.ordered_qty - line.shipped_qty, 0.0F);
    return FNROUND4(std::min(short_by, line.backordered_qty.value()));
}

float partial_discount(const DocumentLine& line) {
    const float percent = FNROUNDCVS(line.discount_percent, 2);
    return percent > 0 && percent != full_discount ? percent : 0;
}

Charged how_charged(const DocumentLine& line, int price_decimals) {
    const bool has_quantity = FNROUND4(line.ordered_qty) + FNROUND4(line.shipped_qty) > 0;
    // Tested before the discount, so a line with a price of 0 and a discount of 100 is still
    // included.
    if (has_quantity && FNROUNDCVD(line.unit_price, price_decimals) == 0) return Charged::included;
    return FNROUNDCVS(line.discount_percent, 2) == full_discount ? Charged::no_charge : Charged::by_extension;
}

}  // namespace torvanek::documents

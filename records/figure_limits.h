#pragma once

#include <limits>
#include <string>

#include "records/customers/customer.h"
#include "records/items/item.h"
#include "records/orders/documents.h"
#include "records/statistics/customer_sales.h"
#include "records/statistics/item_sales.h"

namespace torvanek {

// The largest figures that the screens and the tables put into the data files. A stored figure beyond the
// limits of its field is damage: nothing is worked out from it, and none of it reaches the books.

struct FigureLimits {
    double lowest = 0;
    double highest = 0;

    bool admit(double value) const { return value >= lowest && value <= highest; }
};

/// What a line orders, ships or credits.
inline constexpr double largest_line_quantity = 999'999;
/// A unit price or cost. The pricing tables take higher prices than line entry.
inline constexpr double largest_price = 9'999'999;

inline constexpr FigureLimits line_quantity_limits = {-largest_line_quantity, largest_line_quantity};
inline constexpr FigureLimits price_limits = {-largest_price, largest_price};
/// Discounts, commissions and the taxes of charges.
inline constexpr FigureLimits percent_limits = {0, 100};
/// Conversion factors, multipliers and pricing units, which are typed in seven digits.
inline constexpr FigureLimits multiplier_limits = {-9'999'999, 9'999'999};
/// Amounts of lines and documents: the largest quantity at the largest price. Cents stay exact far beyond.
inline constexpr FigureLimits amount_limits = {-largest_line_quantity * largest_price,
                                               largest_line_quantity* largest_price};
/// The taxes of a document's lines: line entry takes 220 lines, and the first tax may be charged on the
/// second, each at up to 100 percent.
inline constexpr FigureLimits lines_tax_limits = {2 * 220 * amount_limits.lowest,
                                                  2 * 220 * amount_limits.highest};
/// Running totals of what many documents move, which no screen limits: what an item has in stock, committed
/// and back-ordered, and what a customer owes. They may be as large as their field holds.
inline constexpr FigureLimits running_total_limits = {std::numeric_limits<double>::lowest(),
                                                      std::numeric_limits<double>::max()};

/// Each figure of a line that is typed or taken from the item, not worked out from the others, with its
/// limits: `visit(field, stored, limits)`. Line entry finds it whole where it opens a document, and posting
/// within its limits; the extension, which line entry's save works out anew, is posting's alone.
template <class Visit>
void each_entered_figure(const DocumentLine& line, Visit&& visit) {
    visit("ordered quantity", line.ordered_qty, line_quantity_limits);
    visit("shipped quantity", line.shipped_qty, line_quantity_limits);
    visit("unit price", line.unit_price, price_limits);
    visit("discount percent", line.discount_percent, percent_limits);
    visit("pricing unit", line.price_multiplier, multiplier_limits);
    visit("conversion factor", line.conversion_factor, multiplier_limits);
    visit("total multiplier", line.total_multiplier, multiplier_limits);
    visit("unit cost", line.unit_cost, price_limits);
    visit("commission percent", line.commission_percent, percent_limits);
}

/// The overall discount amount of a document whose lines come to `subtotal`: from none of it to all of it, as
/// the percent goes from 0 to 100. Beyond that it would add to the goods, or take more than them off. While
/// nothing is billed, as on an order that ships nothing yet, posting takes no amount off, and one agreed on
/// waits for the goods.
FigureLimits discount_amount_limits(double subtotal);
/// What the user is told of an amount beyond them.
std::string discount_amount_refusal(double subtotal);

/// Error 63, naming the file and the record, for a figure that posting works with and that is beyond its
/// limits.
void check_figures(const IVTOP& ivtop, const Numbered<DocumentHeader>& document,
                   Caller caller = Caller::current());
void check_figures(const IVBODY& ivbody, const Numbered<DocumentLine>& line,
                   Caller caller = Caller::current());
void check_figures(const INVENTOR& inventor, const Numbered<Item>& item, Caller caller = Caller::current());
void check_figures(const ARCUSTS& arcusts, const Numbered<Customer>& customer,
                   Caller caller = Caller::current());
/// The sales statistics that a posting adds to: one element of a customer's year, the prior year as 0 and the
/// months from 1, and one month of an item's year. The other periods are left as they are.
void check_figures(const ARSALE& arsale, const Numbered<CustomerSales>& sales, int element,
                   Caller caller = Caller::current());
void check_figures(const INSALE& insale, const Numbered<ItemSales>& sales, int month,
                   Caller caller = Caller::current());
/// Error 63 for a document whose overall discount amount is beyond `discount_amount_limits` of `subtotal`,
/// what its lines come to.
void check_discount_amount(const IVTOP& ivtop, const Numbered<DocumentHeader>& document, double subtotal,
                           Caller caller = Caller::current());

}  // namespace torvanek

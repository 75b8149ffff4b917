/*
 * Gathers what line entry needs to know about one order and answers its questions on items,
 * totals, prices and discounts. The constructor reads the customer, type, firm and sales rep data
 * once, and `load_lines` then adds the lines. Totals and quotes are worked out anew from the
 * current lines at each call, by handing the gathered data to the rule functions, so no result has
 * to be kept in step with the grid.
 */
#include "order_lines/order_in_hand.h"

#include <algorithm>

#include "library/dates/fiscal_periods.h"
#include "library/lookup/division_lists.h"
#include "platform/number_text.h"
#include "records/damaged_numbers.h"
#include "records/prices/price_break.h"
#include "records/statistics/customer_sales.h"

namespace torvanek::order_lines {
namespace {

constexpr int lowest_pricing_level = 2;
constexpr int lowest_costing_level = 6;
// Only this commission method can go by margin, and only where the firm treats it as a percentage.
constexpr int amount_or_margin_method = 7;

Customer read_bill_to(Station& station) {
    const RecordNumber record = station.shared.billto_record;
    return record > 0 ? ARCUSTS(station).read(record) : Customer{};
}

/// The sales of the year before the order's.
std::optional<double> prior_sales(Station& station, const Customer& bill_to, std::string_view order_date) {
    // A date that gives no period of 1 or higher is taken as period 1, which keeps the year
    // usable. Years count from 1 and the history array from 0, hence `year - 1`.
    const int year = fiscal_year_of(std::max(fiscal_period(station.shared, order_date), 1));
    const RecordNumber record = bill_to.sales_history_year.at(year - 1);
    // Without a history the discount rule counts the sales as 0, which exceeds no tier, so the
    // type's own percent applies.
    if (record <= 0) return {};
    return ARSALE(station, year_code(station.shared, year)).read(record).prior_year().sales_amount.value();
}

}  // namespace

// Members are set in the order of their declaration, not of this list. `location` needs `items`
// and `document`, and `commission_method` needs `sales_rep_rows`, so moving them in the struct can
// break this.
OrderInHand::OrderInHand(Station& at_station, const Document& opened, int customer_type)
    : station(at_station),
      document(opened),
      credit_note(station.shared.credit_note_mode()),
      firm(firm_of(station.shared)),
      may_set_prices(value_of(station.shared.user_level) >= lowest_pricing_level),
      may_set_costs(value_of(station.shared.user_level) >= lowest_costing_level),
      items(station),
      location(items.stock_location(header().division)),
      type(find_customer_type(ARTYPE(station), customer_type).value_or(CustomerType{})),
      bill_to(read_bill_to(station)),
      sales_rep_rows(commission_rows(ARSALREP(station), header().salesrep_code)) {
    if (items.inventor.header().tracks_serials()) serials.emplace(station);
}

// Appends to `lines`, so it is meant to run once on a new order.
bool OrderInHand::load_lines() {
    check_discount_numbers(IVTOP(station), document);
    const IVBODY ivbody(station);
    lines_as_read = live_lines(ivbody, header());
    for (const auto& line : lines_as_read) {
        check_numbers(ivbody, line);
        lines.push_back(line.fields);
    }
    // With 225 lines on file, `lines` is cut to 220 while `lines_as_read` keeps all 225 for the
    // comparison at the save. Serial numbers are loaded after the cut, for the kept lines only.
    const bool whole = line_count() <= most_lines;
    if (!whole) lines.resize(most_lines);
    if (serials) serials->load(items, header(), lines);
    return whole;
}

std::optional<Item> OrderInHand::item_at(const Text<12>& code, const Text<2>& stock_location) const {
    // Blank and non-stock codes are answered without a search. A record marked free counts as not
    // found.
    if (code.blank() || code == non_stock_item) return {};
    const auto found = find_item(items, code, stock_location);
    if (!found || found->fields.is_free()) return {};
    check_numbers(items.inventor, *found);
    return found->fields;
}

// Gives one entry per line in the same order, with an empty item where none is found.
std::vector<ItemLine> OrderInHand::with_items(const std::vector<DocumentLine>& some_lines,
                                              const Text<2>& stock_location) const {
    std::vector<ItemLine> result;
    result.reserve(some_lines.size());
    for (const DocumentLine& line : some_lines)
        result.push_back({line, item_at(line.item_code, stock_location)});
    return result;
}

TotalsRules OrderInHand::totals_rules(const DocumentHeader& as_of) const {
    const DivisionRecord* division = find_division(station.shared, as_of.division, as_of.profit_center);
    // A division that is not found charges no tax on tax.
    const bool on_margin = commission_method == amount_or_margin_method && firm.method_7_is_percentage;
    return {.credit_note = credit_note,
            .country_code = station.shared.country_code,
            .tax_on_tax = division != nullptr && division->charges_tax_on_tax(),
            .commission = on_margin ? CommissionBasis::margin : commission_basis(commission_method)};
}

EntryLineTotals OrderInHand::totals() const {
    return line_totals(with_items(lines, location), header(), totals_rules(header()));
}

// The request is a copy, so filling in the order's codes leaves the caller's untouched.
Quote OrderInHand::quote(PriceRequest request) const {
    request.ship_to_code = header().customer_code;
    request.location = location;
    request.profit_center = header().profit_center;
    request.credit_note = credit_note;

    const IVSPCUST ivspcust(station);
    const DocumentLine& line = request.line;
    // Special prices come from the bill-to's chain, though its rows are matched against the
    // ship-to code set above.
    return quote_for(
        {.type = type,
         .break_price = break_price_for(IVSPITEM(station), location, line.item_code, line.ordered_qty),
         .customer_rows = special_prices(ivspcust, bill_to.first_special_price),
         .type_rows = special_prices(ivspcust, type.first_special_price())},
        request);
}

OverallDiscount OrderInHand::offered_discount() const {
    // An existing order keeps the discount stored with it, even if its type or total would now
    // give another.
    if (station.shared.existing_order) return discount_of(header());
    if (firm.no_overall_discount) return {};
    const bool by_sales = type.method() == PricingMethod::tiers_by_sales;
    // The sales history is read only for the method that needs it. A tier must be exceeded, not
    // just met: a total of 1000.00 does not earn the tier at 1000.00.
    const auto sales = by_sales ? prior_sales(station, bill_to, header().order_date) : std::nullopt;
    return {.percent = overall_discount_percent(type, totals().amount, sales)};
}

}  // namespace torvanek::order_lines

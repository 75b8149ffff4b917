/*
 * Takes a line through its remaining cells: description, quantities, price, discount, cost,
 * commission and job. `LineCells` fills its own copy of the line and returns it, but the order's
 * serial numbers and commission method are changed on the way. The steps build on each other: the
 * quote needs both quantities, the warnings need price and cost, and the commission needs the
 * final discount. A line whose amount is too large goes back to the ordered quantity.
 */
#include "order_lines/entry/line_cells.h"

#include "library/common/rounding.h"
#include "library/screen/screen_memory.h"
#include "order_lines/entry/job_entry.h"
#include "order_lines/entry/line_screen.h"
#include "order_lines/serials/serial_entry.h"
#include "platform/number_text.h"
#include "records/figure_limits.h"

namespace torvanek::order_lines {
namespace {

// These stand on the message rows.
constexpr GridCell multiplier_cell = {33, 7, CellKind::single_number};
constexpr GridCell cost_cell = {26, 10, CellKind::double_number, "#######.##"};
constexpr GridCell commission_cell = {34, 5, CellKind::single_number, "##.##"};

// Both ends belong to the range.
struct Limits {
    double lowest = 0;
    double highest = 0;

    bool admit(double value) const { return value >= lowest && value <= highest; }
};

constexpr double largest_figure = 999999;
constexpr Limits quantity_limits = {0, largest_figure};
// A price may be negative, a quantity may not. Whether the document as a whole comes to less than
// zero is checked when the grid is confirmed.
constexpr Limits price_limits = {-largest_figure, largest_figure};
constexpr Limits discount_limits = {0, 100};

/// What the document's other lines of the line's item hold. A credit note may have an item on two lines, and
/// the grid of its numbers holds what both take back.
struct HeldElsewhere {
    double ordered = 0;
    double shipped = 0;

    // Sums the lines with the item and takes this line's earlier figures off again. With lines of
    // 3 and 2 and the second being entered, 5 - 2 leaves 3. A line that is new or has just changed
    // its code comes in with quantity 0, so nothing is taken off for it.
    HeldElsewhere(const std::vector<DocumentLine>& lines, const DocumentLine& line) {
        if (line.item_code.blank()) return;
        for (const DocumentLine& other : lines) {
            if (other.item_code != line.item_code) continue;
            ordered += other.ordered_qty;
            shipped += other.shipped_qty;
        }
        // The line being entered is among them, as it was before this entry.
        ordered = FNROUND(ordered - line.ordered_qty, 4);
        shipped = FNROUND(shipped - line.shipped_qty, 4);
    }

    double of(Quantity which) const { return which == Quantity::ordered ? ordered : shipped; }
};
constexpr Limits cost_limits = {0, largest_figure};
// The cell's picture has two digits before the point, so 100 would not fit.
constexpr Limits commission_limits = {0, 99};

class LineCells {
public:
    LineCells(OrderInHand& order, const ItemEntry& entry, int row)
        : order_(order),
          line_(entry.sold.line),
          item_(entry.sold.item),
          new_item_(entry.new_item),
          row_(row),
          held_elsewhere_(order.lines, entry.sold.line) {}

    // A comment ends after its description. For other lines the loop starts again at the ordered
    // quantity, with the figures just entered as the new offers, until the amounts fit.
    DocumentLine enter() {
        enter_description();
        if (line_.is_comment()) return line_;
        for (;;) {
            const bool quantity_changed = enter_ordered();
            enter_shipped();
            const Quote quote = order_.quote(
                {.line = line_, .item = item_, .new_item = new_item_, .quantity_changed = quantity_changed});
            enter_price(quote.price);
            // Without a discount in the quote, the line's own is offered, with no message.
            enter_discount(quote.discount.value_or(Offer{line_.discount_percent}));
            show_line(order_, row_, line_);
            enter_cost();
            if (amounts_fit()) break;
            say(station_, first_message_row, "The line comes to more than an invoice can hold.");
            wait_until_read(station_, second_message_row);
        }
        // Stands behind the loop because it depends on the discount and the markup, which may
        // change with each round.
        enter_commission();
        // Where the order invoices no jobs, a job code left on the line is cleared.
        line_.job_code = order_.invoices_jobs
                             ? SPOELN05(station_, order_.header().customer_code, line_.job_code)
                             : Text<6>();
        return line_;
    }

private:
    /// Multipliers take a line beyond the largest quantity at the largest price, and a tax on the cost
    /// is charged on the quantity at its cost.
    bool amounts_fit() const {
        // The cost per pricing unit is rounded to the cent before it is multiplied, so the product
        // can differ from one rounded at the end.
        const double at_cost =
            effective_quantity(line_, order_.credit_note) * FNROUND(line_.unit_cost / pricing_unit(line_), 2);
        return torvanek::amount_limits.admit(line_extension(line_, order_.credit_note)) &&
               torvanek::amount_limits.admit(at_cost);
    }

    double typed(const GridCell& cell, int row, double offered, Limits limits) {
        for (;;) {
            // Rounding comes before the check, so a discount of 100.00004 counts as 100 and is
            // admitted. A figure outside the limits is asked for again without a message. The key
            // that ended the cell is not looked at.
            const double value = FNROUND(edit_number(station_, cell, row, offered).value, 4);
            if (limits.admit(value)) return value;
        }
    }

    void enter_description() {
        // A new item brings its own description; a known line keeps the one it has, which the
        // clerk may have changed.
        const Text<35> offered = item_ && new_item_ ? item_->description : line_.description;
        line_.description = edit_text(station_, description_cell, row_, offered).text;
    }

    /// From the item's serial numbers where they give one, less what other lines of the item take of them;
    /// else typed. An item with numbers in stock ships what its numbers ship and nothing else.
    double ask_quantity(const GridCell& cell, Quantity which, double offered) {
        for (;;) {
            const bool has_serials = order_.serials && item_ && item_->first_serial > 0;
            const auto from_serials =
                has_serials ? SPOELN02(station_, *order_.serials, *item_, order_.header(), which)
                            : std::nullopt;
            // If the numbers give 5 and other lines of the item hold 3, this line gets 2. The
            // floor of 0 covers numbers that give less than the other lines hold.
            double quantity =
                from_serials ? FNMAX(FNROUND(*from_serials - held_elsewhere_.of(which), 4), 0) : 0;
            // An ordered quantity of 0 from the numbers falls back to typing, while a shipped
            // quantity of 0 stands: nothing is shipped yet.
            const bool typed = !from_serials || (which == Quantity::ordered && quantity == 0);
            if (typed) quantity = edit_number(station_, cell, row_, offered).value;
            // A refused quantity starts again from the serial numbers, not just from the cell.
            if (!quantity_limits.admit(quantity)) continue;
            show_cell(station_, cell, row_, quantity);
            return quantity;
        }
    }

    void take_cost_of(double quantity) {
        if (!item_) return;
        // Layers that yield no cost leave the earlier unit cost in place.
        if (const double cost = entered_cost(cost_layers(*item_), quantity); cost > 0) line_.unit_cost = cost;
    }

    /// True when the quantity has changed.
    bool enter_ordered() {
        const double before = FNROUND(line_.ordered_qty, 4);
        double ordered = 0;
        while (ordered == 0) ordered = ask_quantity(ordered_cell, Quantity::ordered, before);
        // The loop above does not let 0 through, so a line with an item leaves this step with a
        // quantity.
        line_.ordered_qty = ordered;
        if (order_.credit_note) take_cost_of(before);

        // Compared as `float`, which is how the line holds it. Against the `double` 0.1 an
        // unchanged 0.1 would count as changed.
        const bool changed = line_.ordered_qty != static_cast<float>(before);
        // Has to come before the shipped quantity is asked for, which is read from these numbers.
        if (order_.serials && item_ && (changed || new_item_))
            order_.serials->ship_what_is_left(*item_, order_.header());
        return changed;
    }

    double offered_shipment() const {
        // A shipment entered earlier is offered again. Otherwise a stock item on an order offers
        // what is on hand, up to the quantity ordered: 10 ordered with 6 on hand offers 6, and
        // with -2 on hand offers 0.
        if (line_.shipped_qty != 0) return line_.shipped_qty;
        if (order_.credit_note || !item_ || !item_->keeps_stock()) return line_.ordered_qty;
        return FNMIN(line_.ordered_qty, FNMAX(FNROUND(item_->on_hand(), 4), 0));
    }

    void enter_multipliers() {
        const double factor = ask_number(station_, first_message_row, "What is the price multiplier?",
                                         multiplier_cell, line_.conversion_factor)
                                  .value;
        line_.conversion_factor = FNMAX(factor, 0);
        // The two multipliers exclude each other. A factor of 2.5 sets the total multiplier to 0
        // without asking; a factor of 0 or less is stored as 0 and the total multiplier is asked
        // for.
        line_.total_multiplier =
            factor > 0 ? 0
                       : ask_number(station_, second_message_row, "What is the total multiplier?",
                                    multiplier_cell, line_.total_multiplier)
                             .value;
        blank_messages(station_);
    }

    void enter_shipped() {
        // The offer is worked out once, before the quantity is overwritten, so after a refusal the
        // first offer comes back and not the refused figure.
        for (const double offered = offered_shipment();;) {
            line_.shipped_qty = ask_quantity(shipped_cell, Quantity::shipped, offered);
            if (item_ && item_->is_conversion_item()) enter_multipliers();
            // An order may ship more than was ordered and gets a warning; a credit note is asked
            // again until no more is returned than credited.
            if (!order_.credit_note) return check_shipment();
            if (line_.shipped_qty <= line_.ordered_qty) return say(station_, first_message_row, "");
            say(station_, first_message_row, "Cannot return more than credit.");
        }
    }

    void check_shipment() {
        const double shipped = FNROUND(line_.shipped_qty, 4);
        if (item_) warn_if_below_minimum(order_, *item_, shipped);
        if (line_.shipped_qty > line_.ordered_qty) say(station_, first_message_row, "Ship more than order.");
        // The cost follows the quantity shipped, so it is known before the quote and the
        // below-cost warnings.
        take_cost_of(shipped);
    }

    /// A user who may not set prices gets the offer as it is.
    double settle(const GridCell& cell, const Offer& offer, Limits limits) {
        // A long message runs into the total.
        const SavedScreen message_row(station_.screen, whole_row(third_message_row));
        say(station_, third_message_row, offer.message);
        const bool asked = order_.may_set_prices || line_.is_non_stock();
        // An offer that the user may not change is taken without a check against the limits.
        // Non-stock lines are asked for from every user.
        const double value = asked ? typed(cell, row_, offer.value, limits) : offer.value;
        show_cell(station_, cell, row_, value);
        // Clears a warning from the step before, such as the one about shipping more than ordered.
        // A message about the new value must therefore come after `settle`.
        say(station_, first_message_row, "");
        return value;
    }

    // A unit cost of 0 counts as unknown and gives no warning.
    bool is_at_or_below_cost(double price) const { return line_.unit_cost > 0 && price <= line_.unit_cost; }

    void say_below_cost() { say(station_, first_message_row, "Selling at or below cost."); }

    void stop_for_below_cost() {
        say_below_cost();
        wait_until_read(station_, second_message_row);
    }

    void enter_price(const Offer& offer) {
        line_.unit_price = settle(price_cell, offer, price_limits);
        if (is_at_or_below_cost(line_.unit_price)) say_below_cost();
    }

    void enter_discount(const Offer& offer) {
        line_.discount_percent = settle(discount_cell, offer, discount_limits);
        // Stops only where the discount makes the difference. With a cost of 8 and a price of 10,
        // a discount of 20 percent leaves 8 and stops; a price of 7 was reported when it was
        // entered.
        if (is_at_or_below_cost(net_price(line_)) && !is_at_or_below_cost(line_.unit_price))
            stop_for_below_cost();
    }

    /// Asks on the first message row.
    double answer_to(std::string_view question, const GridCell& cell, double offered, Limits limits) {
        say(station_, first_message_row, question);
        const double value = typed(cell, first_message_row, offered, limits);
        say(station_, first_message_row, "");
        return value;
    }

    void enter_cost() {
        // An unknown cost is asked for from every user, even one who may not set costs. A known
        // one is asked for only if the firm wants it and the user may set it.
        const bool cost_unknown = !item_ || (item_->keeps_stock() && average_cost(cost_layers(*item_)) <= 0);
        if (!cost_unknown && !(order_.firm.asks_unit_cost && order_.may_set_costs)) return;
        line_.unit_cost = answer_to("What is the unit cost?", cost_cell, line_.unit_cost, cost_limits);
        // A non-stock line may get its cost only here, after price and discount, so the comparison
        // is made again.
        if (line_.is_non_stock() && net_price(line_) <= line_.unit_cost) stop_for_below_cost();
    }

    double commission_by(const SalesRep& rep) {
        const auto ask = [&](std::string_view question) {
            return answer_to(question, commission_cell, 0, commission_limits);
        };
        if (commission_basis(rep.method()) != CommissionBasis::none) {
            // With a limit of 10, a discount of 12 asks for the commission and one of 10 does not.
            // A limit of 0 means none.
            if (FNROUND4(rep.discount_limit) > 0 && line_.discount_percent > rep.discount_limit) {
                return ask(picture("Over ##.##%, enter commission %:", rep.discount_limit));
            }
            if (order_.firm.asks_commission_percent) return ask("Enter commission %             :");
        }
        return tiered_commission(rep, line_.discount_percent, markup_percent(line_, order_.credit_note));
    }

    void enter_commission() {
        const auto& rows = order_.sales_rep_rows;
        const auto rep = item_ ? commission_row(rows, item_->product_line) : non_stock_commission_row(rows);
        // Kept on the order, not on the line, so the last line entered with a matching row decides
        // it.
        if (rep) order_.commission_method = rep->method();
        line_.commission_percent = rep ? FNROUND(commission_by(*rep), 4) : 0;
    }

    OrderInHand& order_;
    // Initialized from `order_`, so it must stay declared after it.
    Station& station_ = order_.station;
    DocumentLine line_;
    /// Nothing on a comment or a non-stock line.
    const std::optional<Item> item_;
    const bool new_item_;
    const int row_;
    const HeldElsewhere held_elsewhere_;
};

}  // namespace

DocumentLine enter_cells(OrderInHand& order, const ItemEntry& entry, int row) {
    return LineCells(order, entry, row).enter();
}

}  // namespace torvanek::order_lines

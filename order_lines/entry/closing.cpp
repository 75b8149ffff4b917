/*
 * Puts the last questions about an order or credit note: `ask_extras` settles the overall discount
 * and the charges, `ask_action` what is to happen to the document. Both read the order without
 * changing its lines or header; the answers go back to the caller as `Extras` and `Action`. The
 * figures build on each other, so discount and charges come before the credit check and the
 * footer, which share one set of charge totals. The customer's balance is read from the station's
 * shared block and must be there beforehand.
 */
#include "order_lines/entry/closing.h"

#include "dialogs/charge_grid.h"
#include "library/common/rounding.h"
#include "library/windows/option_window.h"
#include "order_lines/entry/line_screen.h"
#include "records/figure_limits.h"

namespace torvanek::order_lines {
namespace {

constexpr GridCell percent_cell = {
    .column = 23, .length = 6, .kind = CellKind::single_number, .exits = Exits::fields};
constexpr GridCell amount_cell = {
    .column = 28, .length = 8, .kind = CellKind::double_number, .exits = Exits::fields};

void refuse_discount_amount(Station& station, double subtotal) {
    show_message(station, discount_amount_refusal(subtotal), third_message_row);
}

/// Nothing after Esc. An amount is at most what the lines come to, `subtotal`, as the percent is at most 100.
std::optional<OverallDiscount> ask_discount(Station& station, const OverallDiscount& offered,
                                            double subtotal) {
    // Esc is tested before the range, so the clerk can leave with an unfit percent in the cell. A
    // percent below 0 or above 100 is asked again, with the stored percent offered once more.
    NumberEntry percent;
    do {
        percent =
            ask_number(station, first_message_row, "Overall discount %:", percent_cell, offered.percent);
        if (percent.key == key_escape) return {};
    } while (percent.value < 0 || percent.value > 100);
    // A discount is a percent or an amount. Typing 5 here ends the questions with 5 percent; the
    // amount is asked for only after a percent of 0.
    if (percent.value > 0) return OverallDiscount{.percent = percent.value};

    const FigureLimits limits = discount_amount_limits(subtotal);
    for (;;) {
        const auto [amount, key] =
            ask_number(station, second_message_row, "Overall discount amount:", amount_cell, offered.amount);
        if (key == key_escape) return {};
        if (limits.admit(amount)) return OverallDiscount{.amount = amount};
        refuse_discount_amount(station, subtotal);
    }
}

/// The bill-to's balance with this order against its limit. Header entry warns of the balance before the
/// order (`show_credit_summary`).
void check_credit_limit(const OrderInHand& order, double balance) {
    // A limit of 0 means that none is set. With a limit of 500.00 a balance of 500.00 passes
    // silently and 500.01 warns; the warning does not stop the entry.
    const double limit = FNROUND(order.bill_to.credit_limit, 2);
    if (limit > 0 && balance > limit)
        show_message(order.station, "Exceeded credit limit.", third_message_row);
}

struct Option {
    const char* title;
    Action action;
};

// The order of the entries is the order on the screen, and `ask_action` finds the action by its
// place in this list.
std::vector<Option> options_for(const OrderInHand& order) {
    if (order.credit_note) {
        return {{"Save credit note", Action::save},
                {"Process credit note", Action::post},
                {"One step invoice", Action::post_in_one_step},
                {"Cancel credit note", Action::cancel}};
    }
    return {{"Take deposit", Action::deposit},
            {"Save order", Action::save},
            {"Print confirmation", Action::confirmation},
            {"Print picking slip", Action::picking_slip},
            {"Process invoice", Action::post},
            {"One step invoice", Action::post_in_one_step},
            {"Cancel changes", Action::cancel}};
}

}  // namespace

Extras ask_extras(const OrderInHand& order) {
    Station& station = order.station;
    const DocumentHeader& header = order.header();
    const EntryLineTotals lines = order.totals();
    const OverallDiscount stored = order.offered_discount();
    // The lines may have shrunk since the discount was stored. With a stored amount of 50 and
    // lines of 30, the amount no longer fits, and a clerk who may change the discount is told so
    // before being asked.
    const OverallDiscount offered = fitting(stored, lines.extensions);
    blank_lower_rows(station);
    const bool asks_discount = order.may_set_prices && !order.firm.no_overall_discount;
    if (asks_discount && offered.amount != stored.amount) refuse_discount_amount(station, lines.extensions);
    // Empty only after Esc. A user who is not asked gets the fitted discount here, and so still
    // goes on to the charges.
    const auto discount = asks_discount ? ask_discount(station, offered, lines.extensions) : offered;

    std::vector<Charge> charges = charges_of(GLINDEX(station), GLACCTS(station), header);
    // After Esc the charges stay as the header has them and the fitted discount stands, so the
    // totals below can be worked out either way.
    if (discount) charges = edit_charges(station, line_entry_charges, header, charges);
    blank_lower_rows(station);
    Extras extras = {.discount = discount.value_or(offered)};
    for (const Charge& charge : charges) extras.charges.push_back(charge.line);

    const EntryChargeTotals charged = charge_totals(extras.charges, header, order.totals_rules(header));
    check_credit_limit(order,
                       balance_after(station.shared.customer_balance, lines, extras.discount, charged));
    SPOELN08(station, footer_of(lines, extras.discount.factor(), extras.discount.amount, charged));
    return extras;
}

Action ask_action(const OrderInHand& order) {
    const std::vector<Option> options = options_for(order);
    OptionWindow window = {.at = {10, 5}, .title = "Do you wish to"};
    for (const auto& [title, action] : options) {
        window.options.emplace_back(title);
        // The place counts from 1 and is taken after the title is added: "Process invoice" gives
        // 5, "Process credit note" gives 2.
        if (action == Action::post) window.highlighted = static_cast<int>(window.options.size());
    }
    const int choice = SPOPTWIN(order.station, window).choice;
    // Leaving the window without a choice saves, so the entries are not lost; giving them up takes
    // the cancel option.
    return choice > 0 ? options[choice - 1].action : Action::save;
}

}  // namespace torvanek::order_lines

/*
 * Shows what the paying customer owes, by age, in a box at the foot of the screen, and leaves the
 * balance in the shared block for line entry. `show_credit_summary` first resets both through
 * `clear_credit_summary`, then reads the receivables, ages them as of the accounting date and
 * draws the figures. Where no aging is wanted, the balance is a very low number instead, which
 * keeps the credit limit from being exceeded.
 */
#include "order_header/credit/credit_summary.h"

#include "library/common/rounding.h"
#include "library/screen/frames.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "order_header/credit/aging.h"
#include "order_header/header_screen.h"
#include "platform/number_text.h"
#include "records/customers/terms.h"
#include "records/receivables/receivables_chain.h"

namespace torvanek::order_header {
namespace {

/// So low that line entry never finds it over a credit limit.
constexpr double balance_not_aged = -9'999'999;

constexpr int top_row = 21, heading_row = 22, figure_row = 23, bottom_row = 24;
// The columns follow from the heading widths in `draw_box` plus one divider each: 2 + 10 + 1 = 13,
// then 13 + 11 + 1 = 25. A change to one needs the same change to the other.
constexpr int limit_column = 2, balance_column = 13, credits_column = 25;
constexpr std::array age_columns = {36, 47, 58, 69};
constexpr std::string_view amount_picture = "#######.##", balance_picture = "########.##";

bool has_box(const SHAREDBLOCK& shared, const Tables& tables) {
    return tables.shows_aging && !shared.credit_note_mode();
}

void draw_box(Station& station) {
    const SHAREDBLOCK& shared = station.shared;
    const std::vector<std::string_view> headings = {"   Limit  ", "  Balance  ", "  Credit  ", "  Current ",
                                                    "  Over 30 ", "  Over 60 ",  "  Over 90 "};
    const auto draw = [&](int row, FramePieces pieces) { draw_frame_row(station, row, pieces, headings); };
    const FramePieces sides = {shared.box_vertical, ' ', shared.box_vertical, shared.box_vertical};
    draw(top_row, {shared.box_top_left, shared.box_horizontal, shared.box_tee_top, shared.box_top_right});
    draw(heading_row, sides);
    draw(figure_row, sides);
    draw(bottom_row,
         {shared.box_bottom_left, shared.box_horizontal, shared.box_tee_bottom, shared.box_bottom_right});
    show_headings(station, heading_row, headings);
}

// Overwrites the 30, 60 and 90 of the headings with the customer's own periods: 45 days gives 45,
// 90 and 135.
void show_periods(Station& station, int period) {
    for (int periods = 1; periods <= overdue_periods; ++periods) {
        const Position at = {heading_row, age_columns[periods] + length_of("  Over")};
        show_in(station, window_colors(station.shared), at, picture("###", periods * period));
    }
}

void show_figures(Station& station, double limit, const Aging& aging) {
    const auto show = [&](int column, double amount, std::string_view pattern = amount_picture) {
        // Zero amounts are skipped, leaving their cells blank.
        if (amount != 0) station.screen.print({figure_row, column}, picture(pattern, amount));
    };
    if (limit == 0) station.screen.print({figure_row, limit_column}, "   None   ");
    show(limit_column, limit);
    // A customer with credits alone gets no balance figure, only the credit.
    if (aging.debits != 0) show(balance_column, aging.balance(), balance_picture);
    // Credits are held as negative amounts and shown as positive ones.
    show(credits_column, -aging.credits);
    for (std::size_t i = 0; i < age_columns.size(); ++i) show(age_columns[i], aging.by_age[i]);
}

// Prints limit and balance again in the same cells, now blinking, so it must follow
// `show_figures`.
void warn_over_limit(Station& station, double limit, double balance) {
    const Colors colors = blinking_colors(station.shared);
    show_in(station, colors, {figure_row, limit_column}, picture(amount_picture, limit));
    show_in(station, colors, {figure_row, balance_column}, picture(balance_picture, balance));
    show_message(station, "Exceeded credit limit of $" + trim_left(number_text(limit)) + ".", Screen::rows);
}

// The cash customer is not aged, and no receivables are read. A chain with too many open items
// brings a message and then counts as owing nothing.
std::vector<OpenItem> items_owed(Station& station, const Customer& payer) {
    if (payer.customer_code == cash_customer) return {};
    const auto items = open_items(receivables_of(ARBKET(station), payer), station.shared.accounting_date);
    if (!items) show_message(station, "Run utility to remove paid invoices.", message_row);
    return items.value_or(std::vector<OpenItem>{});
}

}  // namespace

// The balance is set even when no box is drawn, so that of the previous customer does not linger.
void clear_credit_summary(Station& station, const Tables& tables) {
    station.shared.customer_balance = tables.shows_aging ? 0 : balance_not_aged;
    if (has_box(station.shared, tables)) draw_box(station);
}

void show_credit_summary(Station& station, const Tables& tables, const Customer& payer) {
    SHAREDBLOCK& shared = station.shared;
    clear_credit_summary(station, tables);
    // Tested before the box, so the low balance is also set in credit note mode.
    if (contains(upper_case(payer.comment), "NO AGING")) {
        shared.customer_balance = balance_not_aged;
        return;
    }
    if (!has_box(shared, tables)) return;

    // Terms that are not found fall back to a default record; `aging_period` replaces net days
    // outside 1 to 998 with 30.
    const int period =
        aging_period(find_terms(ARTERM(station), payer.terms_number).value_or(Terms{}).net_days);
    show_periods(station, period);
    const Aging aging = age(items_owed(station, payer), shared.accounting_date, period);
    const double limit = FNROUNDCVD(payer.credit_limit, 2);
    shared.customer_balance = aging.balance();
    show_figures(station, limit, aging);
    // A limit of 0 means none and never warns. A balance equal to the limit passes: with a limit
    // of 500.00, the warning starts at 500.01.
    if (limit > 0 && aging.balance() > limit) warn_over_limit(station, limit, aging.balance());
}

}  // namespace torvanek::order_header

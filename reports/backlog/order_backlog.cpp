/*
 * Lets the user choose open orders by bill-to customer, number, division, profit centre, required
 * date and sales rep, then prints them with their product lines, values and a grand total. `OEBG`
 * loads the division table and the sales reps before `report_backlog` asks its questions.
 * `select_orders` goes through the headers once and keeps a sort key and record number for those
 * admitted; the printing reads the headers again in sorted order. Values pass upward: `print_line`
 * returns an extension, `print_order` their sum, and `report_backlog` adds these to the total.
 */
#include "reports/backlog/order_backlog.h"

#include "library/common/rounding.h"
#include "library/common/sorting.h"
#include "library/dates/dates.h"
#include "platform/number_text.h"
#include "records/parameters/system_parameters.h"
#include "reports/frame/report_frame.h"
#include "reports/orders/order_fields.h"

namespace torvanek::reports {
namespace {

constexpr std::string_view title = "Order Backlog Report";
constexpr std::size_t most_orders = 6000;
constexpr int foot_lines = 7;

constexpr PrintRun print_run = {.ready_row = 20,
                                .progress_at = {20, 20},
                                .progress = "Printing customer [      ] order [      ]",
                                .cancel_column = 52,
                                .cancel_line = short_cancel_line};

struct BacklogSelection : OrderFilter {
    /// 'C' customer, 'O' order number, 'D' required date.
    char sort = 'C';
};

// Small enough to keep thousands in memory: the header itself is read again by `record` when its
// turn to print comes.
struct OrderKey {
    Text<6> key;
    RecordNumber record = 0;
};

// The place in this list, counted from 1, is the screen line that the fields name: the division is
// entry 7 and has `.line = 7`, the sort is entry 15. The empty entries count too, so adding or
// removing one shifts the fields below it.
std::vector<std::string> prompts(const SHAREDBLOCK& shared) {
    return {"Specify bill to code to start",
            "Specify bill to code to stop",
            "",
            "Specify first number to print",
            "Specify last number to print",
            "",
            "Specify division to print",
            shared.country_code == "U" ? "Specify profit center to print" : "Specify profit centre to print",
            "",
            "Specify starting required date",
            "Specify ending required date",
            "",
            "Specify salesrep",
            "",
            "Sort by 'C'ustomer, 'O'rder number or 'D'ate required"};
}

bool ask_backlog_selection(SelectionScreen& screen, const PickList& reps, BacklogSelection& answers) {
    answers.all_dates = false;
    const auto [first_customer, last_customer] =
        bill_to_fields(screen,
                       {.first = {.help = "Clear any entry, press <enter> for first bill to."},
                        .last = {.help = "Clear any entry, press <enter> for last bill to."},
                        .name = {.at = {20, 25}},
                        .refusal = "This is not a bill to customer."},
                       answers.bill_to);
    const auto [first_number, last_number] = order_number_fields(screen, answers.numbers);
    const auto [first_date, last_date] =
        date_range_fields(screen,
                          {.first = {.line = 10, .echo = "Starting report date {}."},
                           .last = {.line = 11, .echo = "Ending report date {}."},
                           .last_date = LastDate::accounting_date,
                           .ordered = false},
                          answers.dates);
    const LetterQuestion sort = {.line = 15,
                                 .choices = {{'C', "Will sort by customer codes "},
                                             {'O', "Will sort by order number"},
                                             {'D', "Will sort by required date"}}};
    return ask_selection(
        screen.station(),
        {first_customer, last_customer, first_number, last_number,
         division_field(screen, {.line = 7}, answers.division),
         profit_center_field(screen, {.line = 8}, answers.division, answers.profit_center), first_date,
         last_date, sales_rep_field(screen, {.line = 13}, reps, answers.sales_rep),
         letter_field(screen, sort, answers.sort)});
}

// The view looks into `order`, so it must be copied into a key before the record goes, as
// `select_orders` does. A letter other than 'O' or 'C' sorts by required date.
std::string_view key_of(const DocumentHeader& order, char sort) {
    if (sort == 'O') return order.order_number;
    return sort == 'C' ? order.customer_code : order.ship_date;
}

std::vector<OrderKey> select_orders(Station& station, const BacklogSelection& selection) {
    show_sorting(station);
    std::vector<OrderKey> keys;
    for (const auto& [record, order] : IVTOP(station).all()) {
        if (!order.is_order() || !selection.admits(order, order.ship_date)) continue;
        if (keys.size() < most_orders) {
            keys.push_back({key_of(order, selection.sort), record});
        } else {
            // The loop does not stop at the limit: the first 6000 admitted orders stay, and the
            // message comes up for each one after them. The limit applies before the sort, so the
            // orders dropped are those met last, not those that would sort last.
            show_message(station, "Too many records, extra ignored.");
        }
    }
    SPIHEAPS(keys, &OrderKey::key);
    blank_row(station, status_row);
    return keys;
}

void print_heading(Pages& pages, const BacklogSelection& selection) {
    pages.print(1, pages.station().shared.accounting_date);
    pages.title(title);
    pages.line(55, selection.sort == 'O'   ? "(Sorted by order number)"
                   : selection.sort == 'C' ? "(Sorted by customer)"
                                           : "(Sorted by date)");
    const auto& [first, last] = selection.dates;
    pages.title(first == last ? "Items required on " + SPREPDAT(first)
                              : "Items required from " + SPREPDAT(first) + " to " + SPREPDAT(last));
    pages.line(
        "Order  Sales   Ship    Bill    Order      Product       Description"
        "                           Order      List    Disc     Extension");
    pages.line(
        "Number  Rep     To      To     Date       Code"
        "                                                  Qty     Price");
    pages.rule();
}

/// What a line orders at its price after its own discount, without tax or the overall discount. The price is
/// for stock units: a coil of 50 m is priced by the metre.
double backlog_extension(const DocumentLine& line) {
    const double multiplier = FNROUNDCVD(line.price_multiplier, 2);
    const double quantity = stock_quantity(line, FNROUND(line.ordered_qty, 4));
    // A multiplier of 0 or less counts as 1, which also keeps the division from failing. For 200
    // stock units at 5.00 with a multiplier of 100, the gross is 200 * 5.00 / 100 = 10.00, and a
    // discount of 10 percent leaves 9.00.
    const double gross = quantity * FNROUNDCVD(line.unit_price, 5) / (multiplier > 0 ? multiplier : 1);
    return gross - gross * FNROUND(line.discount_percent, 4) / 100;
}

/// Returns the line's extension.
double print_line(Pages& pages, const DocumentLine& line) {
    const double extension = backlog_extension(line);
    pages.keep_free(foot_lines);
    pages.print(43, line.item_code);
    pages.print(57, line.description);
    pages.print(92, picture("#####.##", FNROUNDCVS(line.ordered_qty, 5)));
    pages.print(102, picture("#####.##", FNROUNDCVD(line.unit_price, 5)));
    pages.print(112, picture("###.##", FNROUNDCVS(line.discount_percent, 4)));
    pages.line(122, picture("#######.##", extension));
    return extension;
}

/// Returns the order's value.
double print_order(Pages& pages, const DocumentHeader& order, const DocumentLines& lines) {
    pages.keep_free(foot_lines);
    // Columns 39 and 54 fall between the brackets of the progress text, which starts at column 20.
    pages.show(39, order.customer_code);
    pages.show(54, order.order_number);
    // These columns leave the line open, so the first product line carries on from column 43 of
    // the same line.
    pages.print(1, order.order_number);
    pages.print(10, order.salesrep_code);
    pages.print(16, order.customer_code);
    pages.print(24, order.bill_to_code);
    pages.print(32, FNDATEDOTS(order.ship_date));

    const std::string kind = order.status == DocumentStatus::order ? "Order # " : "Prt order # ";
    double value = 0;
    for (const auto& [record, line] : lines) {
        // Rounded after every addition, to stay in step with the printed lines. Two extensions of
        // 1.004 print as 1.00 each and add up to 2.00 here, where one rounding at the end would
        // make 2.01 of 2.008.
        value = FNROUND(value + print_line(pages, line), 2);
        // `print_line` has closed its line, so after the first product line this starts the next
        // one: it stands to the left of the second product, or of the total when the order has one
        // line.
        if (record == lines.front().record) pages.print(1, kind + order.order_number.str());
    }
    pages.keep_free(foot_lines + 1);
    pages.print(92, "Total (Including tax) ");
    pages.line(122, picture("$######.##", value));
    pages.line();
    return value;
}

ReportOutcome report_backlog(Station& station, const PickList& reps) {
    SelectionScreen screen(station, title, prompts(station.shared));
    BacklogSelection selection;
    // The check for documents comes first, so that no questions are asked when it fails.
    if (!has_documents(station) || !ask_backlog_selection(screen, reps, selection))
        return ReportOutcome::abandoned;
    const std::vector<OrderKey> keys = select_orders(station, selection);

    const IVTOP ivtop(station);
    const IVBODY ivbody(station);
    // The heading is called back while pages are printed, so `selection` must outlive `pages`.
    Pages pages(station, print_run, [&](Pages& page) { print_heading(page, selection); });
    double total = 0;
    pages.print_each(keys, [&](const OrderKey& key) {
        const DocumentHeader order = ivtop.read(key.record);
        total += print_order(pages, order, product_lines(ivbody, order));
    });
    pages.line(93, picture("Total value backordered     $#######.##", total));
    pages.end_condensed();
    if (station.shared.condensed_reports) pages.line();
    pages.finish();
    return ReportOutcome::finished;
}

}  // namespace
}  // namespace torvanek::reports

namespace torvanek {

Handover OEBG(Station& station) {
    if (!SPIVPASS(station, "OEBG")) return master_program;
    reports::begin_report(station);
    load_division_table(station);
    const PickList reps = sales_rep_list(station);
    // Without sales reps there is nothing to pick from, so the user is sent to set them up before
    // the report starts.
    if (reps.empty()) return reports::leave_to_set_up_sales_reps(station);
    return reports::end_report(station, "OEBG", reports::report_backlog(station, reps));
}

}  // namespace torvanek

/*
 * Builds the questions that choose the documents of an order report, and handles the cases in
 * which a report cannot start. The fields are given the caller's ranges and filters to fill.
 * DateFields ties three fields together through to_pass_over_, so that the cursor can skip both
 * dates on its way down or up.
 */
#include "reports/orders/order_fields.h"

#include "reports/frame/report_frame.h"

namespace torvanek::reports {
namespace {

constexpr int date_fields = 2;

}  // namespace

FieldPair bill_to_fields(SelectionScreen& screen, CodeRangeQuestion question, CodeRange& range) {
    // The new value is built in full before it is assigned, so the caller's help line is carried
    // over while the line and the echo are set here.
    question.first = {1, question.first.help, "Start with bill to '{}'."};
    question.last = {2, question.last.help, "Stop with bill to '{}'."};
    return code_range_fields(screen, bill_to_customers(screen.station()), question, range);
}

FieldPair order_number_fields(SelectionScreen& screen, TextRange& range) {
    const int last_given = next_order_number(ARCUSTS(screen.station())) - 1;
    // With 1201 as the next number, the offer ends at 1200. With 1 as the next number none has
    // been given out, last_given is 0, and the offer runs to 999999.
    range = {"1", last_given < 1 ? "999999" : std::to_string(last_given)};
    return number_range_fields(screen,
                               {.first = {.line = 4, .echo = "Start printing with number {padded}."},
                                .last = {.line = 5, .echo = "Stop printing with number{padded}."}},
                               range);
}

SelectionField product_field(SelectionScreen& screen, Catalogue items, std::string help,
                             CodeFilter& product) {
    return code_field(screen, live_items(screen.station(), std::move(items)),
                      {.wording = {7, std::move(help), "Print report for product '{name}'.",
                                   "Printing report for all products."},
                       .name = {.width = 37},
                       .refusal = "This is not a product."},
                      product);
}

SelectionField order_type_field(SelectionScreen& screen, int line, std::string help, char& type) {
    return letter_field(screen,
                        {.line = line,
                         .choices = {{'B', "Print report for backorders only."},
                                     {'N', "Print report for new orders only."},
                                     {'A', "Print report for all outstanding orders."}},
                         .help = std::move(help),
                         .otherwise = 'A'},
                        type);
}

DateFields::DateFields(SelectionScreen& screen, DatesQuestion question, OrderFilter& filter)
    : screen_(screen), question_(std::move(question)), filter_(filter) {
    // The parameter has been moved from by now, so the text is read from the member.
    const std::string orders = "Print orders " + question_.event;
    dates_ = date_range_fields(screen,
                               {.first = {.line = question_.line + 1, .echo = orders + " on and after  {}."},
                                .last = {.line = question_.line + 2, .echo = orders + " on and before {}."}},
                               filter.dates);
}

SelectionField DateFields::all_dates() {
    return [this](Key) {
        const auto [answer, key] = ask_all_dates();
        // Esc leaves the filter and the echoed lines as they were.
        if (key == key_escape) return key;
        filter_.all_dates = answer != "N";
        screen_.echo(question_.line,
                     (filter_.all_dates ? "Print report for all " : "Print report for selective ") +
                         question_.kind + " orders.");
        // The two date lines follow the answer: blanked when all dates are wanted, their prompts
        // shown again when not.
        for (int line : {question_.line + 1, question_.line + 2}) {
            if (filter_.all_dates) {
                screen_.echo(line, "");
            } else {
                screen_.prompt(line);
            }
        }
        // Only on the way down do the dates lie ahead, so any other key leaves the count alone.
        if (filter_.all_dates && is_one_of(key, key_enter, key_down)) to_pass_over_ = date_fields;
        return key;
    };
}

SelectionField DateFields::below_dates(SelectionField field) {
    return [this, field = std::move(field)](Key onward) {
        const Key key = field(onward);
        // On the way up the same count carries the cursor past the last date and then the first,
        // back to the question of all dates.
        if (key == key_up) to_pass_over_ = date_fields;
        return key;
    };
}

Entry DateFields::ask_all_dates() {
    Station& station = screen_.station();
    const Position at = screen_.prompt(question_.line);
    // Blanks the place two columns before the answer, where the prompt has its question mark.
    if (question_.yes_or_no) station.screen.print({at.row, at.column - 2}, ' ');
    // Offers the answer in force, so a return to the field does not change it unasked.
    return SPINPUT(station, {.at = at, .upper = true, .yes_no = question_.yes_or_no, .exits = Exits::fields},
                   filter_.all_dates ? "Y" : "N");
}

SelectionField DateFields::unless_passed_over(SelectionField field) {
    // The last argument runs in place of a field that is passed over. It takes the count from 2 to
    // 1 at one date and to 0 at the other, after which both can be reached again.
    return only_if([this] { return to_pass_over_ == 0; }, std::move(field), [this] { --to_pass_over_; });
}

bool has_documents(Station& station) {
    if (IVTOP(station).count() > 0) return true;
    show_message(station, "Order entry file is empty.");
    return false;
}

Handover leave_to_set_up_sales_reps(Station& station) {
    show_message(station, "Sales representatives are not set up.");
    return leave_report(station, "RCTR");
}

Handover leave_for_too_many_sales_reps(Station& station) {
    show_message(station, "Too many salesreps.", 20);
    show_progress(station, status_row, "Returning to order entry and invoicing menu. Please wait ...");
    return leave_report(station, "MENU");
}

}  // namespace torvanek::reports

/*
 * Asks single questions on row 24 and keeps each answer in a file header: the next order number in
 * that of `ARCUSTS`, the aging display in that of `ARINVNUM`. Each change reads the header again
 * inside an `Update` and sets one field, so the other fields keep their current values. No update
 * is open while the user types.
 */
#include "utilities/settings.h"

#include "library/screen/field_editor.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "platform/files/update.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "records/customers/customer.h"
#include "records/orders/documents.h"
#include "records/receivables/invoice_series.h"

namespace torvanek::utilities {
namespace {

constexpr int question_row = 24;

std::string ask(Station& station, int column, std::string_view question, const Field& field,
                std::string_view offered) {
    blank_row(station, question_row);
    station.screen.print({question_row, column}, question);
    const Entry answer = SPINPUT(station, field, offered);
    blank_row(station, question_row);
    return answer.text;
}

// Needs an open update on `arcusts`, which the caller commits.
void write_order_number(const ARCUSTS& arcusts, float number) {
    CustomerControl control = arcusts.header();
    control.next_order_number = number;
    arcusts.write_header(control);
}

/// A counter that order entry would not give out is put back to 1.
float usable_order_number(Station& station, const ARCUSTS& arcusts) {
    Update update(station.files, {arcusts});
    const float stored = arcusts.header().next_order_number;
    // A stored 0 is put back to 1, and so is `highest_order_number` + 1, while
    // `highest_order_number` itself still passes. A usable number returns here without a commit,
    // since nothing was changed.
    if (stored >= 1 && stored < highest_order_number + 1) return stored;
    write_order_number(arcusts, 1);
    // Committed before the question is asked, so the reset remains even if the user then declines
    // the change.
    update.commit();
    return 1;
}

}  // namespace

void change_order_number(Station& station) {
    const ARCUSTS arcusts(station);
    const std::string typed = ask(station, 20, "What is the next available order number?",
                                  {.at = {question_row, 61}, .length = 6, .numeric = true},
                                  trim(number_text(usable_order_number(station, arcusts))));
    const auto number = static_cast<float>(value_of(typed));
    // Shows the number as converted, not the text as typed, so the user confirms the value that
    // will be stored.
    if (!SPYESNO(station, "Do you really want to change number to '" + trim(number_text(number)) + "'",
                 {.cannot_be_undone = true}))
        return;

    Update update(station.files, {arcusts});
    write_order_number(arcusts, number);
    update.commit();
}

void change_aging_display(Station& station) {
    const ARINVNUM arinvnum(station);
    // Offers the stored setting, or Y while the file is empty.
    const std::string answer =
        ask(station, 5, "Do you wish to display aging information when enter order (Y/N) ?",
            {.at = {question_row, 71}, .upper = true, .yes_no = true, .shown = 3},
            arinvnum.empty() ? "Y" : arinvnum.header().aging_display.str());

    Update update(station.files, {arinvnum});
    InvoicingOptions options = arinvnum.header();
    options.aging_display = answer;
    arinvnum.write_header(options);
    update.commit();
}

}  // namespace torvanek::utilities

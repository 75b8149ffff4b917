/*
 * Prints the carton labels for a list of orders. The shared label routine hands over each order
 * with the label stock, and label_cartons asks its questions, prints the labels and returns how
 * the run is to go on. The questions take turns on one screen row.
 */
#include "documents/slips/order_labels.h"

#include "documents/forms/labels.h"
#include "library/firm.h"
#include "library/printing/print_job.h"
#include "library/screen/field_editor.h"
#include "library/screen/screen_text.h"
#include "platform/number_text.h"

namespace torvanek::documents {
namespace {

constexpr int question_row = 24;
constexpr int narrow_margin = 5;

std::string ask(Station& station, int column, std::string_view question, Field field,
                std::string_view offered = {}) {
    // The row is cleared first because the previous question may have been longer.
    blank_row(station, question_row);
    station.screen.print({question_row, column}, question);
    // The place given in the field is replaced, so callers set only its length and kind.
    field.at = {question_row, column + length_of(question) + 1};
    return trim_right(SPINPUT(station, field, offered).text);
}

AfterLabels label_cartons(Station& station, LabelStock& stock, const DocumentHeader& order) {
    // The order's own count is only an offer. The answer sets both the number of labels and the
    // figure printed on each, and 0 prints none and goes on to the next order.
    const int cartons =
        nearest_even(value_of(ask(station, 30, "How many cartons ?", {.length = 4, .numeric = true},
                                  std::to_string(order.carton_count))));
    Label label{.attention = ask(station, 20, "Enter attention to:", {.length = 20}),
                .cartons = picture("Number of cartons: #####", cartons)};
    if (firm_of(station.shared).narrow_label_margin) label.left_margin = narrow_margin;

    for (int carton = 0; carton < cartons; ++carton) {
        // This is tested before each label, so a halt takes effect between two labels.
        if (printing_halted(station) || stock.given_up()) return AfterLabels::stop;
        if (!stock.print(order, label)) return AfterLabels::start_again;
    }
    return AfterLabels::next_document;
}

}  // namespace

void print_order_labels(Station& station, const std::vector<RecordNumber>& orders) {
    print_labels(
        station,
        {.records = orders, .leading_lines = 9, .print = [&](LabelStock& stock, const DocumentHeader& order) {
             return label_cartons(station, stock, order);
         }});
}

}  // namespace torvanek::documents

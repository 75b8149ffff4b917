/*
 * Builds the set-up screens on which a line and a column are entered for the fields of a form. A
 * screen is a list of row functions, each of which asks its entries and returns the key that left
 * them. The functions write straight into the draft, so the station and the draft must outlive the
 * screen. The heading and order information screens are plain tables, while the summary screen
 * adds a last row for the form size, the header lines and the invoicing options.
 */
#include <memory>
#include <span>

#include "documents/setup/entries.h"
#include "documents/setup/field_lists.h"
#include "documents/setup/form_screens.h"
#include "library/screen/screen_text.h"

// The screens whose fields have a line and a column.

namespace torvanek::documents {
namespace {

constexpr int first_field_row = 7;
constexpr int line_entry_column = 36;
constexpr int column_entry_column = 52;

constexpr int form_size_at = 15;
constexpr int header_lines_at = 17;
constexpr int first_question_at = 18;
constexpr int second_question_at = 19;

using Positions = std::vector<FormPosition*>;

// Pointers let the summary screen join the total, which lies outside the table, to the table's own
// positions. They hold only while the table stays where it is.
Positions each_of(std::span<FormPosition> table) {
    Positions positions;
    for (FormPosition& position : table) positions.push_back(&position);
    return positions;
}

/// `on_column` tells which of the two entries the cursor is on, and stays so from row to row.
Key ask_position(Station& station, int row, FormPosition& position, bool& on_column) {
    // Leaving a column entry by a key other than Enter makes the next row open on its column, so
    // the cursor can travel down the columns. Enter in the column sends the next row back to its
    // line entry.
    if (!on_column) {
        const Key key = ask_number(station, {row, line_entry_column}, position.line);
        if (key != key_enter) return key;
    }
    // A field without a line is offered column 0 as well, though the user may type another.
    if (position.line == 0) position.column = 0;
    const Key key = ask_number(station, {row, column_entry_column}, position.column);
    on_column = key != key_enter;
    return key;
}

// Fields and positions are matched by index, so both must be in the same order. With fewer
// positions than fields, at() throws.
FormScreen position_table(Station& station, const FormDraft& draft, std::string_view title, FieldList fields,
                          const Positions& positions) {
    FormScreen screen;
    // All rows share this flag. It is held by a shared pointer because the row functions are kept
    // after this function has returned.
    const auto on_column = std::make_shared<bool>(false);
    for (std::size_t field = 0; field < fields.size(); ++field) {
        FormPosition& position = *positions.at(field);
        fields[field].line = position.line;
        fields[field].column = position.column;
        // The captured reference leads to the position in the draft and not to a local of the
        // loop, so it stays valid after the loop. The row number is a copy.
        screen.rows.push_back([&station, row = first_field_row + static_cast<int>(field), &position,
                               on_column] { return ask_position(station, row, position, *on_column); });
    }
    clear_screen(station);
    SPSTHEAD(station, draft.table_type(), title, fields);
    return screen;
}

FormScreen heading_table(Station& station, const FormDraft& draft, const FieldList& fields,
                         std::span<FormPosition> table) {
    FormScreen screen = position_table(station, draft, "Heading Information", fields, each_of(table));
    show_centred(station, hint_row, "If either line or column equals zero, field will not be printed.");
    return screen;
}

void ask_header_position(Station& station, FormPosition& position) {
    constexpr int entry_column = 44;
    station.screen.print({first_question_at, 1}, "Enter Row for Invoice Header Line One ");
    ask_number(station, {first_question_at, entry_column}, position.line);
    station.screen.print({second_question_at, 1}, "Enter Column for Invoice Header Line One ");
    ask_number(station, {second_question_at, entry_column}, position.column);
    // The option questions use these same two rows next, so the longer texts must be gone first.
    blank_row(station, first_question_at);
    blank_row(station, second_question_at);
}

bool ask_option(Station& station, int row, std::string_view question, bool offered) {
    station.screen.print({row, 1}, question);
    // The question starts in column 1, so adding 2 to its length leaves one blank before the
    // answer.
    const Field field{.at = {row, length_of(question) + 2}, .yes_no = true, .exits = Exits::fields};
    return SPINPUT(station, field, offered ? "Y" : "N").text == "Y";
}

void ask_options(Station& station, FormDraft& draft) {
    InvoicingOptions& options = draft.options;
    options.set_print_labels(ask_option(station, first_question_at,
                                        "Do you print labels immediately after process invoice (Y/N)?",
                                        options.prints_labels()));
    const bool envelopes = ask_option(station, second_question_at,
                                      "Do you print envelopes immediately after process invoice (Y/N)?",
                                      options.print_envelopes == "Y");
    options.print_envelopes = envelopes ? "Y" : "N";
    // This is set even when both answers equal what was offered.
    draft.options_answered = true;
}

}  // namespace

FormScreen heading_screen(Station& station, FormDraft& draft) {
    return heading_table(station, draft, heading_fields(draft.form, station.shared.country_code),
                         draft.layout.heading);
}

FormScreen order_info_screen(Station& station, FormDraft& draft) {
    return heading_table(station, draft, order_info_fields(draft.form, station.shared.country_code),
                         draft.layout.order_info);
}

FormScreen summary_screen(Station& station, FormDraft& draft) {
    Positions positions = each_of(draft.layout.summary);
    // The total comes last, so the field list must name it last too.
    positions.push_back(&draft.layout.total);
    FormScreen screen = position_table(station, draft, "Summary Information",
                                       summary_fields(station.shared.country_code), positions);
    show_centred(station, hint_row,
                 "If either line or column equals zero, print immediately after last item.");

    // The size prompt is made once, when the screen is built. Leaving it by a key other than Enter
    // skips the header lines, the header position and the options, and once those are asked the
    // row reports Enter whatever keys ended them.
    screen.rows.push_back([&station, &draft, ask_size = form_size_row(station, form_size_at, draft.layout)] {
        if (const Key key = ask_size(); key != key_enter) return key;
        ask_header_lines(station, header_lines_at, "Enter Invoice Header Line", draft.layout);
        ask_header_position(station, draft.layout.header_position);
        ask_options(station, draft);
        return key_enter;
    });
    screen.page_down_confirms = false;
    return screen;
}

}  // namespace torvanek::documents

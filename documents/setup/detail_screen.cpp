/*
 * Builds the screen that places a form's detail lines: a table of print columns, then the detail
 * area, the separator, the general messages and, for slips, the total and the form size.
 * detail_screen draws these and collects a Row for each; the answers are taken later, when
 * customize_form runs the rows. The rows hold references into the draft, so an answer is stored at
 * once and later checks see it, and the draft must outlive the screen.
 */
#include <algorithm>

#include "documents/setup/entries.h"
#include "documents/setup/field_lists.h"
#include "documents/setup/form_screens.h"
#include "library/common/texts.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"

// Each function that returns a `Row` draws it first.

namespace torvanek::documents {
namespace {

// Field n of the table is entered on row 6 + n, so this has to match the rows that SPSTDET draws.
constexpr int first_field_row = 6;
constexpr int column_entry_column = 40;

std::string_view title_of(Form form) {
    if (form == Form::invoice) return "Invoice Detail Information";
    return form == Form::picking_slip ? "Picking Slip Detail Information" : "Packing Slip Detail Information";
}

// A column of 0 leaves the field unprinted. For the invoice's discount that raises a further
// question, whose answer goes to discount_lines; the key returned is still the one that ended the
// number.
Key ask_column(Station& station, FormDraft& draft, int field) {
    int& column = draft.layout.detail_columns.at(field);
    const Key key = ask_number(station, {first_field_row + field, column_entry_column}, column);
    if (draft.is_invoice() && field == InvoiceColumn::discount && column == 0)
        draft.layout.discount_lines =
            SPYESNO(station, "Do you wish to show discount amounts on separate lines");
    return key;
}

int last_heading_line(const FormLayout& layout) {
    return std::max({std::ranges::max(layout.heading, {}, &FormPosition::line).line,
                     std::ranges::max(layout.order_info, {}, &FormPosition::line).line, 0});
}

Row detail_area_row(Station& station, int row, FormLayout& layout) {
    const Position count_at = {row, 35}, start_at = {row, 56};
    station.screen.print({row, 1}, "Maximum number of detail lines is     starting at line");
    show_number(station, count_at, layout.detail_line_count);
    show_number(station, start_at, layout.detail_start_line);
    return [&station, &layout, count_at, start_at] {
        ask_number(station, count_at, layout.detail_line_count);
        return ask_free_line(station, start_at, layout.detail_start_line,
                             [&](int line) { return line > last_heading_line(layout); });
    };
}

// The names are padded to one length, 15, so that a newly printed one covers the old.
std::string_view separator_name(int separator) {
    if (separator == DetailSeparator::blank_line) return "a blank line   ";
    return separator == DetailSeparator::printed_line ? "a printed line " : "nothing        ";
}

Row separator_row(Station& station, int row, int& separator) {
    station.screen.print({row, 1}, "Form detail to be separated by ");
    const Position at = station.screen.cursor();
    station.screen.print(separator_name(separator));
    return [&station, &separator, at] {
        show_progress(station, hint_row,
                      "Enter '1' for blank line, '2' for printed line or '3' for nothing.");
        const Entry entry = SPINPUT(station,
                                    {.at = at,
                                     .numeric = true,
                                     .exits = Exits::fields,
                                     .shown = length_of(separator_name(separator))},
                                    right(std::to_string(separator), 1));
        separator = nearest_even(value_of(entry.text));
        station.screen.print(at, separator_name(separator));
        blank_row(station, hint_row);
        return entry.key;
    };
}

Row message_row(Station& station, int row, Text<35>& message) {
    station.screen.print({row, 1}, "General Message: ");
    const Position at = station.screen.cursor();
    station.screen.print(message);
    return [&station, &message, at] { return ask_text(station, at, message); };
}

Row total_row(Station& station, int row, FormLayout& layout) {
    const Position line_at = {row, 43}, column_at = {row, 54};
    station.screen.print({row, 1}, "Total invoice value to be printed at line     column");
    show_number(station, line_at, layout.total.line);
    show_number(station, column_at, layout.total.column);
    return [&station, &layout, line_at, column_at] {
        const Key key = ask_free_line(station, line_at, layout.total.line, [&](int line) {
            return line == 0 || line >= layout.detail_start_line + layout.detail_line_count;
        });
        if (layout.total.line == 0) layout.total.column = 0;
        show_number(station, column_at, layout.total.column);
        return key == key_enter ? ask_number(station, column_at, layout.total.column) : key;
    };
}

}  // namespace

FormScreen detail_screen(Station& station, FormDraft& draft) {
    FormLayout& layout = draft.layout;
    // On a slip this is the last screen, so PgDn must not skip the closing entries and the
    // confirmation before the save.
    FormScreen screen{.page_down_confirms = draft.is_invoice()};
    FieldList fields = detail_fields(draft.form);
    const int field_count = static_cast<int>(fields.size());
    for (int field = 0; field < field_count; ++field) {
        fields[field].column = layout.detail_columns.at(field);
        screen.rows.push_back([&station, &draft, field] { return ask_column(station, draft, field); });
    }
    SPSTDET(station, draft.table_type(), title_of(draft.form), fields);

    // The bottom of the table's frame takes a row.
    int row = first_field_row + field_count + 1;
    // The invoice's 12 fields fill rows 6 to 17 and the frame row 18, so this lands on 19; a
    // slip's 9 fields put it on 16.
    screen.rows.push_back(detail_area_row(station, row++, layout));
    screen.rows.push_back(separator_row(station, row++, layout.detail_separator));
    for (auto& message : layout.general_messages) screen.rows.push_back(message_row(station, row++, message));
    if (draft.is_invoice()) return screen;

    screen.rows.push_back(total_row(station, row++, layout));
    // The limit is read when the length is entered, so it takes in a total line changed just
    // before.
    screen.rows.push_back(form_size_row(station, row, layout, [&layout] { return layout.total.line; }));
    show_centred(station, hint_row, "If column equals zero, field will not be printed.");
    if (draft.form == Form::picking_slip) {
        screen.closing = [&station, &layout] {
            ask_header_lines(station, hint_row, "Enter Picking Slip Header Line", layout);
        };
    }
    return screen;
}

}  // namespace torvanek::documents

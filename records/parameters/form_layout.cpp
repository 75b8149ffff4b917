/*
 * Converts the layout of a pre-printed form between FormLayout and the fixed records of
 * `SYSPARAM`. FormRecords turns a form and a kind of record into a record number, and the reading
 * and writing functions go through it. On the way in, unwritten values become 0 or blanks; on the
 * way out, each record is written whole. Invoices and slips share the same records but differ in
 * the order of their detail columns and in a few fields that only the invoice has.
 */
#include "records/parameters/form_layout.h"

#include <algorithm>

namespace torvanek {
namespace {

constexpr int record_length = sizeof(DivisionRecord);
constexpr RecordNumber first_form_record = 49;
constexpr int records_per_form = 10;
// This lies inside the packing slip's run of ten: its records start at 49 + 2 * 10 = 69, and
// `header_1` would be 69 + 6 = 75. That form must therefore never read or write header lines, or
// it would take the label length for text or overwrite it.
constexpr RecordNumber label_length_record = 75;

/// The records of one form, from its first.
enum FormRecord { marker, heading, order_info, settings, message_1, message_2, header_1, header_3, header_5 };

constexpr std::string_view present = "@";
// Two space characters read as one Integer, 8224. A field with this value counts as never filled
// in.
constexpr int two_blanks = 0x2020;
constexpr int widest_detail_column = 255;

/// A record that holds `Fields` and is blank behind them.
template <class Fields>
struct Filled {
    // Must stay first, because read takes the fields from the start of the record.
    Fields fields;
    Reserved<record_length - sizeof(Fields)> rest;
};

template <std::size_t Count>
struct StoredPositions {
    // All the lines come before all the columns: the 13 heading fields take 26 bytes of lines,
    // then 26 bytes of columns. StoredPosition, by contrast, keeps each pair together.
    std::array<Integer, Count> lines;
    std::array<Integer, Count> columns;
};

struct StoredPosition {
    Integer line;
    Integer column;
};

// The order of the members is the order of the bytes in the record, which is why the summary
// positions 4 and 5 stand before 1 to 3. Moving a member would misread every layout already saved.
struct Settings {
    std::array<Integer, SlipColumn::count> detail_columns;
    Integer detail_start_line;
    Integer detail_line_count;
    Integer detail_separator;
    StoredPosition total;
    Integer form_physical_lines;
    StoredPosition summary_4;
    StoredPosition summary_5;
    Integer characters_per_inch;
    StoredPosition summary_1;
    StoredPosition summary_2;
    StoredPosition summary_3;
    /// These two are the invoice's; the slips leave them blank.
    std::array<Integer, 3> extra_detail_columns{two_blanks, two_blanks, two_blanks};
    Text<1> discount_lines;
};
// 29 integers of two bytes and one letter.
static_assert(sizeof(Settings) == 59);

/// The invoice's detail fields in the order of `detail_columns` and of `extra_detail_columns`.
constexpr std::array<int, SlipColumn::count> invoice_columns{
    InvoiceColumn::ordered,         InvoiceColumn::shipped,     InvoiceColumn::backordered,
    InvoiceColumn::product_code,    InvoiceColumn::description, InvoiceColumn::selling_price,
    InvoiceColumn::unit_of_measure, InvoiceColumn::discount,    InvoiceColumn::extension};
// These three have no place among the nine shared columns and are stored near the end of the
// settings instead.
constexpr std::array<int, 3> extra_invoice_columns{InvoiceColumn::job_number, InvoiceColumn::list_price,
                                                   InvoiceColumn::vendor_code};

using TwoLines = std::array<Text<30>, 2>;

struct FirstHeaderLines {
    TwoLines header_lines;
    Text<1> header_lines_marker;
};

struct MiddleHeaderLines {
    TwoLines header_lines;
    // Starts as blanks so that a slip, which has no header position, stores an empty one.
    StoredPosition header_position{two_blanks, two_blanks};
};

/// The records of one form.
struct FormRecords {
    const SYSPARAM& sysparam;
    Form form;

    bool is_invoice() const { return form == Form::invoice; }

    RecordNumber number_of(FormRecord record) const {
        // The settings of the picking slip, form 1, are at 49 + 1 * 10 + 3 = 62. The values of
        // Form and FormRecord thus decide where data lies and must not be renumbered.
        return first_form_record + static_cast<int>(form) * records_per_form + record;
    }

    template <class Fields>
    Fields read(FormRecord record) const {
        return sysparam.read_as<Fields>(number_of(record));
    }

    template <class Fields>
    void write(FormRecord record, const Fields& fields) const {
        sysparam.write_as(number_of(record), Filled<Fields>{fields});
    }
};

// A record that was never written holds blanks or zero bytes.

int number(Integer stored) {
    // Zero bytes already read as 0, so only the blanks need a case of their own.
    return stored == two_blanks ? 0 : stored.value();
}

std::string text(std::string_view stored) {
    std::string characters(stored);
    // Makes an unwritten field of zero bytes the same as a blank one, so that trimming and
    // printing treat both alike.
    std::replace(characters.begin(), characters.end(), '\0', ' ');
    return characters;
}

int detail_column(Integer stored) {
    // Blanks need no test here: 8224 is above 255 and becomes 0, which leaves the column
    // unprinted.
    return stored < 0 || stored > widest_detail_column ? 0 : stored.value();
}

FormPosition position(const StoredPosition& stored) {
    return {number(stored.line), number(stored.column)};
}

StoredPosition stored(const FormPosition& position) {
    return {position.line, position.column};
}

template <std::size_t Count>
std::array<FormPosition, Count> positions(const StoredPositions<Count>& table) {
    std::array<FormPosition, Count> result;
    for (std::size_t i = 0; i < Count; ++i) result[i] = position({table.lines[i], table.columns[i]});
    return result;
}

template <std::size_t Count>
StoredPositions<Count> stored(const std::array<FormPosition, Count>& positions) {
    StoredPositions<Count> table;
    for (std::size_t i = 0; i < Count; ++i) {
        table.lines[i] = positions[i].line;
        table.columns[i] = positions[i].column;
    }
    return table;
}

void read_settings(const FormRecords& records, FormLayout& layout) {
    const auto found = records.read<Settings>(settings);
    // A slip's columns are stored in the order of SlipColumn, an invoice's in that of
    // `invoice_columns`. The sixth stored value goes to index 5, the list price, on a slip, but to
    // index 7, the selling price, on an invoice.
    for (int i = 0; i < SlipColumn::count; ++i)
        layout.detail_columns[records.is_invoice() ? invoice_columns[i] : i] =
            detail_column(found.detail_columns[i]);
    layout.detail_start_line = number(found.detail_start_line);
    layout.detail_line_count = number(found.detail_line_count);
    layout.detail_separator = number(found.detail_separator);
    layout.total = position(found.total);
    layout.form_physical_lines = number(found.form_physical_lines);
    layout.characters_per_inch = number(found.characters_per_inch);
    // The list follows SummaryField, not the order in the record.
    layout.summary = {position(found.summary_1), position(found.summary_2), position(found.summary_3),
                      position(found.summary_4), position(found.summary_5)};
    // A slip keeps the initial values of the layout: 0 in the columns past its own nine, and no
    // discount lines.
    if (!records.is_invoice()) return;

    for (std::size_t i = 0; i < extra_invoice_columns.size(); ++i)
        layout.detail_columns[extra_invoice_columns[i]] = detail_column(found.extra_detail_columns[i]);
    // Anything but "Y", a blank included, reads as no.
    layout.discount_lines = found.discount_lines == "Y";
}

void write_settings(const FormRecords& records, const FormLayout& layout) {
    // The columns are filled in below, because their order depends on the form. On a slip the
    // extra columns keep their blanks.
    Settings fields{.detail_start_line = layout.detail_start_line,
                    .detail_line_count = layout.detail_line_count,
                    .detail_separator = layout.detail_separator,
                    .total = stored(layout.total),
                    .form_physical_lines = layout.form_physical_lines,
                    .summary_4 = stored(layout.summary[SummaryField::tax2_amount]),
                    .summary_5 = stored(layout.summary[SummaryField::tax1_amount]),
                    .characters_per_inch = layout.characters_per_inch,
                    .summary_1 = stored(layout.summary[SummaryField::subtotal]),
                    .summary_2 = stored(layout.summary[SummaryField::tax2_taxable]),
                    .summary_3 = stored(layout.summary[SummaryField::tax1_taxable])};
    // Must use the same mapping as read_settings, or a layout would come back with its columns
    // exchanged.
    for (int i = 0; i < SlipColumn::count; ++i)
        fields.detail_columns[i] = layout.detail_columns[records.is_invoice() ? invoice_columns[i] : i];
    if (records.is_invoice()) {
        for (std::size_t i = 0; i < extra_invoice_columns.size(); ++i)
            fields.extra_detail_columns[i] = layout.detail_columns[extra_invoice_columns[i]];
        fields.discount_lines = layout.discount_lines ? "Y" : "N";
    }
    records.write(settings, fields);
}

void read_header_lines(const FormRecords& records, FormLayout& layout) {
    const auto first = records.read<FirstHeaderLines>(header_1);
    // An invoice can be set up and still lack this marker. Its header lines and their position
    // then stay as the new layout has them. The slips are read without this test.
    if (records.is_invoice() && first.header_lines_marker != present) return;

    const auto middle = records.read<MiddleHeaderLines>(header_3);
    layout.header_lines = {text(first.header_lines[0]), text(first.header_lines[1]),
                           text(middle.header_lines[0]), text(middle.header_lines[1]),
                           text(records.read<Text<30>>(header_5))};
    if (records.is_invoice()) layout.header_position = position(middle.header_position);
}

void write_header_lines(const FormRecords& records, const FormLayout& layout) {
    const auto& lines = layout.header_lines;
    FirstHeaderLines first{{lines[0], lines[1]}};
    MiddleHeaderLines middle{{lines[2], lines[3]}};
    if (records.is_invoice()) {
        // Without the marker, read_header_lines would pass over the invoice's lines the next time.
        first.header_lines_marker = present;
        middle.header_position = stored(layout.header_position);
    }
    records.write(header_1, first);
    records.write(header_3, middle);
    records.write(header_5, lines[4]);
}

}  // namespace

bool form_is_set_up(const SYSPARAM& sysparam, Form form) {
    // Looks only at the first character of the marker record; the rest of the layout is not
    // examined.
    return FormRecords{sysparam, form}.read<Text<1>>(marker) == present;
}

FormLayout read_form_layout(const SYSPARAM& sysparam, Form form) {
    const FormRecords records{sysparam, form};
    FormLayout layout;
    layout.heading = positions(records.read<StoredPositions<HeadingField::count>>(heading));
    layout.order_info = positions(records.read<StoredPositions<OrderInfoField::count>>(order_info));
    read_settings(records, layout);
    layout.general_messages = {text(records.read<Text<35>>(message_1)),
                               text(records.read<Text<35>>(message_2))};
    if (form != Form::packing_slip) read_header_lines(records, layout);
    return layout;
}

void write_form_layout(const SYSPARAM& sysparam, Form form, const FormLayout& layout) {
    const FormRecords records{sysparam, form};
    // Only this record makes form_is_set_up answer yes; read_form_layout does not look at it.
    records.write(marker, Text<1>(present));
    records.write(heading, stored(layout.heading));
    records.write(order_info, stored(layout.order_info));
    write_settings(records, layout);
    records.write(message_1, layout.general_messages[0]);
    records.write(message_2, layout.general_messages[1]);
    if (form != Form::packing_slip) write_header_lines(records, layout);
}

std::string label_length(const SYSPARAM& sysparam) {
    // A record of blanks or zero bytes is trimmed to nothing, which is how a length that was never
    // typed comes out empty.
    return trim_right(text(sysparam.read_as<Text<4>>(label_length_record)));
}

void write_label_length(const SYSPARAM& sysparam, std::string_view inches) {
    sysparam.write_as(label_length_record, Filled<Text<4>>{inches});
}

}  // namespace torvanek

#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "library/grids/form_tables.h"
#include "records/parameters/form_layout.h"
#include "records/receivables/invoice_series.h"

namespace torvanek::documents {

/// A form while it is being customized.
struct FormDraft {
    Form form = Form::invoice;
    FormLayout layout;
    InvoicingOptions options;
    /// Whether the user has said if labels and envelopes go with invoices.
    bool options_answered = false;

    bool is_invoice() const { return form == Form::invoice; }
    FormType table_type() const;
};

/// Takes the entries of one row, and returns the key that ended the last.
using Row = std::function<Key()>;

/// A screen that has been drawn. It refers to the station and the draft.
struct FormScreen {
    std::vector<Row> rows;
    /// Further entries between the rows and "Are the above correct".
    std::function<void()> closing;
    /// Whether PgDn passes over that question.
    bool page_down_confirms = true;
};

FormScreen heading_screen(Station& station, FormDraft& draft);
FormScreen order_info_screen(Station& station, FormDraft& draft);
FormScreen detail_screen(Station& station, FormDraft& draft);
/// The invoice's.
FormScreen summary_screen(Station& station, FormDraft& draft);

/// Draws the sentence that states the length and the pitch of the form. A length below `least_lines()` is
/// refused.
Row form_size_row(Station& station, int row, FormLayout& layout, std::function<int()> least_lines = {});

/// Asks until the number is `acceptable`, telling the user that any other line is in use.
Key ask_free_line(Station& station, Position at, int& line, const std::function<bool(int)>& acceptable);

/// One after the other, each behind `prompt` and its number.
void ask_header_lines(Station& station, int row, std::string_view prompt, FormLayout& layout);

}  // namespace torvanek::documents

/*
 * Prepares a stored form layout for a run by clearing off-form summary positions and sorting the
 * summary fields and the total into print order.
 */
#include "documents/invoices/invoice_layout.h"

#include "library/common/sorting.h"

namespace torvanek::documents {
namespace {

constexpr int last_summary_column = 199;
constexpr int lines_below_details = 6;

}  // namespace

InvoiceLayout::InvoiceLayout(const FormLayout& stored)
    : FormLayout(stored), details(detail_items(stored, Form::invoice)) {
    // Works on the position itself, not a copy, so later `placed()` tests on `summary` and `total`
    // see the clearing too.
    const auto add = [&](FormPosition& at, int field) {
        if (at.line < 0 || at.line > form_physical_lines || at.column < 0 || at.column > last_summary_column)
            at = {};
        summary_items.push_back({at.line, at.column, field});
    };
    for (int field = 0; field < SummaryField::count; ++field) add(summary[field], field);
    add(total, SummaryItem::total);
    SPSTHEAP(summary_items);

    // The total is added even without a place, so the list has a first item.
    const int first_line = summary_items.front().line;
    summary_start_line =
        first_line > 0 ? first_line : detail_start_line + detail_line_count + lines_below_details;
}

}  // namespace torvanek::documents

#pragma once

#include <vector>

#include "documents/forms/placed_items.h"

namespace torvanek::documents {

struct SummaryItem {
    /// The `field` of the invoice total.
    static constexpr int total = SummaryField::count;

    int line = 0;
    int column = 0;
    /// A `SummaryField`, or `total`.
    int field = 0;

    bool placed() const { return FormPosition{line, column}.placed(); }
};

/// The invoice form, prepared for a run. A summary position that is off the form counts as not placed.
struct InvoiceLayout : FormLayout {
    explicit InvoiceLayout(const FormLayout& stored);

    int description_column() const { return detail_columns[InvoiceColumn::description]; }
    int extension_column() const { return detail_columns[InvoiceColumn::extension]; }

    std::vector<DetailItem> details;
    /// In print order, placed or not.
    std::vector<SummaryItem> summary_items;
    /// Grids and totals that come down to this line go on on the next form.
    int summary_start_line = 0;
};

}  // namespace torvanek::documents

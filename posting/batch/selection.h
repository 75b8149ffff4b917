#pragma once

#include <optional>

#include "dialogs/selection/answers.h"
#include "library/windows/selection_screen.h"
#include "records/orders/documents.h"

namespace torvanek::posting {

struct Selection {
    CodeRange ship_tos;
    TextRange numbers;
    TextRange ship_dates;
    /// Nothing for the next numbers of the series.
    std::optional<int> first_invoice_number;
    /// For a one-step invoice, the only document that counts; otherwise 0.
    RecordNumber handed_record = 0;
};

SelectionScreen draw_selection_screen(Station& station);

/// Nothing when the user leaves. For a `handed` document only the invoice number is asked.
std::optional<Selection> ask_batch_selection(SelectionScreen& screen, const std::optional<Document>& handed);

}  // namespace torvanek::posting

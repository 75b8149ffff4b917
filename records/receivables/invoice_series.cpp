#include "records/receivables/invoice_series.h"

#include <vector>

#include "platform/number_text.h"
#include "records/wildcards.h"

namespace torvanek {
namespace {

constexpr int number_limit = 999'999;

}  // namespace

int InvoiceSeries::next_number() const {
    return whole_part(next_invoice_number + 0.5);
}

void InvoiceSeries::continue_after(int number) {
    next_invoice_number = invoice_number_after(number);
}

int invoice_number_after(int number) {
    return number >= number_limit - 1 ? 1 : number + 1;
}

std::optional<Numbered<InvoiceSeries>> find_invoice_series(const ARINVNUM& arinvnum,
                                                           std::string_view division,
                                                           std::string_view profit_center) {
    std::vector<Numbered<InvoiceSeries>> rows;
    for (const auto& row : arinvnum.all()) {
        if (!row.fields.is_free()) rows.push_back(row);
    }
    const auto* best =
        best_match(rows, Text<2>(division).str() + Text<2>(profit_center).str(), [](const auto& row) {
            return row.fields.division_pattern.str() + row.fields.profit_center_pattern.str();
        });
    return best == nullptr ? std::nullopt : std::optional(*best);
}

}  // namespace torvanek

/*
 * Chooses the invoice series for a division and profit centre and works out the next number that
 * no posted document carries. `InvoiceNumbersOnFile` has to catch up with the documents file
 * before `next_free_number` asks it. Nothing here writes a series back: `continue_after` changes
 * only the caller's copy.
 */
#include "records/receivables/invoice_series.h"

#include <vector>

#include "library/common/texts.h"
#include "platform/number_text.h"
#include "records/customers/customer.h"
#include "records/wildcards.h"

namespace torvanek {
namespace {

constexpr int number_limit = 999'999;

}  // namespace

ARINVNUM::ARINVNUM(Station& station, Caller caller)
    : CountedFile(open_data_file(station, "ARINVNUM", sizeof(InvoiceSeries),
                                 "it holds the series of invoice numbers", caller)) {
    check_not_emptied(
        *this, "the company has customers",
        [&] { return counts_records<ARCUSTS>(station, "ARCUSTS", caller); }, caller);
}

int InvoiceSeries::next_number() const {
    // Adding a half before the fraction is cut rounds to the nearest number: 5004.5 gives 5005.
    return whole_part(next_invoice_number + 0.5);
}

void InvoiceSeries::continue_after(int number) {
    next_invoice_number = invoice_number_after(number);
}

bool is_next_invoice_number(double stored) {
    return stored <= number_limit && whole_part(stored + 0.5) >= 1;
}

int invoice_number_after(int number) {
    // 999997 is followed by 999998, and that by 1. A stored 999999 is still accepted as a start
    // and is followed by 1 as well.
    return number >= number_limit - 1 ? 1 : number + 1;
}

void InvoiceNumbersOnFile::catch_up(const IVTOP& ivtop, Caller caller) {
    const int count = ivtop.count(caller);
    for (; documents_read_ < count; ++documents_read_) {
        // Data records start at 2, so with three documents read the next is record 5. A document
        // passed over is not read again; a number that it gets later has to come in through `add`.
        const DocumentHeader document = ivtop.read(documents_read_ + 2, caller);
        if (document.is_posted()) add(document.invoice_number);
    }
}

void InvoiceNumbersOnFile::add(std::string_view invoice_number) {
    const std::string digits = trim(invoice_number);
    // The length is tested before the conversion, so the number cannot exceed 999999, the last
    // index of `taken_`.
    if (digits.empty() || !FNALLDIGITS(digits) || digits.size() > std::to_string(number_limit).size()) return;
    const int number = whole_part(value_of(digits));
    if (taken_.empty()) taken_.resize(number_limit + 1);
    taken_[number] = true;
}

bool InvoiceNumbersOnFile::has(int number) const {
    // Until the first number is added `taken_` is empty, and the size test answers false for every
    // number.
    return number >= 0 && number < static_cast<int>(taken_.size()) && taken_[number];
}

int next_free_number(const ARINVNUM& arinvnum, const InvoiceSeries& series,
                     const InvoiceNumbersOnFile& on_file, Caller caller) {
    // The series grid takes a fraction, such as 5004.5, which is rounded to the number that it shows.
    const float stored = series.next_invoice_number.value();
    if (!is_next_invoice_number(stored)) {
        arinvnum.damaged("a series' next invoice number is " + trim(number_text(stored)), caller);
    }
    // The documents file holds far fewer invoices than the series has numbers, so this ends.
    int number = series.next_number();
    while (on_file.has(number)) number = invoice_number_after(number);
    // With 5004 stored and both 5004 and 5005 on file, this is 5006.
    return number;
}

std::optional<Numbered<InvoiceSeries>> find_invoice_series(const ARINVNUM& arinvnum,
                                                           std::string_view division,
                                                           std::string_view profit_center) {
    std::vector<Numbered<InvoiceSeries>> rows;
    for (const auto& row : arinvnum.all()) {
        if (!row.fields.is_free()) rows.push_back(row);
    }
    // Both parts are joined at their fixed widths, so that each pattern character meets its own
    // position and the "?" of both count together.
    const auto* best =
        best_match(rows, Text<2>(division).str() + Text<2>(profit_center).str(), [](const auto& row) {
            return row.fields.division_pattern.str() + row.fields.profit_center_pattern.str();
        });
    // `best` points into the local `rows`, so the row is copied out.
    return best == nullptr ? std::nullopt : std::optional(*best);
}

}  // namespace torvanek

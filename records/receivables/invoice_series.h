#pragma once

#include <optional>
#include <string_view>

#include "library/common/paths.h"
#include "platform/files/counted_file.h"
#include "records/orders/documents.h"

namespace torvanek {

/// Numbers invoices and posted credit notes. In a pattern "?" matches any one character.
struct InvoiceSeries {
    Text<2> division_pattern;
    Text<2> profit_center_pattern;
    Single next_invoice_number;

    bool is_free() const { return is_free_marker(division_pattern); }

    /// The number that the series gives out next: the stored one, rounded to the nearest whole number.
    int next_number() const;

    /// Makes the series go on behind `number`.
    void continue_after(int number);
};
static_assert(sizeof(InvoiceSeries) == 8);

/// Whether a series may give out `stored` next: an invoice number from 1 to the last once it is rounded as
/// `next_number` rounds it. 0.3 is not, since it gives out 0.
bool is_next_invoice_number(double stored);

/// The number that follows `number`: 1 again in place of 999999.
int invoice_number_after(int number);

/// The invoice numbers that posted documents on file carry. The file is read once, and then only where it
/// has grown.
class InvoiceNumbersOnFile {
public:
    /// Reads the documents that were added since the last call.
    void catch_up(const IVTOP& ivtop, Caller caller = Caller::current());
    /// A number given to a document; a text that is not a number in the series counts for nothing.
    void add(std::string_view invoice_number);
    bool has(int number) const;

private:
    std::vector<bool> taken_;
    int documents_read_ = 0;
};

/// Record 1 of `ARINVNUM`, which also holds the options of the module.
struct InvoicingOptions {
    Integer record_count;
    /// -1: shipping labels are offered when an invoice is printed.
    Integer print_labels;
    Text<1> aging_display;
    /// "Y" or "N".
    Text<1> print_envelopes;
    Reserved<2> reserved;

    bool prints_labels() const { return print_labels == -1; }
    void set_print_labels(bool wanted) { print_labels = wanted ? -1 : 0; }

    /// Order entry shows a customer's aging unless it was switched off.
    bool shows_aging() const { return aging_display != "N"; }
};

/// Founding writes its record 1 even when it has no series.
struct ARINVNUM : CountedFile<InvoiceSeries, InvoicingOptions> {
    explicit ARINVNUM(Station& station, Caller caller = Caller::current());
};

/// The series that fits with the fewest "?". Among equals it is the first, but the last of those without any.
std::optional<Numbered<InvoiceSeries>> find_invoice_series(const ARINVNUM& arinvnum,
                                                           std::string_view division,
                                                           std::string_view profit_center);

/// The number that `series` gives out next, passing over those that invoices on file carry. A stored number
/// that is not `is_next_invoice_number` is error 63.
int next_free_number(const ARINVNUM& arinvnum, const InvoiceSeries& series,
                     const InvoiceNumbersOnFile& on_file, Caller caller = Caller::current());

}  // namespace torvanek

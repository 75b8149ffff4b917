#pragma once

#include <string_view>

#include "library/common/paths.h"
#include "platform/files/counted_file.h"
#include "records/coded.h"

namespace torvanek {

/// The kinds that order entry writes. The receivables module has more.
enum class ReceivableType { invoice = 1, payment = 2, credit_note = 4, deposit = 7 };

/// The document number of credit notes and deposits, which their reference tells apart.
inline constexpr std::string_view credit_document = "CREDIT";

/// Where a receivables item came from.
struct SourceLink {
    static constexpr std::string_view single_posting = "KRSM";
    static constexpr std::string_view batch_posting = "KRSN";
    static constexpr std::string_view deposits = "KRSP";

    /// The number of its ledger entries.
    Single entry_number;
    Text<4> source_tag;
};

/// One open invoice, credit note, payment or deposit of a bill-to customer.
struct Receivable {
    Text<6> customer_code;
    Text<6> bill_to_code;
    Text<2> division;
    Integer terms_number;
    Text<1> currency;
    Text<6> transaction_date;
    Coded<ReceivableType> transaction_type;
    /// The invoice number, or `credit_document`.
    RightText<6> document_number;
    Text<7> po_number;
    /// A credit note's number, else the cheque number.
    RightText<6> reference;
    /// Positive for an invoice, negative for the other kinds.
    Double amount;
    SourceLink source_link;
    Text<30> description;
    Text<3> salesrep_code;
    /// Signed like `amount`.
    Double line_total;
    Integer next_record;

    bool is_credit() const { return document_number == credit_document; }
};
static_assert(sizeof(Receivable) == 103);

struct ARBKET : CountedFile<Receivable> {
    explicit ARBKET(Station& station, Caller caller = Caller::current())
        : CountedFile(open_data_file(station, "ARBKET", sizeof(Receivable), other_files_refer_to_it, caller),
                      Counted::all_records) {}
};

}  // namespace torvanek

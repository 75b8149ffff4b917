#pragma once

#include <string>
#include <vector>

#include "posting/calculation/figures.h"
#include "posting/passes/books.h"
#include "posting/progress.h"
#include "records/ledger/ledger_posting.h"

namespace torvanek::posting {

/// One document on its way into the books. Every pass runs inside the update that holds `Books::locks`, reads
/// what it changes afresh, and may throw `FileFull`.
struct Posting {
    const Books& books;
    const Sale& sale;
    const Figures& figures;
    Progress& progress;
    RecordNumber order_record = 0;
    RecordNumber customer_record = 0;
    RecordNumber billto_record = 0;
    /// What the invoice, or the credit note, is called from now on.
    RightText<6> number;

    /// What the ledger entries and the receivables item say about the document.
    PostingSource source() const;
    /// The ship-to's, unless the delivery address was typed for this document.
    const Text<35>& customer_name() const {
        return sale.header.has_new_ship_to() ? sale.header.bill_to_name : sale.header.ship_to_name;
    }
};

/// The customer's balance, the receivables item and its payment. Returns the items that it wrote.
std::vector<RecordNumber> post_receivables(const Posting& posting);

/// The customer's month, and the prior year of the next year's file.
void post_customer_sales(const Posting& posting);
void post_profit(const Posting& posting);

/// Each item's stock, sales statistics and inventory transaction.
void post_inventory(const Posting& posting, float entry_number);

struct LedgerResult {
    /// The debits less the credits that were entered; when no line reached an account at all, the debits
    /// that were left out.
    double balance = 0;
    /// Why the first line that was left out could not be entered; empty when every line was.
    std::string left_out;
};

/// Enters the distribution, and its entry number in the receivables `items`. A line without an account or a
/// slot is passed over.
LedgerResult post_ledger(const Posting& posting, LedgerPosting& ledger,
                         const std::vector<RecordNumber>& items);

/// Turns the header into that of an invoice or a posted credit note, and makes the back order when one is
/// wanted and a line is short. Returns the back order's number, empty when there is none.
std::string post_order_entry(const Posting& posting);

/// Marks the reserved serial numbers as sold or returned, and reserves what is short for the back order.
void post_serials(const Posting& posting, const INSERIAL& inserial, const std::string& back_order_number);

}  // namespace torvanek::posting

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "posting/answers.h"
#include "posting/calculation/back_order.h"
#include "posting/passes/books.h"
#include "posting/progress.h"

namespace torvanek::posting {

enum class Outcome {
    posted,
    /// Only the number is used up, and the unit costs are brought up to date.
    invoice_on_file,
    // After these nothing was written.
    accounts_incomplete,
    no_series,
    refused,
    /// Posted, deleted or changed at another station since it was read.
    changed,
    /// The ledger entry would not balance.
    out_of_balance,
};

/// Damage found in the records of one document, its header and its lines, or in a record that it alone of the
/// documents needs: its ship-to, its bill-to and the items of its lines, and their sales of the year. A batch
/// passes the document over: nothing of it is written, and the rest of the company is as sound as it was.
struct DamagedDocument : Fault {
    DamagedDocument(const Fault& fault, const DocumentHeader& header, const RecordFile& file);

    /// What the user is told: the document, the file, and what in it is damaged.
    std::string passed_over() const;

    std::string document;
    bool credit_note = false;
};

/// Runs `read`, which reads the records of `header`'s document in `file`, and throws the damage that it
/// finds there as `DamagedDocument`.
template <class Read>
auto reading_document(const DocumentHeader& header, const RecordFile& file, Read read) {
    try {
        return read();
    } catch (const DamagedDocument&) {
        throw;
    } catch (const Fault& fault) {
        if (fault.code != ErrorCode::damaged_file) throw;
        throw DamagedDocument(fault, header, file);
    }
}

/// The document's lines; nothing when they are damaged.
std::optional<DocumentLines> readable_lines(const IVBODY& ivbody, const DocumentHeader& header);

/// Reads what posting needs of an open document before anything is asked: its header, its lines and their
/// items, its ship-to and its bill-to. Throws the damage found as `DamagedDocument`; what is not on file is
/// left to the posting.
void check_document(Station& station, const Document& document);

struct PostingResult {
    Outcome outcome = Outcome::posted;
    /// Why the document was not posted, for the user.
    std::string message;
    bool has_job_lines = false;
    bool ledger_posted = false;
    /// No receivables item was written, although the customer is not the cash sale.
    bool receivables_missed = false;
    /// As stored; empty when there is no back order.
    std::string back_order_number;
    /// The lines of an order that ship less than they order when no back order is made: the rest of each
    /// is shipped by nobody.
    std::vector<ShortLine> left_unshipped;

    bool took_number() const { return outcome == Outcome::posted || outcome == Outcome::invoice_on_file; }
};

/// The answers for the document as it stands under the locks; nothing when it is no longer to be posted.
using AnswersFor = std::function<std::optional<Answers>(const DocumentHeader&)>;

/// Posts an open order or credit note, wholly or not at all, in one update. Everything is read and worked out
/// under its locks. It leaves the records of the two customers in the shared block, and waits for no key
/// but the error trap's. Throws `DamagedDocument`, and nothing is written.
PostingResult post_document(const Books& books, const Document& opened, const AnswersFor& answers_for,
                            Progress& progress);

}  // namespace torvanek::posting

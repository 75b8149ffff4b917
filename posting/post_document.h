#pragma once

#include <functional>
#include <optional>
#include <string>

#include "posting/answers.h"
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
    /// The ledger entry would not balance.
    out_of_balance,
};

struct PostingResult {
    Outcome outcome = Outcome::posted;
    /// Why the document was not posted, for the user.
    std::string message;
    bool has_job_lines = false;
    bool ledger_posted = false;
    /// No receivables item was written, although the customer is not the cash sale.
    bool receivables_missed = false;
    /// The debits less the credits that reached the ledger.
    double ledger_balance = 0;
    /// As stored; empty when there is no back order.
    std::string back_order_number;

    bool took_number() const { return outcome == Outcome::posted || outcome == Outcome::invoice_on_file; }
    /// The user is told what did not reach the books.
    bool reached_the_passes() const { return took_number() || outcome == Outcome::out_of_balance; }
};

/// The answers for the document as it stands under the locks; nothing when it is no longer to be posted.
using AnswersFor = std::function<std::optional<Answers>(const DocumentHeader&)>;

/// Posts an open order or credit note, wholly or not at all, in one update. Everything is read and worked out
/// under its locks. It leaves the records of the two customers in the shared block, and waits for no key
/// but the error trap's.
PostingResult post_document(const Books& books, const Document& opened, const AnswersFor& answers_for,
                            Progress& progress);

}  // namespace torvanek::posting

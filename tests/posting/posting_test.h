#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "library/common/rounding.h"
#include "posting/batch/batch_posting.h"
#include "posting/single/single_posting.h"
#include "records/statistics/profit_record.h"
#include "tests/support/company_test.h"

namespace torvanek::posting {

/// Accounts and amounts, a debit being positive.
using Entries = std::vector<std::pair<std::string, double>>;

/// The keys for each field of single posting's header screen. Enter alone takes what is offered.
struct HeaderKeys {
    std::string number = "\r";
    std::string date = "\r";
    std::string cartons = "\r";
    std::string weight = "\r";
    std::string discount = "\r";
    std::string discount_amount = "\r";
    std::string back_order = "\r";
    std::string paid = "\r";
    std::string cheque = "\r";
    std::string bank = "\r";
};

/// A message of more than 50 characters has the prompt on the next row, and one longer than a row goes on
/// there after its last word that fits.
inline Step message(const std::string& text) {
    if (text.size() <= 50) return {text + " Press <space>", " "};
    return {text.substr(0, text.size() <= 80 ? text.size() : text.rfind(' ', 80)), " "};
}

/// From the header screen to "Wish to post", leaving the charges as they are.
inline Script single_screens(const HeaderKeys& keys = {}, bool credit_note = false,
                             const std::function<void()>& before_posting = {}) {
    return {{"Bank account", keys.number + keys.date + keys.cartons + keys.weight + keys.discount +
                                 keys.discount_amount + (credit_note ? "" : keys.back_order) + keys.paid +
                                 keys.cheque + keys.bank},
            {"Correct", "Y"},
            {"Acct #", "{esc}"},
            {"Correct", "Y"},
            {"Wish to post", "Y", before_posting}};
}

inline Script not_printed() {
    return {{"Print this", "N"}, {"typed manually", "N"}};
}

/// Batch posting from the menu, of all that ships on the accounting date.
inline Script whole_batch(const std::string& first_number = "") {
    return {message("NOTE: No backorders will be created."),
            {"Specify ship to code to start?", enter(6) + first_number + "\r"},
            {"Are the above correct", "Y"}};
}

/// The closing line of a batch from the menu.
inline Step total_of(int invoices, int passed_over = 0) {
    const std::string processed = "A total of " + std::to_string(invoices) + " invoices have been processed";
    if (passed_over == 0) return message(processed + ".");
    return message(processed + "; " + std::to_string(passed_over) +
                   (passed_over == 1 ? " document was passed over." : " documents were passed over."));
}

inline ChargeLine freight(double amount, float tax1_percent = 0, float tax2_percent = 0) {
    return {Accounts::freight, "01", "01", amount, tax1_percent, tax2_percent};
}

struct PostingTest : CompanyTest {
    /// Each returns the next program.
    std::string run_single(RecordNumber document, const Script& script) {
        company.hand_over(document);
        return run("OEPS", OEPS, script);
    }
    std::string post_single(RecordNumber document, const HeaderKeys& keys = {}, const Script& messages = {}) {
        const bool credit_note = company.document(document).is_credit_note();
        return run_single(document, single_screens(keys, credit_note) + not_printed() + messages);
    }
    std::string run_from_menu(const Script& script) {
        shared.set_calling_program("MENU");
        return run("OEPB", OEPB, script);
    }

    /// Amounts are to 4 decimals, which is all that posting writes.
    Entries entries(int period = 0) const {
        Entries all;
        for (const LedgerEntry& entry : company.ledger_entries(period))
            all.emplace_back(entry.account_key.account_number.str(), FNROUND(entry.amount, 4));
        return all;
    }

    /// Of the document that was posted last.
    ProfitRecord profit() {
        const ARPROF arprof(station, shared.current_period);
        return arprof.read(arprof.count() + 1);
    }

    const std::vector<NewLine> ten_bolts = {{.item = "BOLT", .ordered = 10}};
};

}  // namespace torvanek::posting

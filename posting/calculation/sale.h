#pragma once

#include <optional>
#include <string>
#include <vector>

#include "library/common/rounding.h"
#include "posting/answers.h"
#include "posting/rules.h"
#include "records/customers/sales_rep.h"
#include "records/items/item.h"
#include "records/ledger/special_accounts.h"
#include "records/orders/documents.h"

namespace torvanek::posting {

inline void add_cents(double& total, double amount) {
    total = cents(total + amount);
}

struct SaleLine {
    RecordNumber record = 0;
    DocumentLine line;
    /// As it was before the posting. Nothing on a comment, a non-stock line, and an item that is not on file.
    std::optional<Numbered<Item>> item;
};

/// All that the figures of one order or credit note are worked out from.
struct Sale {
    PostingRules rules;
    /// As it was while it was open.
    DocumentHeader header;
    /// With the unit costs at which they are posted.
    std::vector<SaleLine> lines;
    Answers answers;
    SpecialAccounts accounts;
    /// Those of the document's sales rep.
    std::vector<SalesRep> commission_rows;
    std::string country_code = "C";
    float exchange_rate = 1;
    /// The flag of the document's division.
    bool tax_on_tax = false;
    bool method_7_is_percentage = false;

    bool is_credit_note() const { return header.is_credit_note(); }
    bool billed_to_cash() const { return header.bill_to() == cash_customer; }
    bool paid_at_posting() const { return answers.paid || billed_to_cash(); }
    double deposit() const { return cents(header.deposit_or_restocking); }

    /// A credit note is worked out as an invoice is, and booked with the opposite sign.
    double with_sign(double amount) const { return is_credit_note() ? 0 - amount : amount; }

    double ordered(const DocumentLine& line) const {
        return FNROUND(line.ordered_qty, rules.line_quantity_decimals);
    }
    double shipped(const DocumentLine& line) const {
        return FNROUND(line.shipped_qty, rules.line_quantity_decimals);
    }
    double amount(const DocumentLine& line) const { return FNROUND(line.extension, rules.amount_decimals); }
};

}  // namespace torvanek::posting

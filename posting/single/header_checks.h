#pragma once

#include <string>

#include "posting/answers.h"
#include "records/ledger/special_accounts.h"
#include "records/orders/documents.h"

namespace torvanek::posting {

/// The rows of the header screen, each of one field.
enum HeaderRow {
    number_row = 3,
    date_row,
    cartons_row,
    weight_row,
    discount_percent_row,
    discount_amount_row,
    back_order_row,
    paid_row,
    cheque_row,
    bank_row,
};

/// The account of bank 1, 2 or 3; empty when it is not set up, and for any other number.
std::string bank_account(const SpecialAccounts& accounts, int bank);

/// What the answers for one document must meet, field by field. A field that fails is refused with a beep, a
/// closed period and a discount amount beyond the lines with a message too.
class HeaderChecks {
public:
    using Check = bool (HeaderChecks::*)(const Answers&) const;

    /// `document` and `accounts` must outlive this object; `lines` are the document's.
    HeaderChecks(Station& station, const DocumentHeader& document, const DocumentLines& lines,
                 const SpecialAccounts& accounts);

    bool passes(Check check, const Answers& answers) const;

    bool number_is_free(const Answers& answers) const;
    bool date_is_open(const Answers& answers) const;
    bool cartons_fit(const Answers& answers) const;
    bool restocking_percent_fits(const Answers& answers) const;
    bool restocking_amount_fits(const Answers& answers) const;
    bool discount_percent_fits(const Answers& answers) const;
    bool discount_amount_fits(const Answers& answers) const;
    bool bank_is_set_up(const Answers& answers) const;

private:
    Station& station_;
    const DocumentHeader& document_;
    const SpecialAccounts& accounts_;
    std::string closed_through_;
    /// What the lines come to, as posting takes them.
    double subtotal_ = 0;
};

}  // namespace torvanek::posting

#pragma once

#include <string>

#include "posting/answers.h"
#include "records/ledger/special_accounts.h"
#include "records/orders/document_header.h"

namespace torvanek::posting {

/// The fields of the header screen, each known by its row. A credit note has its restocking percent and
/// amount in place of the cartons and the weight.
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

/// What the answers for one document must meet. A field that fails is refused with a beep, a closed period
/// with a message too.
class HeaderChecks {
public:
    /// `document` and `accounts` must outlive this object.
    HeaderChecks(Station& station, const DocumentHeader& document, const SpecialAccounts& accounts);

    bool passes(int row, const Answers& answers) const;
    /// 0 when every field passes.
    int first_failing(const Answers& answers) const;

private:
    bool is_acceptable(int row, const Answers& answers) const;
    bool number_is_free(const std::string& number) const;

    Station& station_;
    const DocumentHeader& document_;
    const SpecialAccounts& accounts_;
    std::string closed_through_;
};

}  // namespace torvanek::posting

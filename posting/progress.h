#pragma once

#include <string_view>

#include "platform/files/files.h"

namespace torvanek::posting {

/// Where posting says what it is doing, and what went wrong.
constexpr int status_row = 24;

enum class Pass {
    totals,
    receivables,
    customer_sales,
    profit,
    inventory,
    inventory_transactions,
    ledger,
    order_entry,
    serials,
};

/// Shows how far a posting has got. It is called while the locks are held, so it must not wait for a key.
class Progress {
public:
    virtual ~Progress() = default;

    /// The document passed the checks that come before its customer and its invoice number.
    virtual void document_reached(std::string_view /*number*/) {}
    virtual void numbered(std::string_view invoice_number) = 0;
    virtual void begin(Pass pass) = 0;
    virtual void item_posted(std::string_view /*location*/, std::string_view /*item_code*/,
                             RecordNumber /*sales_record*/) {}
    virtual void account_reached(std::string_view /*account_number*/) {}
};

}  // namespace torvanek::posting

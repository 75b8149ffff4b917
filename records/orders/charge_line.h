#pragma once

#include <bit>

#include "platform/files/fields.h"

namespace torvanek {

/// A charge as posting leaves it in the document. Batch posting keeps the percents of the open document.
/// Single posting keeps the tax amounts in their place, the added second tax only, and after the flag "C" and
/// the account's record. The document's totals hold the charges' taxes in either case.
struct PostedChargeLine {
    /// The ledger account's; blank when the line is not used.
    Text<30> charge_description;
    Double charge_amount;
    Single charge_tax1_percent;
    Single charge_tax2_percent;
    Text<1> charge_account_flag;
    Reserved<7> reserved;

    bool is_used() const { return !charge_description.blank(); }
};
static_assert(sizeof(PostedChargeLine) == 54);

/// An extra charge of an open document, such as freight. Once the document is posted, the same bytes are a
/// `PostedChargeLine`.
struct ChargeLine {
    /// Blank when the line is not used; the numbers of such a line may be blanks too.
    Text<6> charge_account;
    Text<2> charge_division;
    Text<2> charge_profit_center;
    Double charge_amount;
    Single charge_tax1_percent;
    Single charge_tax2_percent;
    Reserved<28> reserved;

    bool is_used() const { return !charge_account.blank(); }

    PostedChargeLine posted() const { return std::bit_cast<PostedChargeLine>(*this); }
    static ChargeLine holding(const PostedChargeLine& posted) { return std::bit_cast<ChargeLine>(posted); }

    /// All blanks, as in a new document.
    static ChargeLine blank() { return std::bit_cast<ChargeLine>(Text<sizeof(PostedChargeLine)>()); }
};
static_assert(sizeof(ChargeLine) == 54);

}  // namespace torvanek

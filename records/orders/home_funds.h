#pragma once

#include <string_view>

#include "library/common/rounding.h"
#include "records/orders/document_header.h"

namespace torvanek {

/// Whether the document is in other funds than the company's, whose country code names its own.
inline bool is_foreign(const DocumentHeader& header, std::string_view country_code) {
    return header.currency != country_code;
}

/// What an amount of the document's funds gains in home funds: the exchange rate less 1, in single precision
/// as posting multiplies by it. 0 for a document in home funds, and while no rate is set.
inline float exchange_factor(const DocumentHeader& header, std::string_view country_code,
                             float exchange_rate) {
    return is_foreign(header, country_code) && exchange_rate > 0 ? exchange_rate - 1 : 0;
}

/// An amount of the document's funds in home funds, to the cent, as posting books a line's sales in the
/// item's statistics: 782.80 at a rate of 1.36 is 782.80 + 281.81.
inline double in_home_funds(double amount, float exchange_factor) {
    return amount + cents(amount * exchange_factor);
}

}  // namespace torvanek

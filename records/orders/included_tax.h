#pragma once

namespace torvanek {

/// A price that includes the second tax counts as 107% of the net price, whatever the rate. The posted
/// figures and the suite's other modules go by this.
inline constexpr double included_tax_divisor = 107;

/// The second tax at `rate` percent that `amount` includes, not rounded.
constexpr double included_tax(double amount, double rate) {
    return rate * amount / included_tax_divisor;
}

}  // namespace torvanek

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dialogs/charge_grid.h"

namespace torvanek::posting {

/// Something taken off the lines of a document. The amount counts only when there is no percent.
struct Reduction {
    float percent = 0;
    double amount = 0;
};

/// What single posting asks on its screens, and batch posting takes from the document.
struct Answers {
    /// Without blanks at its ends; empty for the next number of the series.
    std::string typed_number;
    /// YYMMDD.
    std::string date;
    int cartons = 0;
    std::string weight;
    Reduction discount;
    /// Only where it is asked: on a credit note in single posting.
    std::optional<Reduction> restocking;
    bool back_order = false;
    bool paid = false;
    std::string cheque_number;
    /// 1 to 3.
    int bank = 1;
    std::vector<Charge> charges;
};

inline bool may_choose_invoice_number(const SHAREDBLOCK& shared) {
    return shared.user_level > "3";
}

}  // namespace torvanek::posting

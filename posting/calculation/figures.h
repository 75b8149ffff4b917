#pragma once

#include <vector>

#include "posting/calculation/sale.h"
#include "records/ledger/budget.h"
#include "records/orders/home_funds.h"

namespace torvanek::posting {

// Amounts are in the document's currency unless they are called converted, and positive on a credit note too.

struct Factors {
    /// What is left of an amount after the overall discount, and after the restocking charge.
    float discount = 1;
    float restocking = 1;
    double restocking_percent = 0;
    /// What an amount gains by its conversion to the home currency.
    float exchange = 0;
};

struct Taxes {
    double tax1 = 0;
    double tax2_added = 0;
    double tax2_included = 0;

    /// A document has its second tax either added or included, never both.
    double tax2() const { return tax2_added + tax2_included; }

    void add(const Taxes& other) {
        add_cents(tax1, other.tax1);
        add_cents(tax2_added, other.tax2_added);
        add_cents(tax2_included, other.tax2_included);
    }
};

/// What the lines bring to one product-line row.
struct RowTotals {
    double sales = 0;
    double cost = 0;
};

/// What posting books for the lines.
struct PostingLineTotals {
    /// Without the comments.
    int count = 0;
    /// Before the overall discount.
    double gross_line_total = 0;
    double gross_tax2_added = 0;
    /// After the discount and the restocking charge.
    double line_total = 0;
    Taxes taxes;
    /// In the prices of the items that are flagged as including it; after the discount.
    double tax2_included_amount = 0;
    double restocking_charge = 0;
    double stock_cost_total = 0;
    double nonstock_cost_total = 0;
    double commission_total = 0;
    /// One for each product-line row of the special accounts.
    std::vector<RowTotals> rows;

    double cost_total() const { return nonstock_cost_total + stock_cost_total; }
};

struct ChargeFigures {
    Charge charge;
    double amount = 0;
    double converted = 0;
    Taxes taxes;
};

/// What posting books for the charges.
struct PostingChargeTotals {
    std::vector<ChargeFigures> each;
    double charges_total = 0;
    double charges_converted = 0;
    double exchange = 0;
    Taxes taxes;
    /// Those on accounts that count as sales, converted.
    double sales_charges = 0;
    /// For the profit record, in which a charge to a tax account is tax and not a charge.
    Taxes booked_as_tax;
    double other_charges = 0;
};

struct DistributionLine {
    AccountKey key;
    /// A debit is positive.
    double amount = 0;
    /// A charge goes to its own division and profit centre or nowhere.
    bool is_charge = false;
};

struct Distribution {
    std::vector<DistributionLine> lines;
    /// What conversion adds to the sales rows, and to those and the charges. Not rounded.
    double sales_exchange = 0;
    double exchange_total = 0;
    /// The first special account that an amount needs and that is not set up: "the first-tax account".
    std::string missing_account;
};

/// The document's totals to the cent, since they are booked; batch posting keeps the lines' amounts to four
/// decimals until the overall discount. The lines' taxes are line entry's, rounded once the discount is
/// applied. The commission is summed as it comes, not rounded.
struct Figures {
    Factors factors;
    PostingLineTotals lines;
    PostingChargeTotals charges;
    /// Of the lines and the charges.
    Taxes taxes;
    double document_total = 0;
    /// The lines, and the charges that count as sales.
    double sales_total = 0;
    /// What the bank gets when the document is paid at posting.
    double payment = 0;
    Distribution distribution;
};

/// Works out everything that posting a document will book.
Figures calculate(const Sale& sale);

/// What the lines come to before the overall discount: their amounts, the sum to the cent at each line. The
/// overall discount amount takes no more than this off.
double lines_amount(const Sale& sale);

}  // namespace torvanek::posting

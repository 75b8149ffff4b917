#include "posting/single/header_checks.h"

#include "library/dates/fiscal_periods.h"
#include "library/screen/messages.h"
#include "records/customers/customer_files.h"
#include "records/parameters/system_parameters.h"
#include "records/receivables/receivables_chain.h"

namespace torvanek::posting {
namespace {

constexpr int most_cartons = 32000;
constexpr double largest_amount = 999999;

bool within(double value, double highest) {
    return value >= 0 && value <= highest;
}

}  // namespace

std::string bank_account(const SpecialAccounts& accounts, int bank) {
    return bank >= 1 && bank <= std::ssize(accounts.banks) ? accounts.banks.at(bank - 1) : "";
}

HeaderChecks::HeaderChecks(Station& station, const DocumentHeader& document, const SpecialAccounts& accounts)
    : station_(station),
      document_(document),
      accounts_(accounts),
      closed_through_(closed_through_date(SYSPARAM(station))) {}

bool HeaderChecks::passes(int row, const Answers& answers) const {
    if (is_acceptable(row, answers)) return true;
    station_.screen.bell();
    if (row == date_row && answers.date <= closed_through_) show_message(station_, "Period is closed.");
    return false;
}

int HeaderChecks::first_failing(const Answers& answers) const {
    for (int row = number_row; row <= bank_row; ++row) {
        if (!passes(row, answers)) return row;
    }
    return 0;
}

bool HeaderChecks::is_acceptable(int row, const Answers& answers) const {
    const auto& restocking = answers.restocking;
    switch (row) {
        case number_row: return number_is_free(answers.typed_number);
        case date_row:
            return answers.date > closed_through_ && within_fiscal_years(station_.shared, answers.date);
        case cartons_row:
            return restocking ? within(restocking->percent, 100) : answers.cartons <= most_cartons;
        case weight_row: return !restocking || within(restocking->amount, largest_amount);
        case discount_percent_row: return within(answers.discount.percent, 100);
        case discount_amount_row: return within(answers.discount.amount, largest_amount);
        case bank_row: return !bank_account(accounts_, answers.bank).empty();
        default: return true;
    }
}

bool HeaderChecks::number_is_free(const std::string& number) const {
    if (number.empty()) return true;
    if (number == credit_document) return false;
    const auto bill_to = find_customer(CustomerFiles(station_), document_.bill_to());
    return !bill_to || !invoice_on_file(ARBKET(station_), bill_to->fields, number);
}

}  // namespace torvanek::posting

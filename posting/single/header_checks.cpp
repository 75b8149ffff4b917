/*
 * Judges the answers typed for one document, each against the document, its lines, the company's
 * dates or its accounts. The constructor works out once what stays the same while the questions
 * are asked: the closing date and the amount of the lines. The checks then only read the answers
 * handed to them. The header screen runs them through `passes`, which does the beeping and the
 * messages, so that a check called by itself stays silent.
 */
#include "posting/single/header_checks.h"

#include "library/dates/fiscal_periods.h"
#include "library/screen/messages.h"
#include "posting/calculation/figures.h"
#include "records/customers/customer_files.h"
#include "records/figure_limits.h"
#include "records/parameters/system_parameters.h"
#include "records/receivables/receivables_chain.h"

namespace torvanek::posting {
namespace {

constexpr int most_cartons = 32000;
constexpr double largest_amount = 999999;

// Both ends count: 0 and `highest` itself pass.
bool within(double value, double highest) {
    return value >= 0 && value <= highest;
}

}  // namespace

std::string bank_account(const SpecialAccounts& accounts, int bank) {
    // Banks count from 1 and the list from 0, so bank 2 reads element 1. The range is tested first
    // because `at` throws outside it.
    return bank >= 1 && bank <= std::ssize(accounts.banks) ? accounts.banks.at(bank - 1) : "";
}

HeaderChecks::HeaderChecks(Station& station, const DocumentHeader& document, const DocumentLines& lines,
                           const SpecialAccounts& accounts)
    : station_(station),
      document_(document),
      accounts_(accounts),
      closed_through_(closed_through_date(SYSPARAM(station))) {
    Sale sale{.rules = single_rules};
    // The lines go in as they were read, under single posting's rules.
    for (const auto& [record, line] : lines) sale.lines.push_back({record, line, std::nullopt});
    subtotal_ = lines_amount(sale);
}

bool HeaderChecks::passes(Check check, const Answers& answers) const {
    if (check == nullptr || (this->*check)(answers)) return true;
    station_.screen.bell();
    // The date can also fail for lying outside the fiscal years; that gets the beep alone.
    if (check == &HeaderChecks::date_is_open && answers.date <= closed_through_)
        show_message(station_, "Period is closed.");
    if (check == &HeaderChecks::discount_amount_fits)
        show_message(station_, discount_amount_refusal(subtotal_));
    return false;
}

bool HeaderChecks::number_is_free(const Answers& answers) const {
    const std::string& number = answers.typed_number;
    if (number.empty()) return true;
    if (number == credit_document) return false;
    const auto bill_to = find_customer(CustomerFiles(station_), document_.bill_to());
    // A number is looked for under the bill-to only. With no bill-to on file there is nothing to
    // compare, and it passes.
    return !bill_to || !invoice_on_file(ARBKET(station_), bill_to->fields, number);
}

bool HeaderChecks::date_is_open(const Answers& answers) const {
    return answers.date > closed_through_ && within_fiscal_years(station_.shared, answers.date);
}

bool HeaderChecks::cartons_fit(const Answers& answers) const {
    return answers.cartons <= most_cartons;
}

bool HeaderChecks::restocking_percent_fits(const Answers& answers) const {
    // `restocking` must hold a value here, as it does on a credit note.
    return within(answers.restocking->percent, 100);
}

bool HeaderChecks::restocking_amount_fits(const Answers& answers) const {
    return within(answers.restocking->amount, largest_amount);
}

bool HeaderChecks::discount_percent_fits(const Answers& answers) const {
    return within(answers.discount.percent, 100);
}

bool HeaderChecks::discount_amount_fits(const Answers& answers) const {
    return discount_amount_limits(subtotal_).admit(answers.discount.amount);
}

bool HeaderChecks::bank_is_set_up(const Answers& answers) const {
    return !bank_account(accounts_, answers.bank).empty();
}

}  // namespace torvanek::posting

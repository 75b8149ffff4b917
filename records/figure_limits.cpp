/*
 * Refuses stored figures that are not numbers or lie outside the limits of their field, and sets
 * the range of a document's overall discount amount. The `check_figures` functions pair each field
 * with its limits and hand both to a `FigureCheck`, which raises the error at the first figure
 * that fails. The discount amount is tested in two steps, because its narrower range depends on a
 * subtotal that the header check is not given.
 */
#include "records/figure_limits.h"

#include <string>

#include "platform/number_text.h"
#include "platform/text.h"

namespace torvanek {
namespace {

/// Checks the figures of one record, or of one period of it.
class FigureCheck {
public:
    // Without a period the message names only the field and the record.
    FigureCheck(const RecordFile& file, RecordNumber record, Caller caller, std::string_view period = {})
        : file_(file), record_(record), caller_(caller), period_(period) {}

    // The value is widened to double, so one comparison serves every stored type. `beyond` lets a
    // caller give a more telling reason than the general one.
    template <class Value>
    void operator()(std::string_view field, const Stored<Value>& stored, FigureLimits limits,
                    std::string_view beyond = "is beyond what the field can hold") const {
        double value = 0;
        // The fault is caught so that the error raised in its place names the field, the period
        // and the record.
        try {
            value = stored.value();
        } catch (const Fault&) {
            refuse(field, "is not a number");
        }
        if (limits.admit(value)) return;
        // A field holds far more than a hundred percent, which no screen takes.
        const bool percent = limits.highest == percent_limits.highest;
        refuse(field, percent && value > 100 ? "is above 100" : beyond);
    }

private:
    // With a period the text reads, for example, "the sales of month 3 of record 8 is not a
    // number".
    [[noreturn]] void refuse(std::string_view field, std::string_view what) const {
        const std::string of_period = period_.empty() ? "" : " of " + std::string(period_);
        file_.damaged("the " + std::string(field) + of_period + " of record " + std::to_string(record_) +
                          " " + std::string(what),
                      caller_);
    }

    // The file and the text of the period are only referred to, so both must outlive the check.
    // Callers with a period keep its text in a local string declared before the check.
    const RecordFile& file_;
    RecordNumber record_;
    Caller caller_;
    std::string_view period_;
};

}  // namespace

// A subtotal of 250 admits 0 to 250, and one of -80 admits only 0. A subtotal of 0 admits every
// amount from 0 up to the general limit, since there are no goods yet to measure it by.
FigureLimits discount_amount_limits(double subtotal) {
    if (subtotal == 0) return {0, amount_limits.highest};
    return {0, subtotal > 0 ? subtotal : 0};
}

// Takes its bound from `discount_amount_limits`, so that message and test agree. When that bound
// is the general limit, as for a subtotal of 0, there is no useful maximum to name and only the
// lower bound is told.
std::string discount_amount_refusal(double subtotal) {
    const double highest = discount_amount_limits(subtotal).highest;
    if (highest == amount_limits.highest) return "Discount amount may not be below 0.";
    return "Discount amount must be 0 to the subtotal, " + trim(picture("#########.##", highest)) + ".";
}

void check_figures(const IVTOP& ivtop, const Numbered<DocumentHeader>& document, Caller caller) {
    const auto& [record, header] = document;
    const FigureCheck check(ivtop, record, caller);
    check("discount percent", header.discount_percent, percent_limits);
    // Only the general range is tested here, which lets negative amounts through;
    // `check_discount_amount` holds the amount to the subtotal.
    check("discount amount", header.discount_amount, amount_limits);
    check("deposit or restocking charge", header.deposit_or_restocking, amount_limits);
    check("first-tax rate", header.tax1_rate, percent_limits);
    check("second-tax rate", header.tax2_rate, percent_limits);
    check("first tax of the lines", header.lines_tax1_gross, lines_tax_limits);
    check("second tax of the lines", header.lines_tax2_gross, lines_tax_limits);
    check("second tax included in the lines", header.lines_tax2_included, lines_tax_limits);
    for (const ChargeLine& charge : header.charge_lines) {
        // Whatever an unused charge line holds does not stop the document.
        if (!charge.is_used()) continue;
        check("charge amount", charge.charge_amount, amount_limits);
        check("first tax of a charge", charge.charge_tax1_percent, percent_limits);
        check("second tax of a charge", charge.charge_tax2_percent, percent_limits);
    }
}

// On a subtotal of 250, an amount of 300 "is beyond what its lines come to" and one of -5 "is
// below 0".
void check_discount_amount(const IVTOP& ivtop, const Numbered<DocumentHeader>& document, double subtotal,
                           Caller caller) {
    const FigureCheck check(ivtop, document.record, caller);
    const Stored<double>& amount = document.fields.discount_amount;
    // One below 0 would add to the goods, and is not beyond them.
    const bool below_0 = amount.is_number() && amount.value() < 0;
    check("discount amount", amount, discount_amount_limits(subtotal),
          below_0 ? "is below 0" : "is beyond what its lines come to");
}

void check_figures(const IVBODY& ivbody, const Numbered<DocumentLine>& numbered, Caller caller) {
    const auto& [record, line] = numbered;
    const FigureCheck check(ivbody, record, caller);
    // The check itself is the visitor: field, stored figure and limits fit its call, and the
    // reason keeps its default.
    each_entered_figure(line, check);
    check("extension", line.extension, amount_limits);
}

// Costs are held to the price range, but `running_total_limits` spans all finite doubles, so a
// quantity passes once it is a finite number.
void check_figures(const INVENTOR& inventor, const Numbered<Item>& numbered, Caller caller) {
    const auto& [record, item] = numbered;
    const FigureCheck check(inventor, record, caller);
    check("cost of the older cost layer", item.layer_a_cost, price_limits);
    check("cost of the newer cost layer", item.layer_b_cost, price_limits);
    check("quantity of the older cost layer", item.layer_a_qty, running_total_limits);
    check("quantity of the newer cost layer", item.layer_b_qty, running_total_limits);
    check("committed quantity", item.committed_qty, running_total_limits);
    check("back-ordered quantity", item.backordered_qty, running_total_limits);
}

void check_figures(const ARCUSTS& arcusts, const Numbered<Customer>& numbered, Caller caller) {
    const auto& [record, customer] = numbered;
    FigureCheck(arcusts, record, caller)("balance", customer.balance, running_total_limits);
}

// Element 0 is named "the prior year" and element 3 "month 3". Sales and cost of that one element
// are tested, so damage in another period does not stop the caller.
void check_figures(const ARSALE& arsale, const Numbered<CustomerSales>& numbered, int element,
                   Caller caller) {
    const auto& [record, sales] = numbered;
    // A figure's whole name is put together only when it is damaged: posting reads many of these.
    const std::string period = element == 0 ? "the prior year" : "month " + std::to_string(element);
    const FigureCheck check(arsale, record, caller, period);
    const auto& [sales_amount, cost_amount] = sales.period_totals.at(element);
    check("sales", sales_amount, running_total_limits);
    check("cost", cost_amount, running_total_limits);
}

// Months count from 1 here, and there is no element for the prior year.
void check_figures(const INSALE& insale, const Numbered<ItemSales>& numbered, int month, Caller caller) {
    const auto& [record, sales] = numbered;
    const std::string period = "month " + std::to_string(month);
    const FigureCheck check(insale, record, caller, period);
    check("quantity", sales.quantity_month(month), running_total_limits);
    check("sales", sales.sales_month(month), running_total_limits);
    check("cost", sales.cost_month(month), running_total_limits);
}

}  // namespace torvanek

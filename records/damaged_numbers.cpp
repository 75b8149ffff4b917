/*
 * Makes sure that chosen figures of customers, items, documents and document lines are numbers,
 * without judging their size. Each function binds its file, record and caller into a `NumberCheck`
 * and then passes it one named field after another. The first figure that fails raises the error
 * through `number_in`, so the order of the calls decides which damage is reported.
 */
#include "records/damaged_numbers.h"

#include "records/figure_limits.h"

namespace torvanek {
namespace {

/// Checks the figures of one record.
class NumberCheck {
public:
    NumberCheck(const RecordFile& file, RecordNumber record, Caller caller)
        : file_(file), record_(record), caller_(caller) {}

    // A template because the figures are stored in different number types. The value that
    // `number_in` returns is dropped: only its error matters here.
    template <class Value>
    void operator()(std::string_view field, const Stored<Value>& stored) const {
        number_in(file_, record_, field, stored, caller_);
    }

private:
    // Held by reference, so the file must outlive the check.
    const RecordFile& file_;
    RecordNumber record_;
    Caller caller_;
};

}  // namespace

void check_numbers(const ARCUSTS& arcusts, const Numbered<Customer>& numbered, Caller caller) {
    const auto& [record, customer] = numbered;
    const NumberCheck check(arcusts, record, caller);
    check("credit limit", customer.credit_limit);
    check("second-tax rate", customer.tax2_rate);
}

void check_commitments(const INVENTOR& inventor, const Numbered<Item>& numbered, Caller caller) {
    const auto& [record, item] = numbered;
    const NumberCheck check(inventor, record, caller);
    check("committed quantity", item.committed_qty);
    check("back-ordered quantity", item.backordered_qty);
}

// The committed and back-ordered quantities are tested first, by the function that also serves
// callers who need only those two.
void check_numbers(const INVENTOR& inventor, const Numbered<Item>& numbered, Caller caller) {
    check_commitments(inventor, numbered, caller);
    const auto& [record, item] = numbered;
    const NumberCheck check(inventor, record, caller);
    check("list price", item.list_price);
    // The message does not tell which level is damaged: it reads "the price of a level of record
    // 12 is not a number" for each of them.
    for (const PriceLevel& level : item.levels) {
        check("price of a level", level.price);
        check("break quantity of a level", level.break_qty);
    }
    check("minimum quantity", item.minimum_qty);
    check("cost of the older cost layer", item.layer_a_cost);
    check("quantity on order", item.on_order_qty);
    check("quantity of the older cost layer", item.layer_a_qty);
    check("cost of the newer cost layer", item.layer_b_cost);
    check("quantity of the newer cost layer", item.layer_b_qty);
    check("pricing unit", item.price_multiplier);
    check("federal tax", item.federal_tax_amount);
    check("conversion factor", item.conversion_factor);
}

void check_numbers(const IVTOP& ivtop, const Numbered<DocumentHeader>& numbered, Caller caller) {
    const auto& [record, header] = numbered;
    const NumberCheck check(ivtop, record, caller);
    check("first-tax rate", header.tax1_rate);
    check("second-tax rate", header.tax2_rate);
}

void check_discount_numbers(const IVTOP& ivtop, const Numbered<DocumentHeader>& numbered, Caller caller) {
    const auto& [record, header] = numbered;
    const NumberCheck check(ivtop, record, caller);
    check("discount percent", header.discount_percent);
    check("discount amount", header.discount_amount);
}

// The visitor ignores the limits that it is handed, so a shipped quantity of 5,000,000 passes here
// although it is beyond `line_quantity_limits`. It is generic because the figures of a line differ
// in their stored type. The extension is not among the figures visited.
void check_numbers(const IVBODY& ivbody, const Numbered<DocumentLine>& numbered, Caller caller) {
    const auto& [record, line] = numbered;
    const NumberCheck check(ivbody, record, caller);
    each_entered_figure(
        line, [&](std::string_view field, const auto& stored, FigureLimits) { check(field, stored); });
}

}  // namespace torvanek

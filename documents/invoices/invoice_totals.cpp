/*
 * Works out the text below the details: the block of totals and notes, and the contents of the
 * placed summary fields. `TotalsBlock` takes the amounts once, and its steps append to one list,
 * so their order in `lines()` is the order on paper. A step may leave out a figure that has a
 * summary position, because `summary_field` supplies it there. Nothing is printed here; the lines
 * go back to the caller as columns and texts.
 */
#include "documents/invoices/invoice_totals.h"

#include <cmath>

#include "documents/invoices/invoice_amounts.h"
#include "documents/invoices/terms_discount.h"
#include "library/common/rounding.h"
#include "platform/number_text.h"

namespace torvanek::documents {
namespace {

// Ten places wide, the same as the dashes of `rule()`.
std::string amount_text(double amount) {
    return picture("#######.##", amount);
}

/// "Cr" stands left of the column, so that the digits line up with the other amounts.
ColumnText credit_at(int column, double amount, const Invoice& invoice) {
    const std::string mark = invoice.worded("Cr", "CR");
    // At column 60 the mark starts at 58, and the ten places of the amount still begin at 60.
    return {column - length_of(mark), mark + amount_text(amount)};
}

// Keeps references to the invoice, layout and sums, so it must not outlive them. `totals_block`
// uses it as a temporary within one expression.
class TotalsBlock {
public:
    TotalsBlock(const Invoice& invoice, const InvoiceLayout& layout, const DetailSums& sums)
        : invoice_(invoice),
          header_(invoice.header),
          layout_(layout),
          sums_(sums),
          amounts_(amounts_of(invoice)) {}

    // Appends to `lines_` and returns a copy, so a second call on the same object would give the
    // block twice.
    std::vector<FormLine> lines() {
        // Without a column for amounts the figures are left out, but the messages and notes still
        // follow.
        if (amount_column() > 0) {
            subtotal();
            discount();
            restocking();
            charges();
            second_tax();
            first_tax();
            deposit();
            total();
        }
        general_messages();
        duty_note();
        discount_given();
        early_payment_offer();
        foreign_funds();
        return lines_;
    }

private:
    void subtotal() {
        // The rule closes the detail amounts, so it is left out together with the subtotal.
        if (amounts_.subtotal == 0 || subtotal_in_summary()) return;
        rule();
        figure(invoice_.worded("Subtotal", "SOUS-TOTAL"), amounts_.subtotal);
    }

    void discount() {
        if (amounts_.discount <= 0) return;
        deduction(discount_label(), amounts_.discount,
                  invoice_.worded("Discount Subtotal", "SOUS-TOTAL ESCOMPTE"), amounts_.after_discount());
    }

    std::string discount_label() const {
        // The percentage goes before the fixed amount: with 5 percent and 20.00 both stored, the
        // label names the 5 percent. With neither, the figure is printed without a label.
        if (const float percent = FNROUNDCVS(header_.discount_percent, 2); percent != 0)
            return picture(invoice_.worded("Less discount ###.##%", "MOINS ESCOMPTE ###.##%"), percent);
        if (const double amount = FNROUNDCVD(header_.discount_amount, 2); amount != 0)
            return picture(invoice_.worded("Less discount $######.##", "MOINS ESCOMPTE $######.##"), amount);
        return "";
    }

    // The subtotal shown here is `discounted`, the same figure that `summary_amount` gives for the
    // summary subtotal.
    void restocking() {
        if (amounts_.restocking <= 0) return;
        deduction(invoice_.worded("Less restocking charge", "MOINS FRAIS DE REMISE EN STOCK"),
                  amounts_.restocking, invoice_.worded("Restocking Subtotal", "SOUS-TOTAL REMISE EN STOCK"),
                  amounts_.discounted);
    }

    void charges() {
        for (const auto& [description, amount] : amounts_.charges) {
            blank();
            figure(description, FNROUND(amount, 2));
        }
    }

    void second_tax() {
        // A place for `tax2_amount` alone moves the tax out of the block altogether. With a place
        // for `tax2_taxable` the block keeps a line for it.
        const bool beside_taxable = layout_.summary[SummaryField::tax2_taxable].placed();
        if (amounts_.tax2 == 0 || (layout_.summary[SummaryField::tax2_amount].placed() && !beside_taxable))
            return;
        blank();
        // A tax that the prices include is in the amounts above it already, and stands beside the column.
        if (header_.prices_include_tax2())
            return note(picture(invoice_.worded("Included $####.## ", "INCLUDED $####.## "), amounts_.tax2) +
                        tax2_name());
        if (!has_gst()) return figure("City Sales Tax ", amounts_.tax2);
        // Beside a placed `tax2_taxable` the name stands alone, because `summary_field` prints the
        // amount in that place.
        beside_taxable ? note(tax2_name()) : figure(tax2_name(), amounts_.tax2);
    }

    std::string tax2_name() const {
        if (!has_gst()) return "City Sales Tax";
        const std::string& number = invoice_.gst_registration_number;
        // With the number 123 the English text is "GST #123"; without a number it is just "GST".
        return invoice_.worded("GST", "TPS") + (number.empty() ? "" : " #" + number);
    }

    void first_tax() {
        if (amounts_.tax1 == 0 || layout_.summary[SummaryField::tax1_amount].placed()) return;
        blank();
        figure(has_gst() ? invoice_.worded("Provincial Sales Tax", "TAXE DE VENTE PROVINCIALE")
                         : "State Sales Tax",
               amounts_.tax1);
    }

    void deposit() {
        // Credit note mode leaves the deposit out, even when there is one.
        if (amounts_.deposit <= 0 || invoice_.credit_note_mode) return;
        blank();
        lines_.push_back({{layout_.description_column(), invoice_.worded("Less down payment", "MOINS DEPOT")},
                          {amount_column(), picture("-######.##", amounts_.deposit)}});
        blank();
    }

    void total() {
        // A paid document gets its line here even if the total has a place of its own, since the
        // cheque number is printed only here. Otherwise a placed total or a balance of 0 leaves
        // the line out.
        if (!invoice_.paid() && (layout_.total.placed() || amounts_.balance() == 0)) return;
        FormLine line;
        if (const int column = total_label_column(); column > 0)
            line.push_back({column, invoice_.french ? upper_case(total_label()) : total_label()});
        // The sign is dropped in both cases: a credit note carries the "Cr" mark instead, and
        // otherwise the label tells a balance due from a credit due.
        line.push_back(invoice_.prints_as_credit_note()
                           ? credit_at(amount_column(), std::abs(amounts_.total), invoice_)
                           : ColumnText{amount_column(), amount_text(std::abs(amounts_.balance()))});
        rule();
        blank();
        lines_.push_back(line);
        rule();
    }

    std::string total_label() const {
        if (invoice_.paid())
            return invoice_.worded("Paid in full ck# ", "PAYE CK# ") + header_.cheque_number.str();
        // With a deposit of 100 and no restocking charge, a total of 250 gives "Balance due" and
        // one of 80 gives "Credit due".
        const double deducted = amounts_.deposit + amounts_.restocking;
        if (deducted <= 0 || amounts_.total == deducted) return "Total";
        return amounts_.total > deducted ? "Balance due" : "Credit due";
    }

    /// The long label of a paid document has no room in the columns next to the amount.
    int total_label_column() const {
        const auto& columns = layout_.detail_columns;
        // The description column is preferred, then the product code; both are wide enough for the
        // label of a paid document.
        for (const int field : {InvoiceColumn::description, InvoiceColumn::product_code}) {
            if (columns[field] > 0) return columns[field];
        }
        for (const int field :
             {InvoiceColumn::selling_price, InvoiceColumn::unit_of_measure, InvoiceColumn::discount}) {
            if (columns[field] > 0 && !invoice_.paid()) return columns[field];
        }
        // 0 tells `total()` to print the amount without a label.
        return 0;
    }

    void general_messages() {
        const auto& messages = layout_.general_messages;
        // Tested before the blank line, so that two empty messages leave no gap in the block.
        if (messages[0].blank() && messages[1].blank()) return;
        blank();
        for (const auto& message : messages) {
            if (!message.blank()) note(message.trimmed());
        }
    }

    /// The mark fills the last two places of the field, so "GROUND" is not one.
    void duty_note() {
        // The text is compared at its full field width, so blanks after a shorter entry count as
        // its ending.
        if (!invoice_.firm.duty_note || !header_.ship_via.view().ends_with("ND")) return;
        blank();
        note("FED DUTY NOT INCLD");
    }

    void discount_given() {
        // The sum comes from the detail lines, not from the discount on the whole document, and a
        // sum of 0 or less prints nothing.
        if (!invoice_.firm.prints_discount_given || sums_.discount_given <= 0) return;
        blank();
        note(picture("Total discount given is $#####.##", sums_.discount_given));
        note("=================================");
    }

    void early_payment_offer() {
        // An offer needs terms and an amount still to be paid, so paid documents, credit notes and
        // balances of 0 or less get none.
        if (!invoice_.terms || invoice_.prints_as_credit_note() || invoice_.paid() || amounts_.balance() <= 0)
            return;
        // Terms may yield no discount for this invoice date; then no line is added, not even a
        // blank one.
        if (const auto offer = terms_discount(*invoice_.terms, header_.invoice_date))
            set_apart(terms_discount_text(*offer, early_payment(invoice_, offer->percent), invoice_.french));
    }

    void foreign_funds() {
        // Printed for currency "U" unless the country code is "U" as well, where the currency
        // needs no mention.
        if (header_.currency == "U" && invoice_.country_code != "U")
            set_apart(invoice_.worded("U.S. FUNDS", "DEVISE AMERICAINE"));
    }

    // Without an extension column the amounts move to the unit of measure column. If that is 0
    // too, `lines()` leaves the figures out.
    int amount_column() const {
        const int extension = layout_.extension_column();
        return extension > 0 ? extension : layout_.detail_columns[InvoiceColumn::unit_of_measure];
    }
    // Shared by `subtotal()` and `deduction()`, so a subtotal in the summary takes the running
    // subtotals out of the block as well.
    bool subtotal_in_summary() const { return layout_.summary[SummaryField::subtotal].line > 0; }
    bool has_gst() const { return invoice_.country_code == "B" || invoice_.country_code == "C"; }

    void blank() { lines_.emplace_back(); }
    void rule() { lines_.push_back({{amount_column(), "----------"}}); }
    void note(const std::string& text) { lines_.push_back({{layout_.description_column(), text}}); }

    void figure(const std::string& label, double amount) {
        lines_.push_back({{layout_.description_column(), label}, {amount_column(), amount_text(amount)}});
    }

    void set_apart(const std::string& text) {
        blank();
        note(text);
        blank();
    }

    /// What is left after it follows the amount taken off.
    void deduction(const std::string& label, double amount, const std::string& subtotal_label,
                   double subtotal) {
        blank();
        figure(label, amount);
        // The amount taken off is printed in either case; just the subtotal after it gives way to
        // the summary field.
        if (subtotal_in_summary()) return;
        blank();
        figure(subtotal_label, subtotal);
    }

    const Invoice& invoice_;
    const DocumentHeader& header_;
    const InvoiceLayout& layout_;
    const DetailSums& sums_;
    const InvoiceAmounts amounts_;
    std::vector<FormLine> lines_;
};

FormLine placed_total(const Invoice& invoice, const InvoiceLayout& layout, const DetailSums& sums) {
    constexpr int list_total_offset = 20;
    const InvoiceAmounts amounts = amounts_of(invoice);
    const int column = layout.total.column;
    // Starts with an empty text in the column, so an unpaid document with a total of 0 shows no
    // figure instead of 0.00.
    FormLine line = {{column, ""}};
    if (invoice.paid()) {
        // The paid mark prefers the extension column to the place of the total.
        const int extension = layout.extension_column();
        line.push_back({extension > 0 ? extension : column, invoice.worded("Pd in full", "PAYE")});
    } else if (amounts.total != 0 && invoice.prints_as_credit_note()) {
        line.push_back(credit_at(column, amounts.total, invoice));
    } else if (amounts.total != 0) {
        // With the total at column 70 the list total starts at 50 and ends at 59, clear of the
        // total.
        if (invoice.firm.list_prices_on_request)
            line.push_back({column - list_total_offset, amount_text(sums.list_total)});
        // The figure is the balance, although the test above asks whether the total is 0.
        line.push_back({column, amount_text(amounts.balance())});
    }
    return line;
}

// Both tax 2 fields get the tax itself, and a field not named here gets tax 1. The total does not
// come this way, because `summary_field` handles it first.
double summary_amount(const InvoiceAmounts& amounts, int field) {
    if (field == SummaryField::subtotal) return amounts.discounted;
    return field == SummaryField::tax2_taxable || field == SummaryField::tax2_amount ? amounts.tax2
                                                                                     : amounts.tax1;
}

}  // namespace

std::vector<FormLine> totals_block(const Invoice& invoice, const InvoiceLayout& layout,
                                   const DetailSums& sums) {
    return TotalsBlock(invoice, layout, sums).lines();
}

FormLine summary_field(const Invoice& invoice, const InvoiceLayout& layout, const DetailSums& sums,
                       const SummaryItem& item) {
    if (item.field == SummaryItem::total) return placed_total(invoice, layout, sums);
    FormLine line;
    // The comment shares the line of the subtotal but stands in the description column.
    if (item.field == SummaryField::subtotal && invoice.firm.comment_in_summary)
        line.push_back({layout.description_column(), invoice.header.comment.str()});
    const double amount = summary_amount(amounts_of(invoice), item.field);
    // An amount of 0 leaves the place empty instead of printing 0.00.
    line.push_back({item.column, amount != 0 ? amount_text(amount) : ""});
    return line;
}

}  // namespace torvanek::documents

/*
 * Prints one packing slip or order confirmation on the sheet kept by the base class. The lines are
 * gathered and the totals worked out before the page starts; then come the details, the down
 * payment, the totals, the messages and last the total at its fixed place. The heading and the
 * continuation note are overrides of the base class's page steps. The amounts come from
 * packing_totals, and the code here decides only which of them appear and where.
 */
#include <algorithm>

#include "documents/forms/line_figures.h"
#include "documents/slips/packing_totals.h"
#include "documents/slips/slip.h"
#include "library/common/rounding.h"
#include "library/firm.h"
#include "library/lookup/division_lists.h"
#include "platform/number_text.h"
#include "records/ledger/account.h"
#include "records/orders/tax_on_tax.h"

namespace torvanek::documents {
namespace {

constexpr int quantity_width = 6;
constexpr int extension_width = 10;
constexpr std::string_view amount_picture = "#######.##";

/// This form has other figures in two of the pick slip's columns.
constexpr int backordered_field = SlipColumn::bin_location;
constexpr int discount_field = SlipColumn::packed;

// An unknown division gives an empty name, and the heading still prints its line.
std::string division_name(const SHAREDBLOCK& shared, const DocumentHeader& order) {
    const DivisionRecord* division = find_division(shared, order.division);
    return division == nullptr ? "" : division->division_name.trimmed();
}

/// An open order's charges bear tax on tax as single posting's do (`TaxOnTaxReach`).
bool has_tax_on_tax(const SHAREDBLOCK& shared, const DocumentHeader& order) {
    // The profit centre takes part in this search, unlike the one for the name. An unknown
    // division counts as charging no tax on tax, and the country code still goes into the
    // decision.
    const DivisionRecord* division = find_division(shared, order.division, order.profit_center);
    return first_tax_on_second(division != nullptr && division->charges_tax_on_tax(), shared.country_code,
                               TaxOnTaxReach::all_but_us);
}

class PackingSlip final : Slip {
public:
    PackingSlip(const SlipJob& slip_job, const DocumentHeader& header) : Slip(slip_job, header) {}

    void print() {
        const DocumentLines lines = sorted_lines();
        const PackingTotals totals =
            packing_totals(order, lines, has_tax_on_tax(shared_, order), firm_of(shared_));
        start_page();
        for (const auto& [record, line] : lines) print_detail(line, detail_texts(line), usual_rule_width);
        print_down_payment();
        // Without an extension column there is nowhere to set the amounts, so the whole block is
        // left out. The placed total below does not depend on that column.
        if (extension_column_ > 0) print_totals(totals);
        if (!layout.general_messages[0].blank() || !layout.general_messages[1].blank()) print_blank_line();
        print_general_messages();
        // This follows the messages because it feeds the sheet down to the line set for the total.
        print_placed_total(totals.total);
        sheet.eject();
    }

private:
    void print_continuation() override {
        // The note goes on the line where the last page has its total, so it needs that line as
        // well as the extension column.
        if (layout.total.line <= 0 || extension_column_ <= 0) return;
        sheet.feed_to(layout.total.line);
        // Four blanks and six characters fill the ten of the extension width, which sets the word
        // flush right.
        sheet.line(extension_column_, "    Cont'd");
    }

    void print_heading() override {
        constexpr std::string_view title = "C O N F I R M A T I O N";
        if (confirmation_) sheet.print(centred(length_of(title)), title);
        end_title_line();
        const std::string division = division_name(shared_, order);
        sheet.line(centred(length_of(division)), division);

        HeadingTexts texts = heading_texts();
        auto& heading = texts.heading;
        // A cash order shows its stored code, and other orders show what bill_to() returns.
        heading[HeadingField::sold_to_code] =
            (order.is_cash() ? order.bill_to_code : order.bill_to()).trimmed();
        heading[HeadingField::telephone_number] = trim_right(heading[HeadingField::telephone_number]);
        print_heading_items(texts);

        // The feed comes before the test, so a firm without column headings also has its sheet
        // brought to the detail start line.
        sheet.feed_to(layout.detail_start_line);
        if (!firm_of(shared_).packing_slip_headings) return;
        ColumnHeadings headings = usual_column_headings();
        if (confirmation_) headings[discount_field].text = " DISC ";
        headings[SlipColumn::extension] = {" EXTENSION", extension_width};
        print_column_headings(headings);
    }

    DocumentLines sorted_lines() const {
        DocumentLines lines = live_lines(job.ivbody, order);
        // Lines with the same item code are ordered by record number, which makes the result the
        // same on each printing. Without this request the lines keep the order in which live_lines
        // returns them.
        if (job.request.line_order == LineOrder::by_product_code)
            std::ranges::sort(lines, {},
                              [](const auto& line) { return std::pair(line.fields.item_code, line.record); });
        return lines;
    }

    DetailTexts detail_texts(const DocumentLine& line) const {
        DetailTexts texts = usual_detail_texts(line, quantity_width, extension_width);
        // Both columns keep their usual text unless there is something to replace it: a job
        // backorder flag for the first, a discount above 0 for the second.
        if (order.job_backorder_flag == "Y")
            texts[backordered_field] = quantity_text(backordered_quantity(line), quantity_width);
        if (const float percent = partial_discount(line); percent > 0)
            texts[discount_field] = picture("###.##", percent);
        return texts;
    }

    void print_totals(const PackingTotals& totals) {
        // The rule stays with the last detail line, even on a full page.
        sheet.line(extension_column_, repeated('-', extension_width));
        // Figures of 0 are left out, so a slip without discount, charges or taxes shows only the
        // subtotal, the rule and the total.
        if (totals.subtotal != 0) print_amount("Subtotal", totals.subtotal);
        if (totals.discount > 0) {
            print_spaced(discount_label(), totals.discount);
            print_spaced("Discounted Subtotal", totals.discounted);
        }
        for (const SlipCharge& charge : totals.charges) print_spaced(charge_label(charge), charge.amount);
        if (totals.tax2 != 0) print_tax2(totals.tax2);
        if (totals.tax1 != 0)
            print_spaced(shared_.country_code == "C" ? "Provincial Sales Tax" : "State Sales Tax",
                         totals.tax1);
        print_rule('-');
        if (totals.total > 0 && layout.total.line + layout.total.column == 0) {
            print_spaced("Total", totals.total);
            print_rule('=');
        }
    }

    std::string discount_label() const {
        // The percent is rounded before the test, so 0.004 counts as none and the label names the
        // amount.
        if (FNROUNDCVS(order.discount_percent, 2) != 0)
            return picture("Less discount ###.##%", order.discount_percent);
        return picture("Less discount $######.##", order.discount_amount);
    }

    std::string charge_label(const SlipCharge& charge) const {
        // A posted charge already carries its description, while an open one carries an account
        // number to look up. If the account is gone, the label says so and the amount is still
        // printed, since the total counts it.
        if (order.is_posted()) return charge.name;
        const auto account = find_account(GLINDEX(job.station), GLACCTS(job.station), charge.name);
        return account ? account->fields.description.trimmed()
                       : "Account '" + charge.name + "' no longer on file";
    }

    /// A tax that the prices include is in the amounts above it already, and stands beside the column, as on
    /// the invoice.
    void print_tax2(double tax) {
        const bool gst = shared_.country_code == "C" || shared_.country_code == "B";
        // The number comes from the header of the customer file, not from a customer's record.
        // When it is blank the label is plain GST.
        const Text<10> registration = job.customers.arcusts.header().gst_registration_number;
        const std::string name = !gst                   ? "City Sales Tax"
                                 : registration.blank() ? "GST"
                                                        : "GST #" + registration.trimmed();
        if (!order.prices_include_tax2()) return print_spaced(gst ? name : "City Sales Tax ", tax);
        print_blank_line();
        print_remark(picture("Included $#####.## ", tax) + name);
    }

    void print_placed_total(double total) {
        sheet.feed_to(layout.total.line);
        if (!layout.total.placed()) return;
        const std::string amount = total > 0 ? picture(amount_picture, total) : "";
        // A paid order shows the words whatever its total, and an unpaid total of 0 or less prints
        // as empty text.
        sheet.line(layout.total.column, order.paid_flag == "Y" ? "Pd in full" : amount);
    }

    void print_amount(std::string_view label, double amount) {
        // Room is made before the label, because the label and its amount share one line that must
        // not be split by a page change.
        make_room();
        sheet.print(description_column(), label);
        sheet.line(extension_column_, picture(amount_picture, amount));
    }

    void print_spaced(std::string_view label, double amount) {
        print_blank_line();
        print_amount(label, amount);
    }

    void print_rule(char stroke) {
        make_room();
        sheet.line(extension_column_, repeated(stroke, extension_width));
    }

    // These are set from the job and the layout of the base class, which is constructed before
    // them.
    const SHAREDBLOCK& shared_ = job.station.shared;
    bool confirmation_ = job.request.kind == SlipKind::confirmation;
    int extension_column_ = layout.detail_columns[SlipColumn::extension];
};

}  // namespace

void print_packing_slip(const SlipJob& job, const DocumentHeader& order) {
    PackingSlip(job, order).print();
}

}  // namespace torvanek::documents

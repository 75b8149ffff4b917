/*
 * Prints the pick slip of one order, or a work order where the firm uses them. `print` opens a
 * page, takes the lines from `pick_lines`, prints them, then adds the remarks and the foot.
 * `pick_lines` settles the filter and the order beforehand, so the printing loop only has to watch
 * for a change of product line. Page breaks come from the base class, which calls back
 * `print_heading` whenever a page begins. The product line and the total that `print_details`
 * gathers are read again by `print_foot`, so the foot has to come last.
 */
#include <algorithm>

#include "documents/slips/slip.h"
#include "library/firm.h"
#include "platform/number_text.h"
#include "records/items/product_line.h"
#include "records/wildcards.h"

namespace torvanek::documents {
namespace {

constexpr int quantity_width = 7;
constexpr int extension_width = 12;
// The titles and the row of dashes below them.
constexpr int column_heading_lines = 2;
/// The foot begins this far above the end of the form.
constexpr int foot_lines = 13;
constexpr int product_line_column = 44;

struct PickLine {
    DocumentLine line;
    Text<3> product_line;
    Text<8> bin_location;
};

/// The lines to pick, in print order. A comment goes with the product line of the line before it.
std::vector<PickLine> pick_lines(const SlipJob& job, const DocumentHeader& order) {
    std::vector<PickLine> lines;
    for (const auto& [record, line] : live_lines(job.ivbody, order)) {
        PickLine pick{line};
        // Taken over before the filter and the sort, so that a comment stays with its item through
        // both. A comment that comes first has a blank product line.
        if (line.is_comment() && !lines.empty()) pick.product_line = lines.back().product_line;
        const auto item =
            line.is_stock() ? find_item_at(job.items, line.item_code, line.location) : std::nullopt;
        // A stock line whose item is not found keeps a blank product line and bin, like a
        // non-stock line.
        if (item) pick = {line, item->fields.product_line, item->fields.bin_location};
        lines.push_back(pick);
    }

    const SlipRequest& request = job.request;
    if (request.line_order == LineOrder::by_product_line) {
        std::erase_if(lines, [&](const PickLine& pick) {
            return !wildcards_in_match(request.product_lines, pick.product_line);
        });
        // Stable, so that the lines of one product line keep their order: an item of line B, its
        // comment and an item of line A come out as A, B, comment.
        std::ranges::stable_sort(lines, {}, &PickLine::product_line);
    } else if (request.line_order == LineOrder::by_product_code) {
        std::ranges::stable_sort(lines, {}, [](const PickLine& pick) { return pick.line.item_code; });
    }
    return lines;
}

class PickSlip final : Slip {
public:
    PickSlip(const SlipJob& slip_job, const DocumentHeader& header) : Slip(slip_job, header) {}

    void print() {
        start_page();
        print_details();
        print_down_payment();
        print_blank_line();
        print_general_messages();
        sheet.feed_to(layout.form_physical_lines - foot_lines + 1);
        if (!work_order_) print_foot();
        sheet.eject();
    }

private:
    void print_heading() override {
        // Both titles begin at the same column.
        constexpr std::string_view title = "P I C K   S L I P";
        sheet.print(centred(length_of(title)), work_order_ ? "W O R K   O R D E R" : title);
        end_title_line();
        for (const auto& header_line : layout.header_lines) {
            const std::string text = header_line.trimmed();
            if (!text.empty()) sheet.line(centred(length_of(text)), text);
        }
        print_heading_items(captioned_texts());

        ColumnHeadings headings = usual_column_headings();
        if (work_order_) {
            headings[SlipColumn::bin_location].text = "  DATE  ";
            headings[SlipColumn::unit_of_measure] = {"COMMENTS", 7};
        }
        sheet.feed_to(layout.detail_start_line - column_heading_lines);
        print_column_headings(headings);
    }

    HeadingTexts captioned_texts() const {
        const bool canadian = job.station.shared.country_code == "C";
        HeadingTexts texts = heading_texts();
        auto& [heading, info] = texts;
        // The code is exchanged before its caption is put in front; the other way round, the
        // caption would be lost.
        if (order.is_cash()) heading[HeadingField::sold_to_code] = order.bill_to_code.trimmed();

        heading[HeadingField::sold_to_code].insert(0, "Sold to: ");
        heading[HeadingField::telephone_number].insert(0, "Phone Number: ");
        heading[HeadingField::invoice_date].insert(0, "Invoice Date: ");
        info[OrderInfoField::po_number].insert(0, "P.O. No.    : ");
        info[OrderInfoField::po_date].insert(0, "P.O. Date   : ");
        info[OrderInfoField::order_number].insert(0, "Our Order   : ");
        info[OrderInfoField::order_date].insert(0, "Date Ordered: ");
        info[OrderInfoField::sales_rep].insert(0, "Salesrep: ");
        info[OrderInfoField::ship_date].insert(0, "Requested Date Shipped: ");
        info[OrderInfoField::ship_via].insert(0, "Ship Via: ");
        info[OrderInfoField::delivery].insert(0, "Delivery: ");
        info[OrderInfoField::cartons].insert(0, "# Cartons: ");
        info[OrderInfoField::tax2_status].insert(0, canadian ? "GST: " : "City Tax: ");
        info[OrderInfoField::tax1_number].insert(0, canadian ? "PST: " : "State Tax: ");
        info[OrderInfoField::terms].insert(0, "Terms: ");
        info[OrderInfoField::comment].insert(0, work_order_ ? "Reference: " : "Instruction: ");
        return texts;
    }

    void print_details() {
        const std::vector<PickLine> lines = pick_lines(job, order);
        // `print` has already opened the first page, so the first line must not look like a change
        // of product line.
        if (!lines.empty()) product_line_ = lines.front().product_line;
        for (const auto& [line, product_line, bin_location] : lines) {
            if (by_product_line_ && product_line != product_line_) start_page();
            product_line_ = product_line;
            // Adds up over the whole slip, across its pages. Lines that the product line filter
            // dropped are not in it.
            value_of_sales_ += line.extension;

            DetailTexts texts = usual_detail_texts(line, quantity_width, extension_width);
            texts[SlipColumn::bin_location] = bin_location.trimmed();
            print_detail(line, texts, job.line_width);
        }
    }

    void print_foot() {
        sheet.line();
        sheet.line();
        sheet.line("Shipper:             Date Shipped:         # of Cartons:          Weight:");
        sheet.line("Prepared by:                 Date:         Inspected by:            Date:");
        // The total's place in the layout serves only as a switch here. The amount goes on the
        // line below the captions, and the deposit follows it on that same line.
        if (layout.total.line + layout.total.column > 0)
            sheet.print(picture("Value of sales: $$##,###.## ", value_of_sales_));
        if (deposit() > 0) sheet.print(picture("(Deposit: $##,###.##)", deposit()));
        if (by_product_line_) {
            sheet.tab(product_line_column);
            sheet.print("Product line: " + name_of_product_line());
        }
        sheet.line();
    }

    std::string name_of_product_line() const {
        if (product_line_.blank()) return "Non stock items";
        return product_line_name(read_table(INPRLINE(job.station)), product_line_).value_or("Does not exist");
    }

    // These initialisers read `job`, which the base class has set by the time they run.
    bool work_order_ = firm_of(job.station.shared).work_orders;
    /// Each product line then has pages of its own.
    bool by_product_line_ = job.request.line_order == LineOrder::by_product_line;
    /// Of the line printed last.
    Text<3> product_line_;
    double value_of_sales_ = 0;
};

}  // namespace

void print_pick_slip(const SlipJob& job, const DocumentHeader& order) {
    // A new object for each order, so that the page number and the total start afresh.
    PickSlip(job, order).print();
}

}  // namespace torvanek::documents

/*
 * Prints the chosen documents as one run. `print_invoices` sets the pitch and hands `print_forms`
 * a callback, which prints one document through `InvoicePrinter`. For each document the detail
 * lines go to `InvoicePages` while their sums are collected; the totals block and the placed
 * summary fields follow, since they need the finished sums. The record files are set up once and
 * shared by the documents of the run.
 */
#include "documents/invoices/invoice_run.h"

#include "documents/forms/attribute_grid.h"
#include "documents/forms/print_run.h"
#include "documents/forms/standard_forms.h"
#include "documents/invoices/invoice_details.h"
#include "documents/invoices/invoice_pages.h"
#include "documents/invoices/invoice_totals.h"
#include "library/common/rounding.h"

namespace torvanek::documents {
namespace {

class InvoicePrinter {
public:
    InvoicePrinter(Station& station, const InvoiceLayout& layout)
        : station_(station), layout_(layout), ivbody_(station), items_(station), grids_(station) {}

    void print(const DocumentHeader& header) const {
        // `pages` keeps a reference to `invoice`, so `invoice` has to be declared first and live
        // until the form is finished.
        const Invoice invoice = invoice_of(station_, header);
        const DocumentLines lines = live_lines(ivbody_, header);
        station_.shared.body_record = 0;

        InvoicePages pages(station_, invoice, layout_);
        DetailSums sums;
        for (const auto& [record, line] : lines) {
            // Asked before a detail, not after it, so the last detail does not start a new page by
            // itself.
            pages.turn_when_full();
            header.is_job() ? print_job_line(pages, line) : print_line(pages, invoice, line, sums);
        }
        print_totals(pages, invoice, sums);
        pages.finish();
    }

private:
    Item item_of(const DocumentLine& line) const {
        // A non-stock line, or a code that is not on file, gives an empty item, and the line is
        // still printed.
        const auto item = line.is_stock() ? find_item(items_, line.item_code, line.location) : std::nullopt;
        return item ? item->fields : Item{};
    }

    // Job lines add nothing to the sums, and they have no grid or discount line.
    void print_job_line(InvoicePages& pages, const DocumentLine& line) const {
        pages.line(job_detail(layout_, line));
        pages.separate_details();
    }

    void print_line(InvoicePages& pages, const Invoice& invoice, const DocumentLine& line,
                    DetailSums& sums) const {
        const auto print_separated = [&](const FormLine& texts) {
            pages.line(texts);
            // A non-stock line is followed directly by the next one, without the separation.
            if (!line.is_non_stock()) pages.separate_details();
        };
        const InvoiceDetail detail = invoice_detail(invoice, layout_, line, item_of(line));
        print_separated(detail.line);
        // The grid stands between the detail and its discount line.
        print_grid(pages, grids_.of(line, grid_document(invoice.header, true)));
        if (detail.discount_line) print_separated(*detail.discount_line);
        // Rounded after each addition, so that fractions of a cent do not build up over a long
        // document: 10.10 and 20.20 are kept as 30.30.
        sums.list_total = FNROUND(sums.list_total + detail.sums.list_total, 2);
        sums.discount_given += detail.sums.discount_given;
    }

    void print_grid(InvoicePages& pages, const AttributeGrid& grid) const {
        for (const auto& [top, bottom] : invoice_grid_lines(grid)) {
            pages.line({{layout_.description_column(), top}});
            pages.line({{layout_.description_column(), bottom}});
            // Asked after the pair, so the top and bottom lines of a grid stay on the same form.
            pages.turn_when_at_summary();
        }
    }

    void print_totals(InvoicePages& pages, const Invoice& invoice, const DetailSums& sums) const {
        for (const FormLine& line : totals_block(invoice, layout_, sums)) {
            pages.line(line);
            pages.turn_when_at_summary();
        }
        for (const SummaryItem& item : layout_.summary_items) {
            if (item.placed()) pages.print_below(item.line, summary_field(invoice, layout_, sums, item));
        }
    }

    Station& station_;
    const InvoiceLayout& layout_;
    const IVBODY ivbody_;
    const ItemFiles items_;
    const AttributeGrids grids_;
};

}  // namespace

void print_invoices(Station& station, const InvoiceLayout& layout, const std::vector<RecordNumber>& records) {
    const InvoicePrinter printer(station, layout);
    // The narrow pitch is switched on after `begin_run` and taken back by the closing codes, so
    // that it does not carry over into later printing.
    const bool narrow = layout.characters_per_inch == narrow_pitch;
    begin_run(station);
    if (narrow) station.printer.control(station.shared.printer_12cpi);
    print_forms(station, {.form = Form::invoice,
                          .records = records,
                          .print = [&](const DocumentHeader& header) { printer.print(header); },
                          .closing_codes = narrow ? station.shared.printer_10cpi : ""});
}

}  // namespace torvanek::documents

/*
 * Adds a document to the customer's sales history and to the profit file. The history is a running
 * total: a record for each customer and year, reached through a link in the customer's record, is
 * read, raised and written back. The profit file instead gets a new record for each document. Both
 * take their amounts from the figures already calculated and give them the document's sign.
 */
#include "posting/passes/passes.h"
#include "posting/post_document.h"
#include "records/figure_limits.h"

namespace torvanek::posting {
namespace {

/// Adds the document to one element of the customer's record in the file of a fiscal year, making the record
/// when there is none.
void add_sales(const Posting& posting, const ARSALE& arsale, int year, int element) {
    const ARCUSTS& arcusts = posting.books.customers.arcusts;
    Customer customer = arcusts.read(posting.customer_record);
    // Years count from 1 and the links from 0, so year 3 uses link 2. This is a reference into
    // `customer`, so setting it below changes the record that is then written.
    Integer& link = customer.sales_history_year.at(year - 1);
    if (link < 1) {
        link = arsale.append({});
        arcusts.write(posting.customer_record, customer);
    }

    // The customer's year is the document's alone among the batch, so damage in it passes only this one over.
    CustomerSales sales = reading_document(posting.sale.header, arsale, [&] {
        const CustomerSales stored = arsale.read(link);
        // Only the element about to be raised is checked; damage in another month does not stop
        // the document.
        check_figures(arsale, {link, stored}, element);
        return stored;
    });
    // Set every time, which also names a record that was appended empty just above.
    sales.customer_code = customer.customer_code;
    sales.bill_to_code = customer.bill_to_code;
    const Figures& figures = posting.figures;
    auto& [sales_amount, cost_amount] = sales.period_totals.at(element);
    // The stored figure is brought to cents before the document is added to it.
    sales_amount = cents(sales_amount) +
                   posting.sale.with_sign(figures.sales_total + figures.distribution.sales_exchange);
    cost_amount = cents(cost_amount) + posting.sale.with_sign(figures.lines.cost_total());
    arsale.write(link, sales);
}

}  // namespace

void post_customer_sales(const Posting& posting) {
    constexpr int prior_year = 0;
    const Books& books = posting.books;
    posting.progress.begin(Pass::customer_sales);
    add_sales(posting, books.arsale, books.year(), books.month());
    // When next year's file is open, the document also counts there, in element 0, which holds the
    // prior year's total. That record hangs on the customer's next link.
    if (books.next_arsale) add_sales(posting, *books.next_arsale, books.year() + 1, prior_year);
}

void post_profit(const Posting& posting) {
    const Sale& sale = posting.sale;
    const Figures& figures = posting.figures;
    posting.progress.begin(Pass::profit);

    // A copy, as the tax booked through charges is added for the profit record only.
    Taxes taxes = figures.lines.taxes;
    taxes.add(figures.charges.booked_as_tax);
    // The exchange comes off the charges below: with charges of 50.00 and an exchange of 12.00 the
    // record gets 38.00, or 50.00 where the rule is off.
    const double exchange = sale.rules.converts_profit_figures ? figures.distribution.exchange_total : 0;
    posting.books.arprof.append({.customer_code = sale.header.customer_code,
                                 .bill_to_code = sale.header.bill_to(),
                                 .division = sale.header.division,
                                 .profit_center = sale.header.profit_center,
                                 .document_number = posting.number,
                                 .customer_name = posting.customer_name(),
                                 .document_date = sale.answers.date,
                                 .salesrep_code = sale.header.salesrep_code,
                                 .document_total = sale.with_sign(figures.document_total),
                                 .tax1_amount = sale.with_sign(taxes.tax1),
                                 .tax2_amount = sale.with_sign(taxes.tax2()),
                                 .cost_amount = sale.with_sign(figures.lines.cost_total()),
                                 .commission_amount = sale.with_sign(figures.lines.commission_total),
                                 .charges_amount = sale.with_sign(figures.charges.other_charges - exchange)});
}

}  // namespace torvanek::posting

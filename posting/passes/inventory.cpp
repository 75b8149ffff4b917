/*
 * Carries each line whose item is on file through the inventory records: a transaction chained to
 * the item and the customer, the stock movement, and the month's statistics. These steps change
 * one Item in memory, which is written once at the end of the line, while the customer is read
 * before the first line and written after the last. The chain ends are therefore not on file until
 * those writes are done.
 */
#include "posting/calculation/stock.h"
#include "posting/passes/passes.h"
#include "posting/post_document.h"
#include "records/figure_limits.h"

namespace torvanek::posting {
namespace {

InventoryTransaction transaction_of(const Posting& posting, const DocumentLine& line, const Item& item,
                                    float entry_number) {
    const Sale& sale = posting.sale;
    const DocumentHeader& header = sale.header;
    // The quantity is signed as stock moves: a sale of 3 is booked as -3 and a return of 3 as 3.
    // The links to later transactions are left unset, for link to fill in once there is a later
    // one.
    return {
        .item_code = item.item_code,
        .location = item.location,
        .transaction_type = sale.is_credit_note() ? StockMovement::sales_return : StockMovement::sale,
        .source_code = "IV",
        .customer_code = header.customer_code,
        .customer_name = sale.rules.movements_name_bill_to ? posting.customer_name() : header.ship_to_name,
        .transaction_date = sale.answers.date,
        .quantity = 0 - sale.with_sign(stock_quantity(line, FNROUND(line.shipped_qty, 4))),
        .unit_price = line.unit_price,
        .discount_percent = line.discount_percent,
        .unit_cost = line.unit_cost,
        .conversion_factor = line.conversion_factor,
        .second_factor = line.total_multiplier,
        .second_factor_rest = {line.spare_3.bytes},
        .description = line.description,
        .document_number = posting.number,
        .po_number = header.po_number,
        .gl_entry_number = entry_number,
        .salesrep_code = header.salesrep_code};
}

/// Makes `record` the end of a chain whose owner keeps both of its ends.
void link(const INBKET& inbket, RecordNumber record, Long InventoryTransaction::*next, Long& first,
          Long& last) {
    // An empty chain gets the record as both of its ends. In a chain from 12 to 40, a new record
    // 57 is written into record 40 as its next, and the last becomes 57.
    if (first < 1) {
        first = record;
    } else {
        // The record was only just appended, so the chain's last must lie below it. If the two
        // were equal, the record would be linked to itself.
        if (last >= record) inbket.damaged("the last transaction of a chain is missing");
        InventoryTransaction before = inbket.read(last);
        before.*next = record;
        inbket.write(last, before);
    }
    last = record;
}

void post_inventory_transaction(const INBKET& inbket, const InventoryTransaction& transaction, Item& item,
                                Customer& customer) {
    const RecordNumber record = inbket.append(transaction);
    // The same earlier transaction may end both chains, when this customer was the last to buy the
    // item. Each call reads it afresh from the file, so the second keeps the link that the first
    // wrote.
    link(inbket, record, &InventoryTransaction::next_for_item, item.first_transaction, item.last_transaction);
    link(inbket, record, &InventoryTransaction::next_for_customer, customer.first_inventory_transaction,
         customer.last_inventory_transaction);
}

/// Returns the item's record in the statistics, which it makes when there is none.
RecordNumber post_item_sales(const Posting& posting, const DocumentLine& line, Item& item) {
    const Books& books = posting.books;
    const Sale& sale = posting.sale;
    // A reference into the item, so a record number set below is saved when the caller writes the
    // item. Years count from 1 and the slots from 0.
    Integer& record = item.sales_record_year.at(books.year() - 1);
    if (record < 1) record = books.insale.append({.item_code = item.item_code, .location = item.location});

    // Like the item's own record, its year passes over only the documents that sell it.
    ItemSales statistics = reading_document(sale.header, books.insale, [&] {
        const ItemSales stored = books.insale.read(record);
        check_figures(books.insale, {record, stored}, books.month());
        return stored;
    });
    // A credit note lowers the month: a return of 50.00 takes 200.00 to 150.00.
    const auto add = [&](MonthlyFigures& figures, double amount) {
        figures(books.month()) = cents(figures(books.month()) + sale.with_sign(amount));
    };
    const Factors& factors = posting.figures.factors;
    // The overall discount is taken off here, but not the restocking charge.
    const double sales = cents(cents(line.extension) * factors.discount);
    add(statistics.quantity_month,
        stock_quantity(line, sale.is_credit_note() ? sale.ordered(line) : sale.shipped(line)));
    add(statistics.sales_month, in_home_funds(sales, factors.exchange));
    add(statistics.cost_month, line_cost(line, FNROUND(line.shipped_qty, 4)));
    books.insale.write(record, statistics);
    return record;
}

}  // namespace

void post_inventory(const Posting& posting, float entry_number) {
    const Books& books = posting.books;
    const Text<2> location = books.items.stock_location(posting.sale.header.division);
    posting.progress.begin(Pass::inventory);

    // One copy serves all the lines, so that each transaction is linked after the one before it. A
    // write to this customer's record inside the loop would be lost under the write at the end.
    Customer customer = books.customers.arcusts.read(posting.customer_record);
    for (const auto& [record, line, found] : posting.sale.lines) {
        if (!found) continue;
        // An earlier line may have been of the same item.
        Item item = books.items.inventor.read(found->record);
        if (books.inbket) {
            posting.progress.begin(Pass::inventory_transactions);
            post_inventory_transaction(*books.inbket, transaction_of(posting, line, item, entry_number), item,
                                       customer);
        }
        move_stock(posting.sale, line, item);
        // Must come before the item is written, since it may give the item a new statistics
        // record.
        const RecordNumber sales_record = post_item_sales(posting, line, item);
        books.items.inventor.write(found->record, item);
        posting.progress.item_posted(location, line.item_code, sales_record);
    }
    books.customers.arcusts.write(posting.customer_record, customer);
}

}  // namespace torvanek::posting

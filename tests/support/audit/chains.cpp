/*
 * Follows the chains that records form by holding the number of the next record, and reports links
 * that lead where they should not. From check_document_chains to check_stock_chains the pattern is
 * the same: a census over the file, a walk from the first record that each owner keeps, in some a
 * comparison of member and owner, and then find_strays. The census remembers what was visited, so
 * find_strays must come after the last walk. check_customers adds a pass through the code index,
 * and check_statistics_links follows single links instead of chains.
 */
#include "library/dates/fiscal_periods.h"
#include "records/customers/customer_files.h"
#include "records/customers/customer_type.h"
#include "records/items/item.h"
#include "records/items/serial_record.h"
#include "records/orders/documents.h"
#include "records/prices/special_price.h"
#include "records/receivables/receivable.h"
#include "records/statistics/customer_sales.h"
#include "records/statistics/inventory_transaction.h"
#include "records/statistics/item_sales.h"
#include "tests/support/audit/checks.h"

namespace torvanek {
namespace {

std::string in_chain_of(std::string_view owner) {
    return "is in the chain of " + trim(owner) + ", to which it does not belong";
}

}  // namespace

void check_customers(Station& station, Findings& findings) {
    const CustomerFiles customers(station);
    ChainCensus census(findings, customers.arcusts, &Customer::next_same_bill_to);
    for (const auto& [record, customer] : customers.arcusts.all()) {
        // A bill-to customer is itself the first link, so the walk starts at its own record and
        // not at a link that it keeps.
        if (customer.is_bill_to()) census.walk(record);
    }

    for (int number = 1; number <= customers.arover.count(); ++number) {
        const IndexEntry entry = customers.arover.entry(number);
        // An unused entry has no record or a free marker as its key. Skipping it also keeps a
        // record number below 1 from being read.
        if (entry.record < 1 || is_free_marker(entry.key)) continue;
        // Record 1 is the header, so entry 1 is reported as record 2. The second test finds
        // duplicates: if two entries for one code lead to records 5 and 9, the lookup gives one of
        // these, and the other entry is reported.
        if (customers.arcusts.read(entry.record).customer_code != entry.key)
            findings.add(customers.arover, number + 1, "leads to another customer");
        else if (find_customer(customers, entry.key).value().record != entry.record)
            findings.add(customers.arover, number + 1, "repeats the code " + trim(entry.key));
    }
}

void check_document_chains(Station& station, Findings& findings) {
    const CustomerFiles customers(station);
    const IVTOP ivtop(station);
    ChainCensus census(findings, ivtop, &DocumentHeader::next_order_record);
    for (const auto& [owner, customer] : customers.arcusts.all()) {
        for (const auto& [record, header] : census.walk(customer.first_order)) {
            // The document of a customer that was not kept on file has no chain of its own.
            if (header.customer_code != customer.customer_code &&
                find_customer(customers, header.customer_code))
                findings.add(ivtop, record, in_chain_of(customer.customer_code));
        }
    }
    census.find_strays();
}

void check_line_chains(Station& station, Findings& findings) {
    const IVBODY ivbody(station);
    ChainCensus census(findings, ivbody, &DocumentLine::next_line_record);
    for (const auto& [owner, header] : IVTOP(station).all()) {
        for (const auto& [record, line] : census.walk(header.first_line_record)) {
            // A freed line may still be linked into a chain, so its document number is not
            // compared.
            if (!line.is_free() && line.document_number != header.number())
                findings.add(ivbody, record, in_chain_of(header.number()));
        }
    }
    census.find_strays();
}

void check_receivables_chains(Station& station, Findings& findings) {
    const ARBKET arbket(station);
    ChainCensus census(findings, arbket, &Receivable::next_record);
    for (const auto& [owner, customer] : ARCUSTS(station).all()) {
        for (const auto& [record, item] : census.walk(customer.first_receivable_transaction)) {
            // Receivables hang from the customer who is billed. An item for DEPOT, billed to ACME,
            // belongs in ACME's chain, so the owner is compared with bill_to_code and not with the
            // item's customer.
            if (item.bill_to_code != customer.customer_code)
                findings.add(arbket, record, in_chain_of(customer.customer_code));
        }
    }
    census.find_strays();
}

void check_price_chains(Station& station, Findings& findings) {
    // One census serves both kinds of owner. A price reached from a customer and from a customer
    // type is thus reported as in two chains, and one reached from either is no stray.
    ChainCensus census(findings, IVSPCUST(station), &SpecialPrice::next_record);
    for (const auto& [record, customer] : ARCUSTS(station).all()) census.walk(customer.first_special_price);
    for (const auto& [record, type] : ARTYPE(station).all()) census.walk(type.first_special_price());
    census.find_strays();
}

void check_stock_chains(Station& station, Findings& findings) {
    const INBKET inbket(station);
    ChainCensus serials(findings, INSERIAL(station), &SerialRecord::next_serial);
    // A transaction is linked into two chains at once, through two fields. With a single census
    // for both, the second visit would count as a record in two chains.
    ChainCensus by_item(findings, inbket, &InventoryTransaction::next_for_item);
    ChainCensus by_customer(findings, inbket, &InventoryTransaction::next_for_customer);
    for (const auto& [record, item] : INVENTOR(station).all()) {
        serials.walk(item.first_serial);
        // The item keeps the end of this chain too; for an empty chain that end must be 0.
        by_item.walk(item.first_transaction, item.last_transaction);
    }
    for (const auto& [record, customer] : ARCUSTS(station).all())
        by_customer.walk(customer.first_inventory_transaction, customer.last_inventory_transaction);
    serials.find_strays();
    by_item.find_strays();
    by_customer.find_strays();
}

void check_statistics_links(Station& station, Findings& findings) {
    const ARCUSTS arcusts(station);
    const INVENTOR inventor(station);
    for (int year = 0; year < open_fiscal_years; ++year) {
        const std::string code = year_code(station.shared, year + 1);
        for (const auto& [record, customer] : arcusts.all()) {
            const RecordNumber sales = customer.sales_history_year.at(year);
            // The link is tested first, so the sales file is opened and read only where there is
            // one to follow.
            if (sales > 0 && ARSALE(station, code).read(sales).customer_code != customer.customer_code)
                findings.add(arcusts, record, "leads to another customer's sales");
        }
        for (const auto& [record, item] : inventor.all()) {
            const RecordNumber sales = item.sales_record_year.at(year);
            // A free item is passed over even if it still holds a link.
            if (sales > 0 && !item.is_free() && INSALE(station, code).read(sales).item_code != item.item_code)
                findings.add(inventor, record, "leads to another item's sales");
        }
    }
}

}  // namespace torvanek

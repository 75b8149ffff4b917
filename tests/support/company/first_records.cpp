/*
 * Fills a new set of company files with a small, fixed set of records that tests can rely on. The
 * constructor creates the files, sets the divisions, and then adds tables, customers, items and
 * ledger accounts through the same Company methods that tests use. Those methods fill in the
 * fields left out here, so the entries state just what differs from the defaults. The order
 * matters: add_account copies the divisions into its budget slots, and add_customer counts in a
 * header that add_tables writes.
 */
#include "records/company_files.h"
#include "records/customers/customer_type.h"
#include "records/customers/sales_rep.h"
#include "records/customers/terms.h"
#include "records/items/product_line.h"
#include "records/receivables/invoice_series.h"
#include "tests/support/company.h"

namespace torvanek {
namespace {

void add_tables(Company& company) {
    Station& station = company.station();
    const ARTERM arterm(station);
    const ARTYPE artype(station);
    const ARSALREP arsalrep(station);
    const INPRLINE inprline(station);
    const ARINVNUM arinvnum(station);
    const ARCUSTS arcusts(station);
    const INVENTOR inventor(station);

    // The tables written in the callback are all named in the list given to updating; a table
    // added to the callback belongs in the list too.
    company.updating({arterm, artype, arsalrep, inprline, arinvnum, arcusts, inventor}, [&] {
        arterm.append({.description = "Net 30", .net_days = 30});
        arterm.append(
            {.description = "2/10 Net 30", .discount_percent = 2, .discount_days = 10, .net_days = 30});
        artype.append({.type_name = "Retail", .pricing_method = "1", .price_level = "0"});
        // The code "JS" is the salesrep that add_customer gives to a customer without one, and
        // "HW" below is the default product line of add_item. Renaming either here means changing
        // it there.
        arsalrep.append({"JS", "Jane Smith", "2", "???", 5});
        inprline.append({"HW", "Hardware"});
        inprline.append({"SVC", "Services"});
        arinvnum.write_header({.aging_display = "Y", .print_envelopes = "N"});
        arinvnum.append({"??", "??", 5001});
        // Written before any customer exists, because add_customer reads this header back and
        // raises its second_count. Writing it afterwards would replace that count.
        arcusts.write_header({.next_order_number = 1001, .gst_registration_number = "R123456789"});
        inventor.write_header({.single_location = "01", .serial_tracking = "N"});
    });
}

void add_customers(Company& company) {
    company.add_customer({.customer_code = "ACME",
                          .name = "Acme Hardware",
                          .address_line1 = "12 Mill Street",
                          .address_line2 = "Guelph, Ontario",
                          .postal_code = "N1H 2A9",
                          .phone_number = "519-555-0101"});
    company.add_customer({.customer_code = "BAKER",
                          .name = "Baker Brothers",
                          .address_line1 = "7 King Street",
                          .terms_number = 2,
                          .credit_limit = 1000});
    company.add_customer({.customer_code = "CASH", .name = "Cash Sale"});
    // Has to follow ACME: add_customer looks the bill-to customer up first and links the new
    // record to the end of its chain. With ACME not yet on file, DEPOT would be stored without
    // that link.
    company.add_customer({.customer_code = "DEPOT",
                          .bill_to_code = "ACME",
                          .name = "Acme Depot",
                          .address_line1 = "90 Dock Road"});
    // The codes and currency are given so that the defaults do not apply. A tax2 rate is filled in
    // just for the codes "E" and "I".
    company.add_customer({.customer_code = "YANKEE",
                          .name = "Yankee Supply",
                          .address_line1 = "400 Erie Avenue",
                          .tax1_code = "EXPORT",
                          .tax2_code = "EXPORT",
                          .currency = "U"});
}

void add_items(Company& company) {
    company.add_item({.item_code = "BOLT",
                      .description = "Carriage bolt",
                      .list_price = 10,
                      .layer_a_cost = 6,
                      .layer_a_qty = 100});
    // Has no cost layer and is marked "N" for tax1, so a draft line for it adds nothing to the
    // tax1 base. Its tax2 flag is left to the default "E", so one hour at 40 does add 40 to the
    // tax2 base.
    company.add_item({.item_code = "LABOUR",
                      .description = "Shop labour",
                      .product_line = "SVC",
                      .unit_of_measure = "HR",
                      .list_price = 40,
                      .tax1_flag = "N",
                      .item_type = "S"});
    company.add_item({.item_code = "NUT",
                      .description = "Wing nut",
                      .list_price = 2.5,
                      .layer_a_cost = 1,
                      .layer_a_qty = 500});
}

void add_ledger(Company& company) {
    const auto add = [&](const char* number, const char* name, const char* statement, const char* type = "") {
        company.add_account({.account_number = number,
                             .description = name,
                             .account_type = type,
                             .statement_type = statement});
    };
    add(Accounts::bank, "Bank", "B");
    add(Accounts::receivables, "Accounts receivable", "B");
    add(Accounts::inventory, "Inventory", "B");
    add(Accounts::payables, "Accounts payable", "B");
    add(Accounts::tax1, "Provincial sales tax", "B");
    add(Accounts::tax2, "GST", "B");
    add(Accounts::deposits, "Customer deposits", "B");
    add(Accounts::sales, "Sales", "I");
    add(Accounts::freight, "Freight", "I", "R");
    add(Accounts::cost_of_sales, "Cost of sales", "I");
    add(Accounts::exchange, "Exchange", "I");

    company.change_special_accounts([](SpecialAccounts& accounts) {
        // Assigns the whole structure, so whatever was read from the file is discarded and fields
        // not named here take their defaults. The accounts named were all added above.
        accounts = {.banks = {Accounts::bank},
                    .receivables = Accounts::receivables,
                    .batch_control = Accounts::payables,
                    .tax1 = Accounts::tax1,
                    .tax2 = Accounts::tax2,
                    .inventory = Accounts::inventory,
                    .exchange = Accounts::exchange,
                    .deposits = Accounts::deposits,
                    .product_line_rows = {{"???", Accounts::sales, Accounts::cost_of_sales}}};
    });
}

}  // namespace

Company::Company(Station& station) : station_(station) {
    create_data_files(station, company_files);
    // The first division in the list becomes the current one for the station, so "01" is where
    // tests start.
    set_divisions(
        {{"01", "Head Office", 8, 7, "01", "Counter", "N"}, {"02", "Western", 6, 7, "01", "Counter", "N"}});
    // The helpers may use the object before its constructor has finished because station_ is
    // already set. Any member they come to need must be initialised before this point too.
    add_tables(*this);
    add_customers(*this);
    add_items(*this);
    add_ledger(*this);
    // Done last, so that a test starts without the log entries and open files of the set-up.
    station.files.empty_log();
    station.files.close_all();
}

}  // namespace torvanek

/*
 * Builds the catalogues from which lookup fields offer customers, items, accounts and jobs, and
 * the pick list of sales reps. A catalogue joins an index of codes with columns whose text is read
 * from the master file by record number. The variants start from a plain catalogue and replace its
 * titles, columns, prompt or overflow index.
 */
#include "dialogs/catalogues.h"

#include <algorithm>

#include "records/customers/customer_files.h"
#include "records/customers/sales_rep.h"
#include "records/items/item.h"
#include "records/jobs/job.h"
#include "records/ledger/account.h"

namespace torvanek {
namespace {

template <class File, class Record, int Width>
ListColumn column_of(std::string title, const File& file, Text<Width> Record::*field) {
    // The closure keeps its own copy of the file object, so callers may pass a temporary such as
    // `ARCUSTS(station)`. The record is read each time the column is asked for its text, and the
    // column is as wide as the field.
    return {std::move(title), Width,
            [file, field](RecordNumber record) { return (file.read(record).*field).str(); }};
}

constexpr std::string_view inventory_prompt = "Enter inventory code";

}  // namespace

Catalogue customer_catalogue(Station& station, std::string prompt) {
    const CustomerFiles customers(station);
    return {.index = customer_index(customers),
            .description = column_of("Name", customers.arcusts, &Customer::name),
            .prompt = std::move(prompt)};
}

Catalogue ship_to_catalogue(Station& station) {
    Catalogue catalogue = customer_catalogue(station, "Enter ship to");
    catalogue.code_title = "Ship";
    catalogue.columns = {column_of("Bill", ARCUSTS(station), &Customer::bill_to_code)};
    return catalogue;
}

Catalogue item_catalogue(Station& station) {
    return {
        .index = {INDEX(station)},
        .description = column_of("Description", INVENTOR(station), &Item::description),
        .prompt = std::string(station.shared.country_code == "B" ? "Enter stock code" : inventory_prompt)};
}

Catalogue item_catalogue_with_overflow(Station& station) {
    Catalogue catalogue = item_catalogue(station);
    catalogue.index.overflow = SPREADOV(INVOVER(station));
    return catalogue;
}

Catalogue located_item_catalogue(Station& station) {
    Catalogue catalogue = item_catalogue(station);
    catalogue.columns = {column_of("Dv", INVENTOR(station), &Item::location)};
    // Set again, because the plain catalogue asks for a stock code in country B.
    catalogue.prompt = inventory_prompt;
    return catalogue;
}

Catalogue account_catalogue(Station& station) {
    // Keeps the key from being empty or longer than the field: a company length of 0 counts as 1.
    const int length =
        std::clamp(station.shared.gl_account_length, 1, decltype(Account::account_number)::width);
    return {.index = {GLINDEX(station).with_key_width(length)},
            .code_title = "Acct",
            .description = column_of("Description", GLACCTS(station), &Account::description),
            .prompt = "Enter account number"};
}

Catalogue job_catalogue(Station& station) {
    return {.index = {JCINDEX(station)},
            .description = column_of("Description", JCMASTER(station), &Job::job_name),
            .prompt = "Enter job code"};
}

// Unlike the catalogues, the list is filled here with the texts themselves, so later changes to
// the file do not show in it.
PickList sales_rep_list(Station& station) {
    PickList list;
    for (const SalesRep& rep : sales_reps(ARSALREP(station))) {
        list.push_back({rep.salesrep_code.str(), rep.salesrep_name.str()});
    }
    return list;
}

}  // namespace torvanek

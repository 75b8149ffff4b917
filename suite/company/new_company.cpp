/*
 * Turns the tables of a MasterFiles into the data files of a new company. found_company creates
 * the files, locks them in one update, and then runs four writers: parameters, customers,
 * inventory and ledger. The writers share just the station and the tables, and their work takes
 * effect when the update commits at the end.
 */
#include "suite/company/new_company.h"

#include "documents/forms/standard_forms.h"
#include "platform/files/update.h"
#include "records/company_files.h"
#include "records/ledger/budget.h"
#include "records/parameters/system_parameters.h"

namespace torvanek::suite {
namespace {

// The header goes in before the records, and also when the table is empty. A caller that has no
// header to give gets a value-initialized one. Records are appended in the order of the table's
// rows.
template <class Record, class Header>
void fill(const CountedFile<Record, Header>& file, const Table<Record>& table, const Header& header = {}) {
    file.write_header(header);
    for (const Record& row : table.rows) file.append(row);
}

void fill(const IndexFile& index, const std::vector<IndexEntry>& entries) {
    for (const IndexEntry& entry : entries) index.append(entry);
}

/// Whatever its tables say, a new company has the standard forms, so that its first documents print.
void write_parameters(Station& station, const MasterFiles& files) {
    const SYSPARAM sysparam(station);
    write_division_table(sysparam, files.divisions.rows);
    write_closed_through_date(sysparam, files.closed_through_date);
    for (const Form form : {Form::invoice, Form::picking_slip, Form::packing_slip}) {
        write_form_layout(
            sysparam, form,
            documents::standard_form(form, documents::narrow_pitch, station.shared.country_code));
    }
    fill(ARINVNUM(station), files.invoice_series, files.invoicing_options);
}

// Each index, and each table that records rely on, is opened while it and the files that rely on it are still
// empty: once they hold records, an empty one is damage.

void write_customers(Station& station, const MasterFiles& files) {
    const ARINDEX arindex(station);
    const JCINDEX jcindex(station);
    fill(ARTERM(station), files.terms);
    fill(ARTYPE(station), files.types);
    fill(ARSALREP(station), files.sales_reps);
    fill(ARCUSTS(station), files.customers, files.customer_control);
    fill(arindex, files.customer_index);
    fill(IVSPCUST(station), files.special_prices);
    // Order entry asks about jobs whenever this file is not empty.
    if (!files.jobs.rows.empty()) fill(JCMASTER(station), files.jobs);
    fill(jcindex, files.job_index);
}

void write_inventory(Station& station, const MasterFiles& files) {
    const INDEX index(station);
    fill(INPRLINE(station), files.product_lines);
    fill(INVENTOR(station), files.items, files.inventory_control);
    fill(index, files.item_index);
    fill(INSERIAL(station), files.serials);
    fill(IVSPITEM(station), files.price_breaks);
}

void write_ledger(Station& station, const MasterFiles& files) {
    // All three files are opened before the loop, which appends to two of them in turn.
    const GLACCTS glaccts(station);
    const GLINDEX glindex(station);
    const GLBUDGET glbudget(station);
    // The account is a copy, because its budget slots are filled in here while the tables stay
    // const.
    for (Account account : files.accounts.rows) {
        std::size_t slot = 0;
        for (const DivisionRecord& pair : files.divisions.rows) {
            const Budget budget{.account_key = {account.account_number, pair.division, pair.profit_center}};
            // The budget is appended before its account, since the account keeps what append
            // returns. Two accounts and three division pairs make six budgets; the first account's
            // slots 0 to 2 refer to the first three. More pairs than slots makes at() throw, which
            // leaves the update uncommitted.
            account.budget_slots.at(slot++) = {pair.division, pair.profit_center, glbudget.append(budget)};
        }
        glaccts.append(account);
    }
    fill(glindex, files.account_index);
    write_special_accounts(GLSPACCT(station), files.special_accounts);
}

// Names the files that the four writers open, so a file added to a writer belongs here too.
// JCMASTER is locked even when there are no jobs to write.
std::vector<Lock> master_file_locks(Station& station) {
    return {SYSPARAM(station), ARINVNUM(station), ARTERM(station),   ARTYPE(station),   ARSALREP(station),
            ARCUSTS(station),  ARINDEX(station),  IVSPCUST(station), JCMASTER(station), JCINDEX(station),
            INPRLINE(station), INVENTOR(station), INDEX(station),    INSERIAL(station), IVSPITEM(station),
            GLACCTS(station),  GLBUDGET(station), GLINDEX(station),  GLSPACCT(station)};
}

}  // namespace

void found_company(Station& station, const MasterFiles& files) {
    create_data_files(station, company_files);
    Update update(station.files, master_file_locks(station));
    // Asked once the locks are held, so that a station which waited for another sees what that one
    // wrote. Returning here skips the commit.
    if (has_data_files(station.folders.data)) return;
    write_parameters(station, files);
    write_customers(station, files);
    write_inventory(station, files);
    write_ledger(station, files);
    update.commit();
}

}  // namespace torvanek::suite

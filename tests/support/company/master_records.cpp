/*
 * Adds and changes the master records of a test company. The add methods fill blank fields with
 * defaults, then write the record and its index entry together inside updating, and return the
 * record number. Indexes are kept in key order by insert_sorted, and records that belong together
 * are linked through stored record numbers. The change methods look a record up and pass it to an
 * edit function. Settings that the station also holds in memory are changed there as well as on
 * file.
 */
#include <algorithm>
#include <span>

#include "library/lookup/division_lists.h"
#include "records/items/serials.h"
#include "records/parameters/system_parameters.h"
#include "records/receivables/receivables_chain.h"
#include "tests/support/company.h"

namespace torvanek {
namespace {

// Blank stands for "not given", so a caller cannot ask for a blank field where a default exists.
// The same goes for 0 in the integer version.
template <int Width>
void unless_given(Text<Width>& field, std::string_view text) {
    if (field.blank()) field = text;
}

void unless_given(Integer& field, int number) {
    if (field == 0) field = number;
}

/// Appends the entry, and moves it up past the entries with a greater key.
void insert_sorted(const IndexFile& index, const IndexEntry& entry) {
    index.append(entry);
    std::vector<std::byte> added(index.record_length());
    std::vector<std::byte> greater(index.record_length());
    // Entry n lies in record n + 1, because the first record is not an entry. Adding B to A and C
    // appends it as entry 3, swaps it with C in records 3 and 4, and stops at A. An equal key is
    // not greater, so a duplicate stays after those already there.
    for (int number = index.count(); number > 1 && index.entry(number - 1).key > entry.key; --number) {
        index.read_bytes(number + 1, added);
        index.read_bytes(number, greater);
        index.write_bytes(number + 1, greater);
        index.write_bytes(number, added);
    }
}

}  // namespace

RecordNumber Company::add_customer(Customer customer) {
    unless_given(customer.bill_to_code, customer.customer_code);
    unless_given(customer.name, customer.customer_code);
    unless_given(customer.salesrep_code, "JS");
    unless_given(customer.customer_type, 1);
    unless_given(customer.terms_number, 1);
    unless_given(customer.tax1_code, "E");
    unless_given(customer.tax2_code, "E");
    unless_given(customer.statement_option, "3");
    unless_given(customer.currency, station_.shared.country_code);
    unless_given(customer.delivery_terms, "PPD");
    // A rate of 0 with code "E" or "I" is replaced by the division's rate. A customer who should
    // pay no tax2 needs another code.
    if (customer.tax2_rate == 0 && (customer.tax2_code == "E" || customer.tax2_code == "I"))
        customer.tax2_rate = station_.shared.division_tax2_rate;

    const CustomerFiles files(station_);
    return updating({files.arindex, files.arcusts}, [&] {
        // Looked up before the customer is added, so one that bills to itself finds nothing and is
        // not linked to itself. An unknown bill-to code also gives no link, and no error.
        const auto bill_to = find_customer(files, customer.bill_to_code);
        const RecordNumber record = files.arcusts.append(customer);
        insert_sorted(files.arindex, {customer.customer_code.str(), record});
        CustomerControl control = files.arcusts.header();
        control.second_count += 1;
        files.arcusts.write_header(control);
        if (bill_to) {
            // The new record goes at the end of the bill-to customer's chain. After DEPOT is
            // linked from ACME, the next customer billed to ACME is linked from DEPOT.
            auto last = files.arcusts.chain(bill_to->record, &Customer::next_same_bill_to).back();
            last.fields.next_same_bill_to = record;
            files.arcusts.write(last.record, last.fields);
        }
        return record;
    });
}

RecordNumber Company::add_item(Item item) {
    unless_given(item.location, "01");
    unless_given(item.description, item.item_code);
    unless_given(item.product_line, "HW");
    unless_given(item.unit_of_measure, "EA");
    unless_given(item.tax1_flag, "E");
    unless_given(item.tax2_flag, "E");

    const ItemFiles files(station_);
    return updating({files.index, files.inventor}, [&] {
        const RecordNumber record = files.inventor.append(item);
        // The key is the code followed by the location, so one item kept at two locations has two
        // records and two entries.
        insert_sorted(keyed_by_location(files.index), {item.item_code.str() + item.location.str(), record});
        return record;
    });
}

RecordNumber Company::add_job(Job job) {
    unless_given(job.job_name, job.job_code);
    unless_given(job.job_status, "S");

    const JCINDEX jcindex(station_);
    const JCMASTER jcmaster(station_);
    return updating({jcindex, jcmaster}, [&] {
        const RecordNumber record = jcmaster.append(job);
        insert_sorted(jcindex, {job.job_code.str(), record});
        return record;
    });
}

RecordNumber Company::add_account(Account account) {
    // A blank first slot means that no slots were given, and the station's divisions are copied
    // in, in order. The array must have room for them all, as transform does not check its end.
    if (account.budget_slots[0].division.blank()) {
        std::ranges::transform(station_.shared.division_records, account.budget_slots.begin(),
                               [](const DivisionRecord& pair) {
                                   return BudgetSlot{pair.division, pair.profit_center};
                               });
    }

    const GLINDEX glindex(station_);
    const GLACCTS glaccts(station_);
    const GLBUDGET glbudget(station_);
    return updating({glindex, glaccts, glbudget}, [&] {
        // Budget rows are written before the account, because the account stores their record
        // numbers. With two divisions, two rows are appended and two slots are filled in.
        for (BudgetSlot& slot : account.budget_slots) {
            if (slot.division.blank()) continue;
            slot.budget_record =
                glbudget.append({.account_key = {account.account_number, slot.division, slot.profit_center}});
        }
        const RecordNumber record = glaccts.append(account);
        insert_sorted(glindex, {account.account_number.str(), record});
        return record;
    });
}

RecordNumber Company::add_serial(std::string_view item_code, SerialRecord serial) {
    const INVENTOR inventor(station_);
    const INSERIAL inserial(station_);
    // With a blank location the item is looked up at any location, and the serial then takes the
    // location of the record found. An unknown item throws before anything is written.
    const RecordNumber owner = item_record(item_code, serial.location.trimmed());
    serial.item_code = item_code;
    serial.location = inventor.read(owner).location;
    unless_given(serial.source_code, serial_from_inventory);
    if (serial.serial_status == SerialStatus{}) serial.serial_status = SerialStatus::in_stock;

    return updating({inventor, inserial}, [&] {
        append_serial(inserial, inventor, owner, serial);
        // Takes the new serial to be the last in the file, whose record number is one more than
        // the count.
        return inserial.count() + 1;
    });
}

RecordNumber Company::add_receivable(std::string_view customer_code, Receivable item) {
    item.customer_code = customer_code;
    // The item is filed under the customer who is billed, while customer_code keeps the one who
    // bought: an invoice for DEPOT goes to ACME's receivables.
    item.bill_to_code = customer(customer_code).bill_to_code;
    unless_given(item.transaction_date, station_.shared.accounting_date);

    const ARCUSTS arcusts(station_);
    const ARBKET arbket(station_);
    return updating({arcusts, arbket}, [&] {
        return insert_receivable(arbket, arcusts, customer_record(item.bill_to_code), item);
    });
}

void Company::set_divisions(const std::vector<DivisionRecord>& divisions) {
    const SYSPARAM sysparam(station_);
    updating({sysparam}, [&] { write_division_table(sysparam, divisions); });
    // The station keeps its own copy of the table, which has to match the file. At least one
    // division is needed, since at(0) throws on an empty list.
    station_.shared.division_records = divisions;
    set_current_division(station_.shared, divisions.at(0));
    station_.shared.current_profit_center = divisions.at(0).profit_center.str();
}

void Company::close_through(std::string_view date) {
    const SYSPARAM sysparam(station_);
    updating({sysparam}, [&] { write_closed_through_date(sysparam, date); });
}

void Company::change_customer(std::string_view code, const std::function<void(Customer&)>& edit) {
    // An unknown code throws before the edit runs. Just ARCUSTS is passed on, not its index, so
    // the edit should leave customer_code alone; the same holds for the codes of items below.
    change(ARCUSTS(station_), customer_record(code), edit);
}

void Company::change_item(std::string_view code, const std::function<void(Item&)>& edit) {
    change(INVENTOR(station_), item_record(code), edit);
}

void Company::change_document(RecordNumber record, const Adjust& edit) {
    change(IVTOP(station_), record, edit);
}

void Company::change_special_accounts(const std::function<void(SpecialAccounts&)>& edit) {
    const GLSPACCT glspacct(station_);
    updating({glspacct}, [&] {
        // Reads all the accounts and writes them all back, so an edit may set a single field and
        // keep the others.
        SpecialAccounts accounts = read_special_accounts(glspacct);
        edit(accounts);
        write_special_accounts(glspacct, accounts);
    });
}

}  // namespace torvanek

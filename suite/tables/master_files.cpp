/*
 * Builds the master files of a new company in memory from its CSV tables, with record numbers
 * already standing in the links and indexes. Four readers run in turn on one shared TableReader
 * and one shared Problems; they load the tables, look codes up through Keys and Codes, and write
 * the chains into the records themselves. A row's position fixes its record number, so no row may
 * be moved, added or removed once linking has begun. Problems are gathered along the way, and the
 * result is returned only when the final report finds none.
 */
#include "suite/tables/master_files.h"

#include <optional>
#include <set>
#include <utility>

#include "records/parameters/system_parameters.h"
#include "records/wildcards.h"
#include "suite/bad_input.h"
#include "suite/tables/master_columns.h"

namespace torvanek::suite {
namespace {

// Row 0 becomes record 2 and row 3 becomes record 5. No row gets record 0, which leaves 0 free for
// the empty chains that link_special_prices starts from.
constexpr RecordNumber record_of(std::size_t row) {
    return static_cast<RecordNumber>(row) + 2;
}

/// The row of each key, in the order of an index. A key that is listed twice is a problem, and the first
/// row keeps it.
class Keys {
public:
    // `key_of` may be a member pointer or a lambda, since std::invoke takes both. The key is
    // copied into the map, so later changes to the records do not disturb lookups.
    template <class Record, class KeyOf>
    Keys(const Table<Record>& table, std::string kind, KeyOf key_of, Problems& problems)
        : kind_(std::move(kind)), problems_(problems) {
        for (std::size_t row = 0; row < table.rows.size(); ++row) {
            const std::string key(std::invoke(key_of, table.rows[row]));
            // emplace leaves an existing entry alone, so the later row is the one reported. With
            // ABBEY in rows 0 and 4, the problem names the place of row 4 and ABBEY stays at
            // record 2.
            if (!rows_.emplace(key, row).second) refuse(table.places[row], key, "is listed twice");
        }
    }

    /// `place` is the row that names the key. Nothing, and a problem, for a key that is not on file.
    std::optional<std::size_t> row_of(std::string_view key, const std::string& place) const {
        const auto found = rows_.find(key);
        if (found != rows_.end()) return found->second;
        refuse(place, key, "is not in its table");
        return std::nullopt;
    }

    /// A blank key names nothing, and needs nothing.
    void check(std::string_view key, const std::string& place) const {
        // The row itself is not wanted here, only the problem that row_of adds when the key is
        // missing.
        if (!is_blank(key)) row_of(key, place);
    }

    // Unlike row_of, this adds no problem for a missing key; link_bill_tos relies on that for cash
    // customers.
    bool has(std::string_view key) const { return rows_.contains(key); }

    std::vector<IndexEntry> index() const {
        std::vector<IndexEntry> entries;
        entries.reserve(rows_.size());
        for (const auto& [key, row] : rows_) entries.push_back({key, record_of(row)});
        return entries;
    }

private:
    void refuse(const std::string& place, std::string_view key, const std::string& why) const {
        problems_.add(place, kind_ + " '" + trim(key) + "' " + why);
    }

    std::string kind_;
    Problems& problems_;
    // std::less<> allows lookups by string_view without a temporary string. The map's ascending
    // order is also what makes the entries of index() come out sorted.
    std::map<std::string, std::size_t, std::less<>> rows_;
};

/// The codes of a table whose rows may share one, such as the commission rows of a sales rep.
class Codes {
public:
    template <class Record, class CodeOf>
    Codes(const Table<Record>& table, std::string kind, CodeOf code_of, Problems& problems)
        : kind_(std::move(kind)), problems_(problems) {
        // Repeats fall together in the set without a problem. No row is kept, so this class can
        // tell that a code exists but not where.
        for (const Record& row : table.rows) codes_.emplace(std::invoke(code_of, row));
    }

    void check(std::string_view code, const std::string& place) const {
        if (!is_blank(code) && !codes_.contains(code))
            problems_.add(place, kind_ + " '" + trim(code) + "' is not in its table");
    }

private:
    std::string kind_;
    Problems& problems_;
    std::set<std::string, std::less<>> codes_;
};

// Chains are linked from the last row to the first, each row going to the front, so that they run in the
// order of the table.

void link_bill_tos(Table<Customer>& customers, const Keys& codes, Problems& problems) {
    // Blank codes are filled in for the whole table first, because the loop below may ask about a
    // bill-to that stands before or after the customer's own row.
    for (Customer& customer : customers.rows) {
        if (customer.bill_to_code.blank()) customer.bill_to_code = customer.customer_code;
    }
    // The test uses the old value and then lowers it, so the body sees the last index down to 0,
    // and an empty table is passed over although the unsigned counter cannot go below zero.
    for (std::size_t row = customers.rows.size(); row-- > 0;) {
        Customer& customer = customers.rows[row];
        // A bill-to heads its own chain and joins no other. A cash customer may name a bill-to
        // that is not on file and is then left unlinked without a problem; if the code is on file,
        // it is linked like the rest.
        if (customer.is_bill_to() || (customer.is_cash() && !codes.has(customer.bill_to_code))) continue;
        const auto bill_to_row = codes.row_of(customer.bill_to_code, customers.places[row]);
        if (!bill_to_row) continue;
        Customer& bill_to = customers.rows[*bill_to_row];
        // next_same_bill_to is the head of the chain in a bill-to and the link to the next
        // customer in the others. A customer billed to another cannot serve as both, so a second
        // level is refused.
        if (!bill_to.is_bill_to()) {
            problems.add(customers.places[row], "its bill-to is itself billed to another");
            continue;
        }
        // The new row takes over the old head and becomes the head itself. If rows 1 and 3 are
        // billed to row 0, row 3 goes in first and row 1 then points to record 5, so row 0 leads
        // to record 3, then 5.
        customer.next_same_bill_to = std::exchange(bill_to.next_same_bill_to, record_of(row));
    }
}

void check_customer_codes(const MasterFiles& files, Problems& problems) {
    const Codes reps(files.sales_reps, "sales rep", &SalesRep::salesrep_code, problems);
    for (std::size_t row = 0; row < files.customers.rows.size(); ++row) {
        const Customer& customer = files.customers.rows[row];
        const std::string& place = files.customers.places[row];
        // The type is a row number counted from 1: with three rows in ARTYPE, 3 passes and 4 is
        // refused. std::ssize keeps the comparison signed. terms_number is held against ARTERM in
        // the same way.
        if (customer.customer_type > std::ssize(files.types.rows)) {
            problems.add(place, "ARTYPE has no row for its customer_type");
        }
        if (customer.terms_number > std::ssize(files.terms.rows)) {
            problems.add(place, "ARTERM has no row for its terms_number");
        }
        reps.check(customer.salesrep_code, place);
    }
}

// A special price belongs either to a customer type priced by table or to a bill-to customer, and
// joins the chain of that owner. The types are held by pointer, so files.types.rows must not grow
// while this runs.
void link_special_prices(MasterFiles& files, const Keys& customer_codes, Problems& problems) {
    std::map<Text<6>, CustomerType*> table_types;
    int type_number = 0;
    for (CustomerType& type : files.types.rows) {
        // Counted before the method is tested, so that the number stays the type's place in the
        // whole table. If only the third type uses a pricing table, its owner code is made from 3,
        // not 1.
        ++type_number;
        if (type.method() != PricingMethod::pricing_table) continue;
        type.set_first_special_price(0);
        table_types.emplace(type_owner_code(type_number), &type);
    }
    for (std::size_t row = files.special_prices.rows.size(); row-- > 0;) {
        SpecialPrice& price = files.special_prices.rows[row];
        const std::string& place = files.special_prices.places[row];
        if (price.to_item < price.from_item) problems.add(place, "to_item comes before from_item");
        if (price.ship_to_code != every_ship_to) customer_codes.check(price.ship_to_code, place);
        // Types are tried before customers, since a type's owner code would otherwise be reported
        // as a customer that is not on file. The code of a type with another pricing method is not
        // in this map and does go on to the customer lookup.
        if (const auto type = table_types.find(price.owner_code); type != table_types.end()) {
            price.next_record = type->second->first_special_price();
            type->second->set_first_special_price(record_of(row));
            continue;
        }
        const auto owner_row = customer_codes.row_of(price.owner_code, place);
        if (!owner_row) continue;
        Customer& owner = files.customers.rows[*owner_row];
        if (!owner.is_bill_to()) {
            problems.add(place, "its owner is not a bill-to customer");
            continue;
        }
        price.next_record = std::exchange(owner.first_special_price, record_of(row));
    }
}

void stock_serials(MasterFiles& files, const Keys& item_keys) {
    for (std::size_t row = files.serials.rows.size(); row-- > 0;) {
        SerialRecord& serial = files.serials.rows[row];
        // Must be put together exactly as read_inventory builds the keys of `item_keys`, or no
        // serial would find its item.
        const std::string key = serial.item_code.str() + serial.location.str();
        serial.serial_status = SerialStatus::in_stock;
        serial.source_code = serial_from_inventory;
        if (const auto item_row = item_keys.row_of(key, files.serials.places[row]))
            serial.next_serial = std::exchange(files.items.rows[*item_row].first_serial, record_of(row));
    }
}

/// Product lines, substitutes and price breaks name what is on file.
void check_item_codes(const MasterFiles& files, Problems& problems) {
    // Besides serving the lookups, building this Keys reports a product line that is listed twice.
    const Keys lines(files.product_lines, "product line", &ProductLine::product_line, problems);
    // An item kept at several locations has a row for each, so its code may repeat; Codes accepts
    // that where Keys would call it a problem.
    const Codes items(files.items, "item", &Item::item_code, problems);
    for (std::size_t row = 0; row < files.items.rows.size(); ++row) {
        const Item& item = files.items.rows[row];
        lines.check(item.product_line, files.items.places[row]);
        items.check(item.substitute_item, files.items.places[row]);
    }
    for (std::size_t row = 0; row < files.price_breaks.rows.size(); ++row)
        items.check(files.price_breaks.rows[row].item_code, files.price_breaks.places[row]);
}

/// With one stock location, a typed code is looked up at that location alone, so every item is kept there.
void check_locations(const MasterFiles& files, Problems& problems) {
    const Text<2>& single = files.inventory_control.single_location;
    // A blank single_location sets no such rule, and items may then be kept anywhere.
    if (single.blank()) return;
    for (std::size_t row = 0; row < files.items.rows.size(); ++row) {
        if (files.items.rows[row].location != single) {
            problems.add(files.items.places[row], "its location is not " + single.trimmed() +
                                                      ", the single_location of INVENTOR.control");
        }
    }
}

void read_parameters(TableReader& reader, MasterFiles& files, Problems& problems) {
    files.divisions = reader.table("SYSPARAM", division_columns, most_divisions);
    files.closed_through_date = reader.control("SYSPARAM.control", closing_columns);
    files.invoice_series = reader.table("ARINVNUM", series_columns);
    files.invoicing_options = reader.control("ARINVNUM.control", invoicing_option_columns);
    // Built only for what its constructor does, which is to report a repeated pair; nothing is
    // looked up in it. One division may appear with several profit centres.
    const Keys each_pair_once(
        files.divisions, "division and profit centre",
        [](const DivisionRecord& record) { return record.division.str() + " " + record.profit_center.str(); },
        problems);
}

void read_customers(TableReader& reader, MasterFiles& files, Problems& problems) {
    files.terms = reader.table("ARTERM", terms_columns);
    files.types = reader.table("ARTYPE", type_columns);
    files.sales_reps = reader.table("ARSALREP", sales_rep_columns);
    files.customers = reader.table("ARCUSTS", customer_columns);
    files.customer_control = reader.control("ARCUSTS.control", customer_control_columns);
    // Has to follow the reading of ARCUSTS.control, which replaces the whole of customer_control.
    files.customer_control.second_count = files.customers.rows.size();
    files.special_prices = reader.table("IVSPCUST", special_price_columns);
    files.jobs = reader.table("JCMASTER", job_columns);

    const Keys codes(files.customers, "customer", &Customer::customer_code, problems);
    check_customer_codes(files, problems);
    // Comes before the special prices, which ask whether their owner is a bill-to, so that blank
    // bill-to codes are filled in by then.
    link_bill_tos(files.customers, codes, problems);
    link_special_prices(files, codes, problems);
    files.customer_index = codes.index();
    const Keys jobs(files.jobs, "job", &Job::job_code, problems);
    for (std::size_t row = 0; row < files.jobs.rows.size(); ++row)
        codes.check(files.jobs.rows[row].customer_code, files.jobs.places[row]);
    files.job_index = jobs.index();
}

void read_inventory(TableReader& reader, MasterFiles& files, Problems& problems) {
    files.product_lines = reader.table("INPRLINE", product_line_columns);
    files.items = reader.table("INVENTOR", item_columns);
    files.inventory_control = reader.control("INVENTOR.control", inventory_control_columns);
    files.serials = reader.table("INSERIAL", serial_columns);
    files.price_breaks = reader.table("IVSPITEM", price_break_columns);

    const Keys keys(
        files.items, "item", [](const Item& item) { return item.item_code.str() + item.location.str(); },
        problems);
    stock_serials(files, keys);
    check_item_codes(files, problems);
    check_locations(files, problems);
    files.item_index = keys.index();
}

void read_ledger(TableReader& reader, MasterFiles& files, Problems& problems) {
    // Every account takes a record of GLBUDGET for each division and profit centre.
    const int slots = std::max(static_cast<int>(files.divisions.rows.size()), 1);
    // The limit needs the divisions that read_parameters has loaded. With three of them there is
    // room for 32766 / 3 = 10922 accounts; a company with none counts as one, which also keeps the
    // divisor from being zero.
    files.accounts = reader.table("GLACCTS", account_columns, TableReader::capacity / slots);
    const Keys numbers(files.accounts, "account", &Account::account_number, problems);
    files.account_index = numbers.index();

    // Posting passes over an account that is not on file, which would leave the books out of balance.
    const auto check = [&](const decltype(Account::account_number)& account, const std::string& place) {
        numbers.check(account.str(), place);
    };
    // Read as a table of at most one row rather than through control(), because the checks below
    // need the place of the row. Without a row, special_accounts keeps its defaults and nothing is
    // checked.
    const auto special = reader.table("GLSPACCT.control", special_account_columns, 1);
    if (!special.rows.empty()) {
        const SpecialAccounts& named = files.special_accounts = special.rows.front();
        for (const std::string& account :
             {named.banks[0], named.banks[1], named.banks[2], named.receivables, named.batch_control,
              named.tax1, named.tax2, named.inventory, named.exchange, named.deposits}) {
            check(account, special.places.front());
        }
    }
    const auto lines = reader.table("GLSPACCT", product_account_columns);
    for (std::size_t row = 0; row < lines.rows.size(); ++row) {
        check(lines.rows[row].sales_account, lines.places[row]);
        check(lines.rows[row].cost_account, lines.places[row]);
    }
    // Stored last, since the assignment from GLSPACCT.control above replaces the whole of
    // special_accounts and would wipe these rows.
    files.special_accounts.product_line_rows = lines.rows;
}

}  // namespace

MasterFiles read_master_files(const CompanyTexts& texts) {
    Problems problems;
    TableReader reader(texts, problems);
    MasterFiles files;
    read_parameters(reader, files, problems);
    read_customers(reader, files, problems);
    read_inventory(reader, files, problems);
    read_ledger(reader, files, problems);
    // Every table must have been asked for by now, or a good one would be refused as unknown. The
    // report comes after it so that a single BadInput carries these problems too.
    reader.refuse_unread_tables();
    problems.report();
    return files;
}

}  // namespace torvanek::suite

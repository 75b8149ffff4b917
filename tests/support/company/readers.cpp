/*
 * Reads a test company's files back so that tests can check what a program left there. Lookups go
 * from a code to a record number and then to the record, and a code that is not on file throws
 * instead of giving an empty record. The list readers drop record numbers where a test has no use
 * for them, and snapshot captures whole files for comparison.
 */
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "library/common/rounding.h"
#include "records/receivables/receivables_chain.h"
#include "records/tables.h"
#include "tests/support/company.h"

namespace torvanek {
namespace {

template <class Record>
Numbered<Record> on_file(const std::optional<Numbered<Record>>& found, std::string_view code) {
    if (!found) throw std::out_of_range("The company has no '" + std::string(code) + "' on file.");
    return *found;
}

template <class Record>
std::vector<Record> fields_of(const std::vector<Numbered<Record>>& records) {
    std::vector<Record> fields;
    for (const auto& record : records) fields.push_back(record.fields);
    return fields;
}

}  // namespace

RecordNumber Company::customer_record(std::string_view code) const {
    return on_file(find_customer(CustomerFiles(station_), code), code).record;
}

Customer Company::customer(std::string_view code) const {
    return ARCUSTS(station_).read(customer_record(code));
}

RecordNumber Company::item_record(std::string_view code, std::string_view location) const {
    const ItemFiles items(station_);
    // An empty location accepts the item wherever it is kept; otherwise the code and the location
    // must both match.
    return on_file(location.empty() ? find_item_anywhere(items, code) : find_item_at(items, code, location),
                   code)
        .record;
}

Item Company::item(std::string_view code, std::string_view location) const {
    return INVENTOR(station_).read(item_record(code, location));
}

DocumentHeader Company::document(RecordNumber record) const {
    return IVTOP(station_).read(record);
}

std::vector<Document> Company::documents(std::string_view customer_code) const {
    return customer_documents(IVTOP(station_), customer(customer_code));
}

std::vector<DocumentLine> Company::lines(RecordNumber document_record) const {
    return fields_of(live_lines(IVBODY(station_), document(document_record)));
}

Lines Company::open_lines(std::string_view customer_code) const {
    Lines open;
    for (const auto& [record, header] : documents(customer_code)) {
        // Closed documents are passed over, and so are comment lines below, so the result lists
        // just quantities still on open documents.
        if (!header.is_open()) continue;
        for (const DocumentLine& line : lines(record)) {
            if (!line.is_comment())
                open.push_back({line.item_code.trimmed(), line.ordered_qty, line.shipped_qty});
        }
    }
    return open;
}

std::vector<Receivable> Company::receivables(std::string_view bill_to_code) const {
    // Takes the customer who is billed: items added for DEPOT are found under ACME.
    return fields_of(receivables_of(ARBKET(station_), customer(bill_to_code)));
}

double Company::balance(std::string_view account_number, int period) const {
    const auto account =
        on_file(find_account(GLINDEX(station_), GLACCTS(station_), account_number), account_number);
    const GLBUDGET glbudget(station_);
    // Period 0 stands for the station's current period, here and in ledger_entries.
    if (period == 0) period = station_.shared.current_period;

    double sum = 0;
    for (const BudgetSlot& slot : account.fields.budget_slots) {
        // Slots without a budget record are skipped. The divisions are summed first and rounded
        // once: 10.10 in one and 5.25 in another give 15.35.
        if (slot.budget_record > 0) sum += glbudget.read(slot.budget_record).period(period).balance;
    }
    return FNROUND(sum, 2);
}

std::vector<LedgerEntry> Company::ledger_entries(int period) const {
    return read_table(GLBKET(station_, period == 0 ? station_.shared.current_period : period));
}

std::map<std::string, std::string> Company::snapshot() const {
    std::map<std::string, std::string> files;
    for (const auto& file : std::filesystem::directory_iterator(station_.folders.data)) {
        // Empty files are left out, so a file that was created but never written compares the same
        // as no file at all. The extension has to match in capitals.
        if (file.path().extension() != ".RND" || file.file_size() == 0) continue;
        std::ostringstream bytes;
        // Binary mode keeps the bytes exact, with no translation of line ends, so two snapshots
        // differ only where the files do.
        bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
        files[file.path().filename()] = bytes.str();
    }
    return files;
}

}  // namespace torvanek

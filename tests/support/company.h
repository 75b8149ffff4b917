#pragma once

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/update.h"
#include "records/customers/customer_files.h"
#include "records/items/item_files.h"
#include "records/items/serial_record.h"
#include "records/jobs/job.h"
#include "records/ledger/ledger_posting.h"
#include "records/ledger/special_accounts.h"
#include "records/orders/documents.h"

namespace torvanek {

/// A line to put on a document. What is left out comes from the item; without an item it is a comment.
struct NewLine {
    std::string item;
    float ordered = 0;
    /// All that is ordered, unless given.
    std::optional<float> shipped;
    std::optional<double> price;
    float discount = 0;
    std::string description;
    std::string job;
    std::optional<double> price_multiplier;
    float conversion_factor = 0;
    float total_multiplier = 0;
    std::optional<double> cost;
    /// The sales rep's base percent, unless given.
    std::optional<float> commission;
};

struct LineQuantities {
    std::string item;
    float ordered = 0;
    float shipped = 0;

    bool operator==(const LineQuantities&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const LineQuantities& line) {
        return out << line.item << " ordered " << line.ordered << " shipped " << line.shipped;
    }
};
using Lines = std::vector<LineQuantities>;

/// The accounts of a `Company`. Each has a slot for both divisions.
struct Accounts {
    static constexpr const char* bank = "100100";
    static constexpr const char* receivables = "110100";
    static constexpr const char* inventory = "120100";
    static constexpr const char* payables = "200100";
    static constexpr const char* tax1 = "210100";
    static constexpr const char* tax2 = "210200";
    static constexpr const char* deposits = "220100";
    // The income statement.
    static constexpr const char* sales = "400100";
    /// "Freight", the one account that a charge line may use.
    static constexpr const char* freight = "410100";
    static constexpr const char* cost_of_sales = "500100";
    static constexpr const char* exchange = "600100";
};

/// A small company with sound books, written into the station's empty data folder.
///
///     divisions   01 Head Office (the current one), first tax 8%; 02 Western, 6%. Both have the second tax
///                 at 7%, no tax on tax, and the one profit centre 01.
///     terms       1 "Net 30", 2 "2/10 Net 30"
///     type        1 "Retail", at the list price
///     sales rep   JS, Jane Smith, 5% of sales
///     customers   ACME    Acme Hardware
///                 BAKER   Baker Brothers, credit limit 1,000, terms 2
///                 CASH    Cash Sale
///                 DEPOT   Acme Depot, billed to ACME
///                 YANKEE  Yankee Supply, currency "U", exempt from both taxes
///     items       BOLT    10.00, 100 on hand at 6.00, product line HW
///                 LABOUR  40.00, a service at no cost, without the first tax, product line SVC
///                 NUT      2.50, 500 on hand at 1.00, product line HW
///                 All are at the single location 01. Serial numbers are not kept.
///     ledger      `Accounts`, all at 0; one bank, and one product-line row for everything
///     numbers     orders from 1001, invoices from 5001 in one series
///
/// It has no documents, no jobs and no form layouts. It works through the station that it is given, so the
/// files that it touches count as open there. Asking for a code that is not on file throws.
class Company {
public:
    using Adjust = std::function<void(DocumentHeader&)>;

    explicit Company(Station& station);

    Station& station() const { return station_; }

    // Master records, each entered in its sorted index: `add_item({.item_code = "SAW", .list_price = 20})`.

    /// Unless given: named as its code, its own bill-to, rep JS, type 1, terms 1, both taxes, home currency.
    RecordNumber add_customer(Customer customer);

    /// Unless given: described as its code, location 01, product line HW, unit EA, both taxes.
    RecordNumber add_item(Item item);

    /// Open unless a status is given.
    RecordNumber add_job(Job job);

    /// Slots that name a division get their balance records; without any, it gets one for each division.
    RecordNumber add_account(Account account);

    /// At the end of the item's chain; in stock unless a status and a source are given.
    RecordNumber add_serial(std::string_view item_code, SerialRecord serial);

    /// Appends to a file that has no index: `add(ARTERM(station), {.description = "COD"})`.
    template <class Record, class Header>
    RecordNumber add(const CountedFile<Record, Header>& file, const Record& fields) {
        return updating({file}, [&] { return file.append(fields); });
    }

    /// In `SYSPARAM` and the shared block. The first becomes the current one.
    void set_divisions(const std::vector<DivisionRecord>& divisions);
    void close_through(std::string_view date);

    // Documents, dated on the accounting date. Each returns its `IVTOP` record. `adjust` sees the header with
    // the customer's defaults, before the lines and the totals are worked out from it.

    /// As header entry and line entry leave it, its stock committed.
    RecordNumber order(std::string_view customer_code, const std::vector<NewLine>& lines,
                       const Adjust& adjust = {});
    RecordNumber credit_note(std::string_view customer_code, const std::vector<NewLine>& lines,
                             const Adjust& adjust = {});

    /// Posted and not printed, for the programs that read such documents: with its number from the series,
    /// its totals and its receivables item. Stock, statistics and the ledger know nothing of it. It takes the
    /// overall discount as a percent, and charges in the form of an order.
    RecordNumber invoice(std::string_view customer_code, const std::vector<NewLine>& lines,
                         const Adjust& adjust = {});
    RecordNumber posted_credit_note(std::string_view customer_code, const std::vector<NewLine>& lines,
                                    const Adjust& adjust = {});

    /// Into the chain of the customer's bill-to.
    RecordNumber add_receivable(std::string_view customer_code, Receivable item);

    /// Sets the shared block as header entry leaves it for an existing document.
    void hand_over(RecordNumber document_record);

    // Changes, each in an update of its own: `change_item("BOLT", [](Item& bolt) { bolt.list_price = 9; })`.

    template <class File, class Edit>
    void change(const File& file, RecordNumber record, Edit edit) {
        updating({file}, [&] {
            auto fields = file.read(record);
            edit(fields);
            file.write(record, fields);
        });
    }

    /// Record 1.
    template <class File, class Edit>
    void change_header(const File& file, Edit edit) {
        updating({file}, [&] {
            auto header = file.header();
            edit(header);
            file.write_header(header);
        });
    }

    void change_customer(std::string_view code, const std::function<void(Customer&)>& edit);
    void change_item(std::string_view code, const std::function<void(Item&)>& edit);
    void change_document(RecordNumber record, const Adjust& edit);
    void change_special_accounts(const std::function<void(SpecialAccounts&)>& edit);

    /// Runs `work` in an update that holds `files`, and returns its result.
    template <class Work>
    auto updating(const std::vector<Lock>& files, Work work) -> decltype(work()) {
        Update update(station_.files, files);
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            update.commit();
        } else {
            auto result = work();
            update.commit();
            return result;
        }
    }

    // The files as they stand now.

    RecordNumber customer_record(std::string_view code) const;
    Customer customer(std::string_view code) const;

    /// At any location, unless one is given.
    RecordNumber item_record(std::string_view code, std::string_view location = {}) const;
    Item item(std::string_view code, std::string_view location = {}) const;

    DocumentHeader document(RecordNumber record) const;
    std::vector<Document> documents(std::string_view customer_code) const;
    std::vector<DocumentLine> lines(RecordNumber document_record) const;

    /// The lines of the customer's open documents, without the comments.
    Lines open_lines(std::string_view customer_code) const;

    /// In chain order.
    std::vector<Receivable> receivables(std::string_view bill_to_code) const;

    // A `period` of 0 is the current one.

    /// Over all slots of the account; a debit is positive.
    double balance(std::string_view account_number, int period = 0) const;
    std::vector<LedgerEntry> ledger_entries(int period = 0) const;

    /// The bytes of the data files by name: equal before and after when nothing was written. A file that was
    /// only created is not among them.
    std::map<std::string, std::string> snapshot() const;

private:
    RecordNumber add_document(DocumentStatus status, std::string_view customer_code,
                              const std::vector<NewLine>& new_lines, const Adjust& adjust);

    Station& station_;
};

}  // namespace torvanek

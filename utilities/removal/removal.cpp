/*
 * Removes old documents by writing new order files that hold just the ones that stay, then points
 * customers at their new records. remove_documents looks up customers by code, copies surviving
 * documents with their live lines through NewOrderFiles, writes the record counts, updates the
 * customers and commits. As records get new numbers, the links between lines, documents and
 * customers are rebuilt along the way, and the commit has to come last.
 */
#include "utilities/removal/removal.h"

#include <map>
#include <span>
#include <vector>

#include "platform/files/update.h"
#include "records/customers/customer_files.h"
#include "records/customers/first_order.h"
#include "records/orders/documents.h"

namespace torvanek::utilities {
namespace {

/// The record of every code in the two indexes, read in one pass: full files would take thousands of
/// searches.
std::map<Text<6>, RecordNumber> records_by_code(const CustomerFiles& customers) {
    std::map<Text<6>, RecordNumber> records;
    for (const IndexFile& index : {IndexFile(customers.arindex), IndexFile(customers.arover)}) {
        for (int number = 1, count = index.count(); number <= count; ++number) {
            // try_emplace keeps the entry it met first, so a code in both indexes gets its record
            // from arindex.
            if (const IndexEntry entry = index.entry(number); entry.live())
                records.try_emplace(entry.key, entry.record);
        }
    }
    return records;
}

/// The order files that take the place of the old ones. Only the ends of each customer's chain are kept in
/// memory, so a document costs the same however many its customer has.
class NewOrderFiles {
public:
    NewOrderFiles(Update& update, const IVTOP& ivtop, const IVBODY& ivbody)
        : ivtop_(ivtop),
          ivbody_(ivbody),
          new_top_(update.replacement_for(ivtop)),
          new_body_(update.replacement_for(ivbody)) {}

    /// `lines` must not be empty. A `customer` of 0 leaves the document in no chain.
    void add(DocumentHeader header, const DocumentLines& lines, RecordNumber customer) {
        header.first_line_record = add_lines(lines);
        header.next_order_record = 0;
        header.reserved = {};
        new_top_.write_as(++last_document_, header);
        if (customer > 0) link_last_document(chains_[customer]);
    }

    void write_counts() const {
        // Record 1 is the file header, so documents start at record 2: after three of them
        // last_document_ is 4 and the count 3.
        write_count(ivtop_, new_top_, last_document_ - 1);
        write_count(ivbody_, new_body_, last_line_ - 1);
    }

    /// 0 for a customer without documents.
    RecordNumber first_document_of(RecordNumber customer) const {
        const auto chain = chains_.find(customer);
        return chain == chains_.end() ? 0 : chain->second.first;
    }

private:
    struct ChainEnds {
        RecordNumber first = 0;
        RecordNumber last = 0;
    };

    /// Returns the record of the first.
    RecordNumber add_lines(const DocumentLines& lines) {
        // Lines of a document lie in consecutive records: three added after record 7 take 8, 9 and
        // 10, with links 9, 10 and 0.
        const RecordNumber first = last_line_ + 1;
        std::vector<DocumentLine> copies;
        for (const auto& line : lines) {
            ++last_line_;
            copies.push_back(line.fields);
            copies.back().next_line_record = last_line_ + 1;
        }
        copies.back().next_line_record = 0;
        new_body_.write_bytes(first, std::as_bytes(std::span(copies)));
        return first;
    }

    void link_last_document(ChainEnds& chain) const {
        if (chain.first == 0) {
            chain.first = last_document_;
        } else {
            // The previous document was written before its successor was known, so it is read back
            // from the new file and linked: with documents at 2 and 5, record 2 comes to point to
            // 5.
            auto before = new_top_.read_as<DocumentHeader>(chain.last);
            before.next_order_record = last_document_;
            new_top_.write_as(chain.last, before);
        }
        chain.last = last_document_;
    }

    /// The rest of record 1 belongs to other modules.
    template <class File>
    static void write_count(const File& old_file, const RecordFile& new_file, int count) {
        if (old_file.empty()) return;
        auto first = old_file.header();
        first.record_count = count;
        new_file.write_as(1, first);
    }

    const IVTOP& ivtop_;
    const IVBODY& ivbody_;
    const RecordFile new_top_;
    const RecordFile new_body_;
    RecordNumber last_document_ = 1;
    RecordNumber last_line_ = 1;
    std::map<RecordNumber, ChainEnds> chains_;
};

void relink_customers(Station& station, const NewOrderFiles& new_files) {
    for (const auto& [record, customer] : ARCUSTS(station).all()) {
        const RecordNumber first = new_files.first_document_of(record);
        // Customers whose link is already right and whose work link is 0 are left unwritten.
        if (customer.first_order != first || customer.removal_work_link != 0)
            write_first_order(station, record, first);
    }
}

}  // namespace

bool is_removed(const DocumentHeader& document, std::string_view cut_off, const Firm& firm) {
    // Compared as text and inclusive: the cut-off has to be in the same sortable form as the
    // invoice date, and a document of that very day is old enough.
    const bool old_enough = document.invoice_date.view() <= cut_off;
    if (firm.removes_unprinted) return old_enough && !document.is_open();

    const DocumentStatus status = document.status;
    // The comparison relies on the order of the DocumentStatus values, so a status placed after
    // printed_credit_note counts as printed.
    const bool printed =
        status == DocumentStatus::printed_invoice || status >= DocumentStatus::printed_credit_note;
    // Deleted documents go whatever their date; printed ones have to be old enough as well.
    return document.is_deleted() || (printed && old_enough);
}

void remove_documents(Station& station, std::string_view cut_off, const RemovalProgress& progress) {
    const Firm firm = firm_of(station.shared);
    const CustomerFiles customers(station);
    const IVTOP ivtop(station);
    const IVBODY ivbody(station);
    Update update(station.files, {customers.arcusts, sole_use(ivtop), sole_use(ivbody)});

    const auto known = records_by_code(customers);
    NewOrderFiles new_files(update, ivtop, ivbody);
    for (const auto& [record, document] : ivtop.all()) {
        if (is_removed(document, cut_off, firm)) continue;
        // A document whose customer is in neither index is kept, with 0 and so in no chain.
        const RecordNumber customer =
            known.contains(document.customer_code) ? known.at(document.customer_code) : 0;
        progress(document, customer > 0);
        const DocumentLines lines = live_lines(ivbody, document);
        // A document left without live lines is dropped here, after progress has already been
        // called for it.
        if (!lines.empty()) new_files.add(document, lines, customer);
    }
    new_files.write_counts();
    relink_customers(station, new_files);
    update.commit();
}

}  // namespace torvanek::utilities

/*
 * Walks and extends two kinds of chain: from a customer through its document headers, and from a
 * header through its lines. The functions that reread a header or its lines compare the file with
 * the copy a caller read earlier, so that a save can stop when the two differ. New documents take
 * their number from a counter in the header of `ARCUSTS`, checked against what the same customer
 * already uses.
 */
#include "records/orders/documents.h"

#include <algorithm>
#include <set>

#include "platform/number_text.h"
#include "records/chains.h"

namespace torvanek {

IVTOP::IVTOP(Station& station, Caller caller)
    : CountedFile(open_data_file(station, "IVTOP", sizeof(DocumentHeader),
                                 Need::found_when_missing([&]() -> std::string_view {
                                     // A customer whose `first_order` is above 0 points to a
                                     // record of this file, so one such customer is enough to show
                                     // that documents existed.
                                     const auto has_documents = [](const Customer& customer) {
                                         return customer.first_order > 0;
                                     };
                                     if (any_customer(station, has_documents, caller))
                                         return other_files_refer_to_it;
                                     return "it keeps the company's documents, though there are none yet";
                                 }),
                                 caller),
                  Counted::all_records) {}

DocumentLines line_records(const IVBODY& ivbody, const DocumentHeader& header, Caller caller) {
    DocumentLines chain = ivbody.chain(header.first_line_record, &DocumentLine::next_line_record, caller);
    const RightText<6> number = header.number();
    for (const auto& [record, line] : chain) {
        // A free record is let through whatever number it carries, since mark_free overwrites only
        // the item code.
        if (!line.is_free() && line.document_number != number) {
            ivbody.damaged("the lines of document " + number.trimmed() + " lead into those of document " +
                               line.document_number.trimmed() + ", at record " + std::to_string(record),
                           caller);
        }
    }
    return chain;
}

DocumentLines live_lines(const IVBODY& ivbody, const DocumentHeader& header, Caller caller) {
    DocumentLines lines = line_records(ivbody, header, caller);
    // Each remaining line keeps its own record number, but neighbours in the result need not be
    // neighbours in the chain.
    std::erase_if(lines, [](const Numbered<DocumentLine>& link) { return link.fields.is_free(); });
    return lines;
}

void append_lines(const IVBODY& ivbody, DocumentHeader& header, const std::vector<DocumentLine>& lines) {
    header.first_line_record =
        append_to_chain(ivbody, header.first_line_record, &DocumentLine::next_line_record, lines);
}

std::vector<Document> customer_documents(const IVTOP& ivtop, const Customer& customer, Caller caller) {
    return ivtop.chain(customer.first_order, &DocumentHeader::next_order_record,
                       loop_in_documents_of(customer), caller);
}

std::string loop_in_documents_of(const Customer& customer) {
    return "the documents of customer " + customer.customer_code.trimmed() + " loop";
}

RecordNumber append_document(const IVTOP& ivtop, const ARCUSTS& arcusts, RecordNumber customer_record,
                             const DocumentHeader& header) {
    Customer customer = arcusts.read(customer_record);
    const RecordNumber first =
        append_to_chain(ivtop, customer.first_order, &DocumentHeader::next_order_record, {header});
    // The first record changes only when the customer had no documents. Otherwise the new one is
    // linked behind the last document, and the customer's record needs no write.
    if (first != customer.first_order) {
        customer.first_order = first;
        arcusts.write(customer_record, customer);
    }
    // This holds only straight after the append and within the same update, while the new header
    // is still the last record.
    return newest_record(ivtop);
}

std::optional<DocumentHeader> reread_open_document(const IVTOP& ivtop, const Document& opened,
                                                   Caller caller) {
    const DocumentHeader header = ivtop.read(opened.record, caller);
    // Only the identity is compared, so other edits to the header are accepted here and the caller
    // gets them in the result.
    const bool same = header.order_number == opened.fields.order_number &&
                      header.credit_note_number == opened.fields.credit_note_number &&
                      header.customer_code == opened.fields.customer_code;
    if (!same || !header.is_open()) return std::nullopt;
    return header;
}

// Copies the permitted differences into the earlier header, then compares all bytes. An order that
// became a printed order passes; a printed order that went back to plain order does not.
bool is_unchanged(const DocumentHeader& read, const DocumentHeader& now) {
    DocumentHeader as_read = read;
    if (read.status == DocumentStatus::order && now.status == DocumentStatus::printed_order)
        as_read.status = now.status;
    as_read.next_order_record = now.next_order_record;
    return same_bytes(as_read, now);
}

std::optional<DocumentHeader> reread_unchanged_document(const IVTOP& ivtop, const Document& opened,
                                                        Caller caller) {
    const DocumentHeader header = ivtop.read(opened.record, caller);
    // Testing the opened copy is enough, because is_unchanged ties the current status to it, apart
    // from the printing it permits.
    if (!opened.fields.is_open() || !is_unchanged(opened.fields, header)) return std::nullopt;
    return header;
}

bool lines_unchanged(const IVBODY& ivbody, const DocumentHeader& header, const DocumentLines& read,
                     Caller caller) {
    // The lengths must match too, so an added or removed line counts as a change. `read` has to
    // come from live_lines: a free record in it would never find its match.
    return std::ranges::equal(
        live_lines(ivbody, header, caller), read, [](const auto& now, const auto& as_read) {
            return now.record == as_read.record && same_bytes(now.fields, as_read.fields);
        });
}

int next_order_number(const ARCUSTS& arcusts) {
    // Adding a half first gives the nearest whole number, so a counter held as 1233.9999 yields
    // 1234.
    return whole_part(arcusts.header().next_order_number + 0.5);
}

int take_order_number(const ARCUSTS& arcusts, const IVTOP& ivtop, const INSERIAL& inserial,
                      RecordNumber customer_record, int highest) {
    std::set<int> taken;
    // Without a customer record the set stays empty, and the counter's number is given out
    // unchecked.
    if (customer_record > 0) {
        const Customer customer = arcusts.read(customer_record);
        for (const auto& [record, document] : customer_documents(ivtop, customer))
            taken.insert(whole_part(value_of(document.number().str())));
        for (const auto& [record, serial] : inserial.all()) {
            if (!serial.is_free() && serial.is_from_a_sale() &&
                serial.customer_code == customer.customer_code)
                taken.insert(whole_part(value_of(serial.order_number.str())));
        }
    }
    int number = next_order_number(arcusts);
    // A counter that was never set holds 0, and a document numbered 0 would count as not numbered yet.
    if (number < 1 || number > highest) number = 1;
    // With 5 and 6 taken and the counter at 5, this ends at 7 and 8 is stored. The count of steps
    // ends the search even if every number up to `highest` were taken.
    for (std::size_t passed = 0; taken.contains(number) && passed < taken.size(); ++passed)
        number = number >= highest ? 1 : number + 1;
    CustomerControl control = arcusts.header();
    // This can store `highest` + 1; the range check of the next call then starts again at 1.
    control.next_order_number = number + 1;
    arcusts.write_header(control);
    return number;
}

}  // namespace torvanek

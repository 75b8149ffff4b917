#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/customers/customer.h"
#include "records/items/serial_record.h"
#include "records/orders/document_header.h"
#include "records/orders/document_line.h"

namespace torvanek {

using Document = Numbered<DocumentHeader>;
using DocumentLines = std::vector<Numbered<DocumentLine>>;

/// The records of a document's chain in their order, the free ones too. A chain that enters a line of another
/// document is error 63, so that nothing of either is posted, printed, copied or overwritten through it.
DocumentLines line_records(const IVBODY& ivbody, const DocumentHeader& header,
                           Caller caller = Caller::current());

/// The lines of a document in their order, without the free records.
DocumentLines live_lines(const IVBODY& ivbody, const DocumentHeader& header,
                         Caller caller = Caller::current());

/// Adds lines in new records behind the document's last record, inside an update that holds `IVBODY`. A
/// document that had none gets its `first_line_record`: the caller writes the header. Throws `FileFull`.
void append_lines(const IVBODY& ivbody, DocumentHeader& header, const std::vector<DocumentLine>& lines);

/// A customer's documents of every status, oldest first. A loop is error 63 that names the customer.
std::vector<Document> customer_documents(const IVTOP& ivtop, const Customer& customer,
                                         Caller caller = Caller::current());

/// What the damage of a loop in the customer's chain of documents is said to be.
std::string loop_in_documents_of(const Customer& customer);

/// Adds a document at the end of the file and of its customer's chain, inside an update that holds
/// `ARCUSTS` and `IVTOP`. This changes the customer or its last document, so copies of those are out of
/// date afterwards. Throws `FileFull`.
RecordNumber append_document(const IVTOP& ivtop, const ARCUSTS& arcusts, RecordNumber customer_record,
                             const DocumentHeader& header);

/// What the user is told when a document is no longer as it was read.
inline constexpr std::string_view changed_at_another_station = "Order was changed at another station.";

/// The header as it stands now. Nothing when it is no longer the open document that was read before: it
/// has been posted or deleted meanwhile.
std::optional<DocumentHeader> reread_open_document(const IVTOP& ivtop, const Document& opened,
                                                   Caller caller = Caller::current());

/// Whether `now` is still the header that was read. Neither a slip or confirmation printed meanwhile nor
/// a later document of the same customer changes anything that a save writes, so those do not count.
bool is_unchanged(const DocumentHeader& read, const DocumentHeader& now);

/// The header as it stands now, to be called under the locks of a save. Nothing when another station has
/// changed, posted or deleted the document since `opened` was read: saving then would undo its work.
std::optional<DocumentHeader> reread_unchanged_document(const IVTOP& ivtop, const Document& opened,
                                                        Caller caller = Caller::current());

/// Whether the document's lines are still those that were read, record for record, to be called under the
/// lock of `IVBODY`.
bool lines_unchanged(const IVBODY& ivbody, const DocumentHeader& header, const DocumentLines& read,
                     Caller caller = Caller::current());

/// The numbers after which order entry, and a back order, start again at 1.
inline constexpr int highest_order_number = 999'998;
inline constexpr int highest_back_order_number = 999'990;

/// The number that the next order or credit note would get, as stored.
int next_order_number(const ARCUSTS& arcusts);

/// Gives out the next number, inside an update that holds `ARCUSTS` and `IVTOP`. A number that one of the
/// customer's documents has already is passed over, as after the counter was set back or came round: the
/// customer's code and a number name one document, whose serial numbers are its own. So is a number that the
/// customer's serial records in `inserial` name, as those of an invoice that was removed once printed still
/// do.
int take_order_number(const ARCUSTS& arcusts, const IVTOP& ivtop, const INSERIAL& inserial,
                      RecordNumber customer_record, int highest = highest_order_number);

}  // namespace torvanek

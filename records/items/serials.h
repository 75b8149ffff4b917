#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "records/customers/customer_files.h"
#include "records/items/item.h"
#include "records/items/serial_record.h"
#include "records/orders/document_header.h"

namespace torvanek {

using SerialRecords = std::vector<Numbered<SerialRecord>>;

/// An item's serial records in chain order, without the free ones.
SerialRecords live_serials(const INSERIAL& inserial, const Item& item, Caller caller = Caller::current());

/// Whether a record names the document: its customer and its number. Order entry gives a number to a
/// customer's document only once, so these name one document, and the records of another customer's
/// document with the same number are never its own.
bool names_document(const SerialRecord& serial, const DocumentHeader& header);

/// Those that are reserved for a document, by order entry or at the point of sale, and not posted yet.
/// `header` may be the document as it was open or as it has just been posted.
SerialRecords reserved_serials(const INSERIAL& inserial, const Item& item, const DocumentHeader& header,
                               Caller caller = Caller::current());

/// Which records of a sale `SaleDocuments` reads the documents of.
enum class SalesRead {
    /// Those that still hold a number as on an open document.
    holding,
    /// Every record of a sale, to tell whom each sold it to.
    all,
};

/// The documents that records of a sale name, by customer code and document number, as they stand now. A
/// document that is not among them has gone from the files.
class SaleDocuments {
public:
    /// Reads the headers that `serials` name.
    SaleDocuments(const IVTOP& ivtop, const CustomerFiles& customers, const SerialRecords& serials,
                  SalesRead read = SalesRead::holding, Caller caller = Caller::current());
    explicit SaleDocuments(std::map<std::string, DocumentHeader> headers = {})
        : headers_(std::move(headers)) {}

    /// Of two documents with one number, the one that is still open, or else the posted one.
    const DocumentHeader* of(const SerialRecord& serial) const;

    /// The customer that a record's document bills; when the document has gone, the bill-to of its
    /// customer as it stands now.
    Text<6> bill_to_of(const SerialRecord& serial) const;

    static std::string key_of(const Text<6>& customer_code, const RightText<6>& number) {
        return customer_code.str() + number.str();
    }

private:
    std::map<std::string, DocumentHeader> headers_;
    /// By customer code.
    std::map<Text<6>, Text<6>> bill_tos_;
};

/// Where one serial or lot number of an item stands, leaving out what `header` holds of it itself.
///
/// An open order holds what it ships of a number; what it orders beyond that is a back order. Once the order
/// is posted, or gone from the files, its records count as sold for what it shipped, whether or not the
/// posting marked them. A posted credit note gives back what it returned the same way.
struct SerialStanding {
    /// One when the stock records give no quantity: a serial number is one unit. 0 when it has left stock:
    /// then it can be shipped on one document at a time.
    double in_stock = 0;
    /// Shipped on other open orders and back orders.
    double on_order = 0;
    /// Invoiced, less what credit notes took back.
    double sold = 0;
    /// The order that holds it last, or else the invoice that sold it last.
    std::string held_by;

    /// Whether a document may ship `quantity` of it. Credit notes may have any.
    bool admits(double quantity) const;
    double left() const { return in_stock - on_order - sold; }
};

SerialStanding standing_of(const SerialRecords& serials, const SaleDocuments& documents,
                           const Text<16>& serial_number, const Text<16>& grid_column,
                           const DocumentHeader& header);

/// Which quantity of a credit note takes a number back.
enum class TakenBack { credited, returned };

/// What a credit note may take back of one number.
struct Returnable {
    /// What posted invoices sold of it to the credit note's bill-to.
    double sold = 0;
    /// That, less what the bill-to's other credit notes, open or posted, take back of it.
    double left = 0;
};

/// `SaleDocuments` must have read all the sales.
Returnable returnable(const SerialRecords& serials, const SaleDocuments& documents,
                      const Text<16>& serial_number, const Text<16>& grid_column,
                      const DocumentHeader& credit_note, TakenBack taken);

/// Inside an update that holds `INSERIAL`.
void free_serial(const INSERIAL& inserial, RecordNumber record);

/// Puts a record into the item's chain, inside an update that holds `INVENTOR` and `INSERIAL`. `add_serial`
/// takes the first free record of the chain when there is one; `append_serial` always a new one at its end.
/// The first record of a chain changes the item, so a copy of it is out of date afterwards.
void add_serial(const INSERIAL& inserial, const INVENTOR& inventor, RecordNumber item_record,
                SerialRecord serial);
void append_serial(const INSERIAL& inserial, const INVENTOR& inventor, RecordNumber item_record,
                   const SerialRecord& serial);

}  // namespace torvanek

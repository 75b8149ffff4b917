#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/files/work_file.h"
#include "records/items/item_files.h"
#include "records/items/serials.h"
#include "records/orders/document_header.h"
#include "records/orders/document_line.h"

namespace torvanek::order_lines {

/// What a document has of one serial or lot number. Neither quantity carries a sign.
struct SerialQuantities {
    Text<12> item_code;
    Text<16> serial_number;
    Text<16> grid_column;
    Single ordered_qty;
    Single shipped_qty;
};
static_assert(sizeof(SerialQuantities) == 52);

/// What a line orders and ships, or several lines together.
struct LineQuantities {
    double ordered = 0;
    double shipped = 0;
};

/// An item's serial records, with the documents that they name.
struct ItemSerials {
    SerialRecords serials;
    SaleDocuments documents;
};

ItemSerials serials_of(Station& station, const INSERIAL& inserial, const Item& item,
                       SalesRead read = SalesRead::holding);

/// Why a document cannot ship `quantity` of a number, told as the clerk is told it; nothing when it can.
std::optional<std::string> serial_refusal(const SerialStanding& standing, const Text<16>& number,
                                          const Text<16>& second_key, double quantity);

/// Why a credit note cannot take back `quantity` of a number, told as the clerk is told it; nothing when it
/// can.
std::optional<std::string> return_refusal(const Returnable& returnable, const Text<16>& number,
                                          const Text<16>& second_key, double quantity,
                                          const DocumentHeader& credit_note);

/// The serial numbers of the document in hand, in a work file that goes when this object does.
class SerialWork {
public:
    /// Leaves the file's stamp in the shared block.
    explicit SerialWork(Station& station);

    /// Takes in what is reserved for the document of the items on `lines`.
    void load(const ItemFiles& items, const DocumentHeader& header, const std::vector<DocumentLine>& lines);

    /// Whether what is reserved for the document is still what `load` took in, inside an update that holds
    /// `INSERIAL`.
    bool unchanged(const ItemFiles& items, const DocumentHeader& header) const;

    std::vector<Numbered<SerialQuantities>> of_item(const Text<12>& item_code) const;

    /// A record of 0 is a new one.
    void put(const Numbered<SerialQuantities>& entry);

    /// Gives up what the document has of the item's numbers, as when its line goes.
    void drop(const Text<12>& item_code);

    /// Gives up the item's numbers of one of its lines that goes while `others` stay: what the grid holds
    /// beyond the other lines, or what `held` names if more, but never more than the line orders and ships.
    /// First what `held` names, that line's own numbers, then the numbers entered last.
    void give_back(const Text<12>& item_code, const std::vector<SerialQuantities>& held, LineQuantities line,
                   LineQuantities others);

    /// Ships what is ordered of each of the item's numbers, as far as what is left of it goes; the rest is
    /// back-ordered.
    void ship_what_is_left(const Item& item, const DocumentHeader& header);

    /// A number of the items on `lines` that the document ships beyond what is left of it, or that a credit
    /// note takes back beyond what was sold to its bill-to, as another document may have taken it or it may
    /// have been sold since the clerk chose it. Inside an update that holds `INVENTOR` and `INSERIAL`.
    std::optional<std::string> taken_meanwhile(const ItemFiles& items, const DocumentHeader& header,
                                               const std::vector<DocumentLine>& lines) const;

    /// Puts the numbers of the items on `lines` in place of what was reserved for the document, those of the
    /// `replaced` lines included. Inside an update that holds `INVENTOR` and `INSERIAL`.
    void save(const ItemFiles& items, const DocumentHeader& header, const std::vector<DocumentLine>& replaced,
              const std::vector<DocumentLine>& lines);

private:
    std::vector<Numbered<SerialQuantities>> all() const;
    SerialRecords reserved(const ItemFiles& items, const DocumentHeader& header) const;

    Station& station_;
    const int start_time_;
    WorkFile file_;
    int count_ = 0;
    std::set<Text<12>> items_loaded_;
    SerialRecords reserved_loaded_;
};

}  // namespace torvanek::order_lines

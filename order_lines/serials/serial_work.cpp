/*
 * Holds the serial quantities of the document in hand in a work file, and turns them into
 * reservations in the serial file at the save. `load` fills it from the reservations that the
 * document already has and remembers them, so that `unchanged` can tell later whether another
 * station touched them. Entry then changes only the work file. At the save, `taken_meanwhile`
 * judges the quantities against the files once more, and `save` frees the old reservations and
 * writes new ones. Entries are numbered from 1 to `count_` and are set to zero, not removed, when
 * they are no longer wanted.
 */
#include "order_lines/serials/serial_work.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>
#include <set>

#include "library/common/rounding.h"
#include "library/common/sorting.h"
#include "platform/number_text.h"

namespace torvanek::order_lines {
namespace {

/// The minutes and seconds.
std::string stamp_of(int time) {
    // At 14:05:09 this is "0509", and the same again an hour later, so a stamp alone does not make
    // a name unique.
    return right(hhmmss(time), 4);
}

std::set<Text<12>> items_on(const std::vector<DocumentLine>& lines) {
    // A set gives each code once and in a fixed order. `unchanged` needs that order, as it
    // compares two readings position by position.
    std::set<Text<12>> codes;
    for (const DocumentLine& line : lines) {
        if (line.is_stock()) codes.insert(line.item_code);
    }
    return codes;
}

SerialRecords reserved_of(const INSERIAL& inserial, const ItemFiles& items, const DocumentHeader& header,
                          const Text<12>& item_code) {
    const auto item = find_item(items, item_code, header.division);
    // An item that is not found for the division counts as having no reservations.
    return item ? reserved_serials(inserial, item->fields, header) : SerialRecords();
}

std::string sort_key(const SerialQuantities& entry) {
    constexpr int sorted_column_width = 8;
    // Only the first 8 characters of the grid column take part, so columns that are alike up to
    // there have equal keys.
    return entry.item_code.str() + entry.serial_number.str() + left(entry.grid_column, sorted_column_width);
}

bool is_worth_saving(const SerialQuantities& entry) {
    if (is_free_marker(entry.serial_number) || is_free_marker(entry.grid_column)) return false;
    if (entry.serial_number.blank() && entry.grid_column.blank()) return false;
    // Entries zeroed by `drop` or `give_back` are left out here. Rounding makes a remainder such
    // as 0.00001 count as nothing.
    return FNROUND(entry.ordered_qty, 4) != 0 || FNROUND(entry.shipped_qty, 4) != 0;
}

std::string name_of(const Text<16>& number, const Text<16>& second_key) {
    return second_key.blank() ? number.trimmed() : number.trimmed() + " " + second_key.trimmed();
}

/// Of either quantity of a credit note.
std::optional<std::string> refusal_to_take_back(const SerialRecords& serials, const SaleDocuments& documents,
                                                const SerialQuantities& entry, const DocumentHeader& header) {
    // The ordered quantity is judged first, and the first refusal found is the one reported.
    for (const auto& [taken, quantity] : {std::pair(TakenBack::credited, entry.ordered_qty.value()),
                                          std::pair(TakenBack::returned, entry.shipped_qty.value())}) {
        const Returnable left =
            returnable(serials, documents, entry.serial_number, entry.grid_column, header, taken);
        if (auto refusal = return_refusal(left, entry.serial_number, entry.grid_column, quantity, header))
            return refusal;
    }
    return std::nullopt;
}

SerialRecord record_of(const SerialQuantities& entry, const Item& item, const DocumentHeader& header) {
    const bool credit_note = header.is_credit_note();
    const auto moved = [&](double quantity) {
        // The sign comes from the kind of document, whatever sign the entry has: 3 shipped is kept
        // as -3 on an order and as 3 on a credit note. `load` takes the absolute value to get 3
        // back from either.
        return FNROUND(std::abs(quantity) * (credit_note ? 1 : -1), 4);
    };
    return {.item_code = item.item_code,
            .location = item.location,
            .serial_number = entry.serial_number,
            .grid_column = entry.grid_column,
            .customer_code = header.customer_code,
            .order_number = header.number(),
            .po_number = header.po_number,
            .order_qty = moved(entry.ordered_qty),
            .invoiced_qty = moved(entry.shipped_qty),
            .extra_value_3 = 1,
            .transaction_date = header.order_date,
            .serial_status = credit_note ? SerialStatus::on_credit_note : SerialStatus::on_order,
            .source_code = serial_from_order_entry};
}

}  // namespace

ItemSerials serials_of(Station& station, const INSERIAL& inserial, const Item& item, SalesRead read) {
    SerialRecords serials = live_serials(inserial, item);
    // Built from `serials`, so this has to come before they are moved into the result.
    SaleDocuments documents{IVTOP(station), CustomerFiles(station), serials, read};
    return {std::move(serials), std::move(documents)};
}

std::optional<std::string> serial_refusal(const SerialStanding& standing, const Text<16>& number,
                                          const Text<16>& second_key, double quantity) {
    if (standing.admits(quantity)) return std::nullopt;
    const std::string name = name_of(number, second_key);
    // The messages go from partly available to gone. With 2 left and 5 wanted the clerk reads that
    // only 2 are left; with none left, the number is reported as on another document or as sold.
    if (standing.in_stock > 0 && standing.left() > 0)
        return "Only " + trim(number_text(FNROUND(standing.left(), 4))) + " of " + name + " left.";
    if (standing.on_order > 0) return name + " is on " + standing.held_by + ".";
    if (standing.held_by.empty()) return name + " has been sold.";
    return name + " has been sold on " + standing.held_by + ".";
}

std::optional<std::string> return_refusal(const Returnable& returnable, const Text<16>& number,
                                          const Text<16>& second_key, double quantity,
                                          const DocumentHeader& credit_note) {
    // Both sides are rounded, so a difference beyond the fourth decimal does not refuse a return.
    // A quantity of 0 passes when nothing is left.
    if (FNROUND(quantity, 4) <= FNROUND(returnable.left, 4)) return std::nullopt;
    const std::string name = name_of(number, second_key);
    const std::string bill_to = credit_note.bill_to().trimmed();
    if (returnable.left > 0)
        return bill_to + " can take back only " + trim(number_text(FNROUND(returnable.left, 4))) + " of " +
               name + ".";
    // What was sold to the bill-to and has all come back was sold to it all the same.
    if (returnable.sold > 0) return name + " has been taken back from " + bill_to + ".";
    return name + " was not sold to " + bill_to + ".";
}

// The naming function of `file_` uses `start_time_`, which therefore has to be initialised before
// it. Another attempt moves the stamp on by a second, from "0509" to "0510".
SerialWork::SerialWork(Station& station)
    : station_(station),
      start_time_(whole_part(station.clock.seconds_since_midnight())),
      file_(
          station.files,
          [&](int attempt) { return FNNEWPATH(station.shared, "OELN" + stamp_of(start_time_ + attempt)); },
          sizeof(SerialQuantities)) {
    // Taken from the attempt that succeeded, so that the shared stamp matches the name of the file
    // in use.
    station.shared.work_file_stamp = stamp_of(start_time_ + file_.attempt());
}

void SerialWork::load(const ItemFiles& items, const DocumentHeader& header,
                      const std::vector<DocumentLine>& lines) {
    const INSERIAL inserial(station_);
    // Remembered apart from the lines, because the clerk may change those. The later comparison
    // has to read the same items as this loop.
    items_loaded_ = items_on(lines);
    for (const Text<12>& code : items_loaded_) {
        for (const auto& reserved : reserved_of(inserial, items, header, code)) {
            const SerialRecord& serial = reserved.fields;
            // No record number is given, so `put` appends the entry.
            put({.fields = {code, serial.serial_number, serial.grid_column,
                            std::abs(serial.order_qty.value()), std::abs(serial.invoiced_qty.value())}});
            reserved_loaded_.push_back(reserved);
        }
    }
}

bool SerialWork::unchanged(const ItemFiles& items, const DocumentHeader& header) const {
    // Lists of different length are unequal too, so a reservation added or freed elsewhere is
    // noticed as well as a changed one. This has to run before `save`, which replaces the
    // reservations itself.
    return std::ranges::equal(reserved(items, header), reserved_loaded_,
                              [](const auto& now, const auto& then) {
                                  return now.record == then.record && same_bytes(now.fields, then.fields);
                              });
}

SerialRecords SerialWork::reserved(const ItemFiles& items, const DocumentHeader& header) const {
    const INSERIAL inserial(station_);
    SerialRecords serials;
    for (const Text<12>& code : items_loaded_) {
        const SerialRecords of_item = reserved_of(inserial, items, header, code);
        serials.insert(serials.end(), of_item.begin(), of_item.end());
    }
    return serials;
}

std::vector<Numbered<SerialQuantities>> SerialWork::all() const {
    std::vector<Numbered<SerialQuantities>> entries;
    // Zeroed entries are returned as well; callers that write reservations filter them with
    // `is_worth_saving`.
    for (RecordNumber record = 1; record <= count_; ++record) {
        entries.push_back({record, file_.read_as<SerialQuantities>(record)});
    }
    return entries;
}

std::vector<Numbered<SerialQuantities>> SerialWork::of_item(const Text<12>& item_code) const {
    auto entries = all();
    std::erase_if(entries, [&](const auto& entry) { return entry.fields.item_code != item_code; });
    return entries;
}

void SerialWork::put(const Numbered<SerialQuantities>& entry) {
    // The new number is not handed back, so putting the same unnumbered entry twice makes two
    // records.
    file_.write_as(entry.record > 0 ? entry.record : ++count_, entry.fields);
}

void SerialWork::drop(const Text<12>& item_code) {
    for (auto [record, entry] : of_item(item_code)) {
        // Zeroing keeps the numbering without gaps, which `all` needs to read from 1 to `count_`.
        entry.ordered_qty = 0;
        entry.shipped_qty = 0;
        put({record, entry});
    }
}

// Takes one line's share of the item's quantities out of the work file, ordered and shipped each
// by itself. The numbers in `held` are drawn on first, and the rest comes from the last entries
// backwards.
void SerialWork::give_back(const Text<12>& item_code, const std::vector<SerialQuantities>& held,
                           LineQuantities line, LineQuantities others) {
    auto entries = of_item(item_code);
    const auto take = [&](Single SerialQuantities::*field, double of_line, double of_others) {
        double of_grid = 0;
        for (const auto& entry : entries) of_grid += entry.fields.*field;
        double of_held = 0;
        for (const SerialQuantities& entry : held) of_held += entry.*field;
        // What the other lines cannot hold goes as well, but never more than the line had.
        const double beyond_others = FNROUND(of_grid - of_others, 4);
        // With 8 in the grid, 5 on the line, 6 on the others and 1 held, 2 are beyond the others,
        // so 2 go. If the others had 8, only the 1 held would go; if they had 0, the line's 5
        // would be the limit.
        double wanted = FNMAX(
            FNMIN(FNMAX(FNROUND(of_held, 4), beyond_others), FNMIN(FNROUND(of_line, 4), FNROUND(of_grid, 4))),
            0);
        const auto take_from = [&](SerialQuantities& entry, double most) {
            // Three limits apply: what the entry has, what the caller allows, and what is still
            // wanted. `wanted` is shared by both passes below, so the second takes only what the
            // first left over.
            const double taken = FNMIN(FNMIN(FNROUND(entry.*field, 4), FNROUND(most, 4)), wanted);
            if (taken <= 0) return;
            entry.*field = FNROUND(entry.*field - taken, 4);
            wanted = FNROUND(wanted - taken, 4);
        };
        for (const SerialQuantities& line_held : held) {
            for (auto& [record, entry] : entries) {
                if (entry.serial_number == line_held.serial_number &&
                    entry.grid_column == line_held.grid_column)
                    take_from(entry, line_held.*field);
            }
        }
        // If 1 of A was held, 2 are wanted and the entries are A with 3 and B with 5, the pass
        // above takes 1 from A and this one takes 1 from B.
        for (auto& entry : std::views::reverse(entries)) take_from(entry.fields, wanted);
    };
    take(&SerialQuantities::ordered_qty, line.ordered, others.ordered);
    take(&SerialQuantities::shipped_qty, line.shipped, others.shipped);
    // The entries carry their record numbers, so they are overwritten in place, once for both
    // quantities.
    for (const auto& entry : entries) put(entry);
}

void SerialWork::ship_what_is_left(const Item& item, const DocumentHeader& header) {
    const auto entries = of_item(item.item_code);
    // Leaves before the serial chain and its documents are read, which an item without entries
    // does not need.
    if (entries.empty()) return;
    const ItemSerials chain = serials_of(station_, INSERIAL(station_), item);
    for (auto [record, entry] : entries) {
        const double ordered = FNROUND(entry.ordered_qty, 4);
        const SerialStanding standing =
            standing_of(chain.serials, chain.documents, entry.serial_number, entry.grid_column, header);
        // A credit note ships all that it orders here, without a look at the stock. An order for 5
        // with 3 left ships 3, and the ordered 5 stays as it is.
        if (header.is_credit_note() || standing.admits(ordered)) {
            entry.shipped_qty = ordered;
        } else {
            // What is left can be below zero, and the floor keeps that from becoming a negative
            // shipment.
            entry.shipped_qty = standing.in_stock > 0 ? std::max(FNROUND(standing.left(), 4), 0.0) : 0;
        }
        put({record, entry});
    }
}

std::optional<std::string> SerialWork::taken_meanwhile(const ItemFiles& items, const DocumentHeader& header,
                                                       const std::vector<DocumentLine>& lines) const {
    const bool credit_note = header.is_credit_note();
    const INSERIAL inserial(station_);
    const std::set<Text<12>> on_lines = items_on(lines);
    // Keeps the chain and documents of an item, so that they are read once however many of its
    // numbers are entered.
    std::map<Text<12>, ItemSerials> chains;
    for (const auto& [record, entry] : all()) {
        // The same entries are skipped as in `save`, so a refusal concerns only what would be
        // written.
        if (!on_lines.contains(entry.item_code) || !is_worth_saving(entry)) continue;
        const auto item = find_item(items, entry.item_code, header.division);
        if (!item) continue;
        auto chain = chains.find(entry.item_code);
        if (chain == chains.end()) {
            const SalesRead read = credit_note ? SalesRead::all : SalesRead::holding;
            chain = chains.emplace(entry.item_code, serials_of(station_, inserial, item->fields, read)).first;
        }
        const auto& [serials, documents] = chain->second;
        // A credit note has both quantities judged. On an order only the shipped one counts, since
        // ordering more than is left is allowed.
        if (auto refusal = credit_note ? refusal_to_take_back(serials, documents, entry, header)
                                       : serial_refusal(standing_of(serials, documents, entry.serial_number,
                                                                    entry.grid_column, header),
                                                        entry.serial_number, entry.grid_column,
                                                        FNROUND(entry.shipped_qty, 4)))
            return refusal;
    }
    return std::nullopt;
}

void SerialWork::save(const ItemFiles& items, const DocumentHeader& header,
                      const std::vector<DocumentLine>& replaced, const std::vector<DocumentLine>& lines) {
    const INSERIAL inserial(station_);
    // Sorting moves entries to other records, so they are read only afterwards, and numbers
    // obtained earlier no longer fit. The reservations are then added in the order of the key.
    SPEHEAPS<SerialQuantities>(file_, count_, sort_key);
    const auto entries = all();

    // Takes in items whose lines were removed as well as items with zeroed entries, so that their
    // old reservations go too.
    std::set<Text<12>> released = items_on(replaced);
    for (const auto& [record, entry] : entries) released.insert(entry.item_code);
    for (const Text<12>& code : released) {
        // Old reservations are freed before new ones are added, so an order cut from 3 to 2 ends
        // with one reservation of 2 and not with both.
        for (const auto& [record, serial] : reserved_of(inserial, items, header, code))
            free_serial(inserial, record);
    }

    // Posting and deletion find serial numbers through the lines, so one without a line would stay for ever.
    const std::set<Text<12>> on_lines = items_on(lines);
    for (const auto& [record, entry] : entries) {
        if (!on_lines.contains(entry.item_code) || !is_worth_saving(entry)) continue;
        if (const auto item = find_item(items, entry.item_code, header.division)) {
            add_serial(inserial, items.inventor, item->record, record_of(entry, item->fields, header));
        }
    }
}

}  // namespace torvanek::order_lines

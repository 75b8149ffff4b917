/*
 * Finds items by code, with or without their location, through the sorted index and reads them
 * from the inventory file. Which of the two `find_item` does is settled once, when the files are
 * opened. The searches all end in `item_found`, which turns a miss into an empty result before any
 * record is read.
 */
#include "records/items/item_files.h"

namespace torvanek {
namespace {

std::optional<Numbered<Item>> item_found(const ItemFiles& items, const Search& search, Caller caller) {
    if (!search.found) return std::nullopt;
    return Numbered<Item>{search.record, items.inventor.read(search.record, caller)};
}

}  // namespace

ItemFiles::ItemFiles(Station& station, Caller caller) : index(station, caller), inventor(station, caller) {
    const Text<2> location = inventor.header(caller).single_location;
    // Both conditions must hold: while the header's location is blank the option stays empty, and
    // `find_item` goes on comparing locations.
    if (station.shared.keeps_one_location() && !location.blank()) single_location = location;
}

std::optional<Numbered<Item>> find_item(const ItemFiles& items, const Text<12>& code, const Text<2>& location,
                                        Caller caller) {
    return items.single_location ? find_item_anywhere(items, code, caller)
                                 : find_item_at(items, code, location, caller);
}

std::optional<Numbered<Item>> find_item_at(const ItemFiles& items, const Text<12>& code,
                                           const Text<2>& location, Caller caller) {
    // The index is sorted by code and then location, so the key joins them in that order.
    return item_found(items, SPEBINRY(keyed_by_location(items.index), code.str() + location.str(), caller),
                      caller);
}

std::optional<Numbered<Item>> find_item_anywhere(const ItemFiles& items, const Text<12>& code,
                                                 Caller caller) {
    return item_found(items, SPEBINRY(items.index, code, caller), caller);
}

std::optional<Numbered<Item>> find_item_anywhere(const ItemFiles& items, const OverflowList& overflow,
                                                 const Text<12>& code, Caller caller) {
    auto item = find_item_anywhere(items, code, caller);
    // The overflow list is unsorted and searched only after the index has missed.
    return item ? item : item_found(items, SPILNEAR(overflow, code), caller);
}

}  // namespace torvanek

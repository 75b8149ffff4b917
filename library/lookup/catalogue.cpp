/*
 * Works out how wide a catalogue's codes are, and turns a short pick list into a catalogue held
 * wholly in the overflow list.
 */
#include "library/lookup/catalogue.h"

#include <algorithm>

#include "library/common/texts.h"

namespace torvanek {

int code_width_of(const Catalogue& catalogue) {
    const MergedIndex& index = catalogue.index;
    if (catalogue.code_width > 0) return catalogue.code_width;
    if (index.file) return index.file->key_width();
    return index.overflow.empty() ? 0 : length_of(index.overflow.front().key);
}

Catalogue catalogue_of(const PickList& list, int code_width, std::string prompt) {
    Catalogue catalogue = {.prompt = std::move(prompt), .code_width = code_width};
    OverflowList& entries = catalogue.index.overflow;
    int name_width = 0;
    for (const PickItem& item : list) {
        // Numbered before the sort, so the record still leads to the item's place in the list:
        // from B, A the sorted A keeps record 2.
        entries.push_back({FNPADRIGHT(item.code, code_width), static_cast<RecordNumber>(entries.size() + 1)});
        name_width = std::max(name_width, length_of(item.description));
    }
    std::ranges::stable_sort(entries, {}, &IndexEntry::key);
    // The function holds its own copy of the list, so the catalogue may outlive the caller's.
    catalogue.description = {"Name", name_width,
                             [list](RecordNumber place) { return list.at(place - 1).description; }};
    return catalogue;
}

}  // namespace torvanek

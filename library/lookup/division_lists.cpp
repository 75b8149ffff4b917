/*
 * Derives sorted lists of divisions and profit centres from the shared block's table, finds single
 * records in it, and copies one record's values into the block's current-division fields. Several
 * records may name the same division with different profit centres, so the lists drop repeats and
 * the searches stop at the first match.
 */
#include "library/lookup/division_lists.h"

#include <algorithm>
#include <cmath>

namespace torvanek {
namespace {

/// Keeps the list in order. The first name given to a code stands.
void add_once(PickList& list, const PickItem& item) {
    // Needs a list already sorted by code, as one is that was filled from empty by this function
    // alone.
    const auto place = std::ranges::lower_bound(list, item.code, {}, &PickItem::code);
    if (place == list.end() || place->code != item.code) list.insert(place, item);
}

template <class Predicate>
const DivisionRecord* first_record(const SHAREDBLOCK& shared, Predicate matches) {
    const auto record = std::ranges::find_if(shared.division_records, matches);
    // The pointer leads into the table itself, so it is good only while the table stays unchanged.
    return record == shared.division_records.end() ? nullptr : &*record;
}

float to_four_decimals(float rate) {
    constexpr double scale = 10000;
    // Worked in double: 0.08254 becomes 825.4, then 825, then 0.0825.
    return static_cast<float>(std::round(rate * scale) / scale);
}

}  // namespace

PickList division_list(const SHAREDBLOCK& shared) {
    PickList list;
    for (const DivisionRecord& record : shared.division_records) {
        add_once(list, {record.division.str(), record.division_name.str()});
    }
    return list;
}

PickList profit_center_list(const SHAREDBLOCK& shared, std::string_view division) {
    PickList list;
    for (const DivisionRecord& record : shared.division_records) {
        if (record.division == division)
            add_once(list, {record.profit_center.str(), record.profit_center_name.str()});
    }
    return list;
}

const DivisionRecord* find_division(const SHAREDBLOCK& shared, std::string_view division) {
    return first_record(shared, [&](const DivisionRecord& record) { return record.division == division; });
}

const DivisionRecord* find_division(const SHAREDBLOCK& shared, std::string_view division,
                                    std::string_view profit_center) {
    return first_record(shared, [&](const DivisionRecord& record) {
        return record.division == division && record.profit_center == profit_center;
    });
}

void set_current_division(SHAREDBLOCK& shared, const DivisionRecord& record) {
    shared.current_division = record.division.str();
    shared.current_division_name = record.division_name.trimmed();
    // The rates are those of the record passed in, not of the division's first record.
    shared.division_tax1_rate = to_four_decimals(record.tax1_rate);
    shared.division_tax2_rate = to_four_decimals(record.tax2_rate);
}

}  // namespace torvanek

#pragma once

#include <string_view>

#include "library/lookup/pick_list.h"

namespace torvanek {

/// Each division of the shared block's table once, with its 29-character name.
PickList division_list(const SHAREDBLOCK& shared);

/// Each profit centre of `division` once, with its 29-character name.
PickList profit_center_list(const SHAREDBLOCK& shared, std::string_view division);

/// The first record of the division, or of the pair; null when the table has none.
const DivisionRecord* find_division(const SHAREDBLOCK& shared, std::string_view division);
const DivisionRecord* find_division(const SHAREDBLOCK& shared, std::string_view division,
                                    std::string_view profit_center);

/// Makes the record's division the current one, with its name and tax rates.
void set_current_division(SHAREDBLOCK& shared, const DivisionRecord& record);

}  // namespace torvanek

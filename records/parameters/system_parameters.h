#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "library/common/paths.h"

namespace torvanek {

/// The settings of the suite. Each record has a fixed number and a layout of its own. Founding writes them,
/// so the file is empty only in a company that has neither customers nor documents.
struct SYSPARAM : RecordFile {
    explicit SYSPARAM(Station& station, Caller caller = Caller::current());
};

/// How many pairs of division and profit centre a company can have.
inline constexpr int most_divisions = 34;

/// Fills the shared block's `division_records`. An empty file, which only a company without customers or
/// documents has, leaves the table as it arrived; one that counts more than `most_divisions` is error 63.
void load_division_table(Station& station, Caller caller = Caller::current());

/// Inside an update that holds `SYSPARAM`.
void write_division_table(const SYSPARAM& sysparam, const std::vector<DivisionRecord>& divisions);

/// The last date, YYMMDD, that may no longer be posted to; empty when no period is closed.
std::string closed_through_date(const SYSPARAM& sysparam);

/// An empty date opens all periods. Inside an update that holds `SYSPARAM`.
void write_closed_through_date(const SYSPARAM& sysparam, std::string_view date);

}  // namespace torvanek

#pragma once

#include <string>

#include "dialogs/selection/answers.h"
#include "dialogs/selection/asking.h"
#include "library/lookup/pick_list.h"

// Each takes one code of a short list, or all when it is cleared. A list of one code is not asked about.

namespace torvanek {

/// Texts that are left empty are those of the reports: "Print report for division '{}'." and its like.
struct PickQuestion {
    int line = 0;
    std::string help;
    std::string echo;
    std::string blank_echo;
    /// In place of `echo` when the list has one code.
    std::string sole_echo;
    /// When false, a longer list is answered with all.
    bool asked = true;
};

SelectionField division_field(SelectionScreen& screen, const PickQuestion& question, CodeFilter& division);

/// Offers the profit centres of `division` as that stands at each visit; none for all divisions.
SelectionField profit_center_field(SelectionScreen& screen, const PickQuestion& question,
                                   const CodeFilter& division, CodeFilter& profit_center);

/// `reps` is a `sales_rep_list`.
SelectionField sales_rep_field(SelectionScreen& screen, const PickQuestion& question, PickList reps,
                               CodeFilter& rep);

}  // namespace torvanek

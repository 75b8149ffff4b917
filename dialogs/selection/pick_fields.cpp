/*
 * Makes the fields that take a code from a short list held in memory: divisions, profit centres
 * and sales reps. All three go through one function, which gets the usual texts and measures of
 * its kind of list and replaces them where the question has its own. It either settles the answer
 * without asking or repeats the entry until the code is in the list or blank. The answer is
 * written through a reference that must outlive the field.
 */
#include "dialogs/selection/pick_fields.h"

#include "library/lookup/division_lists.h"

namespace torvanek {
namespace {

/// A kind of list: its usual texts, and the places of its code and name.
struct ListKind {
    std::string_view help, echo, blank_echo;
    // These defaults suit divisions and profit centres; sales reps set their own code width and
    // box.
    int code_width = 2;
    Position box_at = {23, 25};
    int name_width = 29;
};

constexpr ListKind divisions = {"Clear any entry, press <enter> for all divisions.",
                                "Print report for division '{}'.", "Print report for all divisions."};

constexpr ListKind profit_centers = {"Clear any entry, press <enter> for all profit centers.",
                                     "Print report for profit center '{}'.",
                                     "Print report for all profit centers."};

constexpr ListKind sales_reps = {.help = "Clear any entry, press <enter> for all salesreps.",
                                 .echo = "Print report for salesrep '{name}'.",
                                 .blank_echo = "Print report for all salesreps.",
                                 .code_width = 3,
                                 .box_at = {23, 27},
                                 .name_width = 25};

std::string either(std::string_view given, std::string_view usual) {
    return std::string(given.empty() ? usual : given);
}

Key ask_from_list(SelectionScreen& screen, const ListKind& kind, const PickQuestion& question,
                  const PickList& list, CodeFilter& answer, Key onward) {
    Wording wording = {question.line, either(question.help, kind.help), either(question.echo, kind.echo),
                       either(question.blank_echo, kind.blank_echo)};
    const auto accept = [&](std::string_view code) {
        // The list is searched before the blank test, so a blank code means all only when the list
        // has no such code. Nothing is stored on a refusal.
        const auto index = index_in(list, code);
        if (!index && !is_blank(code)) {
            screen.refuse();
            return false;
        }
        answer = index ? CodeFilter{list[*index].code, trim_right(list[*index].description)} : CodeFilter{};
        echo_answer(screen, wording, answer.code, answer.name);
        return true;
    };
    // Nothing is typed here, so the arriving key is returned and the cursor keeps its direction.
    // `accept` still runs, to store the answer and show its sentence. A longer list that is not
    // asked about is answered with a blank code and so shows the blank echo, not `sole_echo`.
    if (list.size() == 1 || !question.asked) {
        wording.echo = either(question.sole_echo, wording.echo);
        accept(list.size() == 1 ? list.front().code : "");
        return onward;
    }

    const auto ask = [&](std::string_view offered) {
        const Position at = screen.prompt(wording.line, wording.help);
        const NameBox box(screen.station(), kind.box_at, kind.name_width);
        const PickEntry entry = SPISCROL(
            screen.station(), list,
            {.at = at, .description_at = box.inside(), .width = kind.code_width, .blank_allowed = true},
            offered);
        return Entry{entry.code, entry.key};
    };
    // The stored code may come from another list, as when the division has changed since the last
    // visit. It is then offered as empty, but the old answer stays until a new one is accepted.
    return ask_until_accepted(index_in(list, answer.code) ? answer.code : "", ask, accept);
}

}  // namespace

SelectionField division_field(SelectionScreen& screen, const PickQuestion& question, CodeFilter& division) {
    return [&screen, question, &division](Key onward) {
        return ask_from_list(screen, divisions, question, division_list(screen.station().shared), division,
                             onward);
    };
}

SelectionField profit_center_field(SelectionScreen& screen, const PickQuestion& question,
                                   const CodeFilter& division, CodeFilter& profit_center) {
    return [&screen, question, &division, &profit_center](Key onward) {
        // Built anew at each visit, because the division may have changed in between. For all
        // divisions the list is empty, and then only a blank code is accepted.
        const PickList list =
            division.all() ? PickList{} : profit_center_list(screen.station().shared, division.code);
        return ask_from_list(screen, profit_centers, question, list, profit_center, onward);
    };
}

SelectionField sales_rep_field(SelectionScreen& screen, const PickQuestion& question, PickList reps,
                               CodeFilter& rep) {
    return [&screen, question, reps = std::move(reps), &rep](Key onward) {
        return ask_from_list(screen, sales_reps, question, reps, rep, onward);
    };
}

}  // namespace torvanek

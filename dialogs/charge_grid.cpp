/*
 * Lets the charges of a document be edited in a grid on the screen. `charges_of` turns the stored
 * lines of a document into charges by looking up their accounts, and `edit_charges` passes such a
 * list through a `ChargeGrid` and returns the result; storing it is left to the caller. The grid
 * works on one line at a time: it asks for the account, asks for the figures only after Enter, and
 * lets the key that left the line decide which comes next. This repeats until the closing question
 * is answered with yes.
 */
#include "dialogs/charge_grid.h"

#include <algorithm>
#include <limits>

#include "dialogs/catalogues.h"
#include "library/common/rounding.h"
#include "library/grids/grid_cell.h"
#include "library/grids/grid_frame.h"
#include "library/lookup/lookup_field.h"
#include "platform/number_text.h"
#include "records/figure_limits.h"

namespace torvanek {
namespace {

// Taken from the document's own array, so that the grid offers no more lines than a document can
// hold.
constexpr int most_charges = std::tuple_size_v<decltype(DocumentHeader::charge_lines)>;

/// What a cell takes, and what it says of a figure beyond.
struct CellLimits {
    FigureLimits figures;
    std::string_view refusal;
};

// There is no lower limit, so negative amounts pass. 999999 itself is still admitted.
constexpr CellLimits amount_cell_limits = {{std::numeric_limits<double>::lowest(), 999999},
                                           "The amount may be at most 999999."};
constexpr CellLimits tax_cell_limits = {percent_limits, "The tax percent must be from 0 to 100."};

constexpr GridCell account_cell = {.column = 3, .length = 6};
constexpr GridCell description_cell = {.column = 12, .length = 30};
constexpr GridCell division_cell = {.column = 45, .length = 2};
constexpr GridCell profit_center_cell = {.column = 50, .length = 2};
constexpr GridCell amount_cell = {54, 9, CellKind::double_number, "######.##"};
constexpr GridCell tax1_cell = {64, 6, CellKind::single_number, "###.##"};
constexpr GridCell tax2_cell = {72, 6, CellKind::single_number, "###.##"};

std::vector<GridColumn> columns_of(std::string_view country, const ChargeGridRules& rules) {
    const char* tax1 = country == "U" ? "State %" : country == "B" ? " City %" : "PST %";
    const std::string tax2(country == "U" ? rules.city_tax_title : country == "B" ? "VAT %" : "GST %");
    return {{"Acct #", 8}, {"Description", 32}, {"Dv", 4}, {"Pc", 4}, {"Amount", 9}, {tax1, 7}, {tax2, 7}};
}

class ChargeGrid {
public:
    ChargeGrid(Station& station, const ChargeGridRules& rules, const DocumentHeader& document,
               std::vector<Charge> charges)
        : station_(station), rules_(rules), document_(document), charges_(std::move(charges)) {
        // Under this rule a figure that is no number turns into 0 before anything is drawn or
        // offered. For a percent, `ask_figures` then offers the document's rate.
        if (!rules_.offers_damage_as_empty) return;
        for (Charge& charge : charges_) {
            ChargeLine& line = charge.line;
            if (!line.charge_amount.is_number()) line.charge_amount = 0;
            if (!line.charge_tax1_percent.is_number()) line.charge_tax1_percent = 0;
            if (!line.charge_tax2_percent.is_number()) line.charge_tax2_percent = 0;
        }
    }

    std::vector<Charge> edit() {
        SPGDBODY(station_, {.top_row = rules_.top_row,
                            .body_rows = most_charges,
                            .columns = columns_of(station_.shared.country_code, rules_)});
        // Any answer but yes starts again at the first line, with the changes made so far.
        do {
            // The loop has no step of its own: `act_on` moves `line_`, and the pass ends when it
            // reaches `most_charges`. Everything is drawn again before each line, since the last
            // key may have removed a charge and moved up those below.
            for (line_ = 0; line_ < most_charges;) {
                show_all();
                act_on(edit_line());
            }
            show_all();
        } while (!SPYESNO(station_, rules_.question, rules_.question_at));
        return charges_;
    }

private:
    int count() const { return static_cast<int>(charges_.size()); }
    int row_of(int line) const { return rules_.top_row + 3 + line; }
    // A line behind the last charge gives an empty one, so blank rows are drawn and edited like
    // the others.
    Charge charge_at(int line) const { return line < count() ? charges_[line] : Charge{}; }

    void act_on(Key key) {
        if (key == key_enter || (key == key_down && line_ + 1 < count())) ++line_;
        if (key == key_up) line_ = std::max(line_ - 1, 0);
        if (key == key_escape) line_ = most_charges;
        if (key == key_delete_line && rules_.deletes_lines && line_ < count()) {
            // `line_` stays where it is, so the charge that followed is edited next.
            charges_.erase(charges_.begin() + line_);
        }
    }

    /// Returns the key that left the line. Only the account's cell can be left by another than Enter.
    Key edit_line() {
        // The work is done on a copy. `charges_` changes only at the end, so the early return
        // below leaves the line as it was.
        Charge charge = charge_at(line_);
        const auto [key, account] = ask_account(charge);
        if (!account || is_one_of(key, key_insert_line, key_delete_line)) return key;
        // Leaving by another key with the account unchanged must not fetch its description,
        // division and profit center again.
        if (key == key_enter || account->account_number != charge.line.charge_account) {
            take_account(charge, *account);
        }
        if (key == key_enter) {
            // Drawn first, so that the description and the division of the account stand there
            // while the figures are asked.
            show(line_, charge);
            ask_figures(charge.line);
        }
        if (line_ < count()) {
            // Up and Escape drop a new line that has an account but no figures yet, unless the
            // rules keep it. Other keys that get here append it. A line that was there before is
            // stored in either case.
            charges_[line_] = charge;
        } else if (rules_.keeps_unfinished_line || !is_one_of(key, key_up, key_escape)) {
            charges_.push_back(charge);
        }
        return key;
    }

    /// Enter ends it only on an account that takes charges and that posting can post this one to.
    std::pair<Key, std::optional<Account>> ask_account(const Charge& charge) {
        const int row = row_of(line_);
        const LookupField field{.at = {row, account_cell.column},
                                .description_at = {row, description_cell.column},
                                .shown = account_cell.length,
                                .numeric = true,
                                .blank_allowed = true};
        for (;;) {
            const LookupEntry entry = SPSCROLL(station_, accounts_, field, charge.line.charge_account);
            // Only a code of the full length is looked up: where accounts have four digits, 123 is
            // turned down unread and 1234 is searched for.
            const bool well_formed =
                value_of(entry.code) > 0 && length_of(trim(entry.code)) == station_.shared.gl_account_length;
            const auto found = well_formed ? find_account(glindex_, glaccts_, entry.code) : std::nullopt;
            const bool takes_charges = found && found->fields.allowed_on_charges();
            if (takes_charges && has_budget_for(charge, found->fields)) return {entry.key, found->fields};
            // A key other than Enter may leave on a blank or unusable account, and the missing
            // account tells `edit_line` to change nothing.
            if (entry.key != key_enter) return {entry.key, std::nullopt};
            // Only a missing budget gets a message. For an unknown account, or one that takes no
            // charges, the description is blanked and the field is asked again.
            if (takes_charges) {
                refuse("No budget is set up for account " + trim(entry.code) + ".");
            } else {
                show_cell(station_, description_cell, row, "");
            }
        }
    }

    /// Posting books a charge only to the budget slot of its own division and profit centre.
    bool has_budget_for(Charge charge, const Account& account) const {
        // `charge` is a copy on which the account is tried out. `take_account` settles the
        // division and profit center that the line would get, and the slot is then sought for
        // exactly that pair.
        take_account(charge, account);
        const ChargeLine& line = charge.line;
        return find_budget_slot(account, line.charge_division, line.charge_profit_center, SlotFallback::none)
            .has_value();
    }

    void refuse(std::string_view message) { show_message(station_, message, rules_.message_row); }

    /// An account that has no balances anywhere leaves the line its own division, or the document's.
    void take_account(Charge& charge, const Account& account) const {
        ChargeLine& line = charge.line;
        line.charge_account = account.account_number;
        charge.description = account.description;
        charge.account_flag = account.account_flag;
        if (line.charge_division.blank()) line.charge_division = document_.division;
        if (line.charge_profit_center.blank()) line.charge_profit_center = document_.profit_center;

        // The rules choose the pair from which the search starts; a slot that is found then
        // replaces the line's pair. Without the rule, a line of division 02 on a document of
        // division 01 is searched from 01, and its own 02 is lost once a slot turns up. With it,
        // the search starts from 02.
        const bool own = rules_.matches_own_division;
        if (const auto slot = find_budget_slot(account, own ? line.charge_division : document_.division,
                                               own ? line.charge_profit_center : document_.profit_center,
                                               SlotFallback::nearest)) {
            line.charge_division = slot->division;
            line.charge_profit_center = slot->profit_center;
        }
    }

    void ask_figures(ChargeLine& line) {
        line.charge_amount = ask_number(amount_cell, line.charge_amount, amount_cell_limits);
        // A stored 0 counts as not yet set: with a document rate of 8.25, a stored 0 is offered as
        // 8.25, and a stored 5 as 5.
        const auto percent = [&](const GridCell& cell, float stored, float rate) {
            return ask_number(cell, stored == 0 ? rate : stored, tax_cell_limits);
        };
        const bool bears_tax1 = document_.tax1_code == "E" || document_.tax1_code == "C";
        line.charge_tax1_percent =
            bears_tax1 ? percent(tax1_cell, line.charge_tax1_percent, document_.tax1_rate) : 0;
        // Needed for the 0 of a document without this tax, which `ask_number` has not drawn.
        show_cell(station_, tax1_cell, row_of(line_), line.charge_tax1_percent);

        // A percent of a second tax that the prices include, where it is not asked, is kept as line entry
        // took it: the charge's price holds that tax, and the order's totals count it.
        const bool included = document_.prices_include_tax2();
        if (document_.tax2_code == "E" || (included && rules_.asks_included_tax)) {
            line.charge_tax2_percent = percent(tax2_cell, line.charge_tax2_percent, document_.tax2_rate);
        } else if (!included) {
            line.charge_tax2_percent = 0;
        }
    }

    double ask_number(const GridCell& cell, double offered, const CellLimits& limits) {
        for (;;) {
            // Rounding comes before the limits are checked, and clears the tail of a percent kept
            // in single precision: 7.1 widened to a double is about 7.0999999. After a refusal the
            // same figure as before is offered again.
            const double value = FNROUND(edit_number(station_, cell, row_of(line_), offered).value, 4);
            if (limits.figures.admit(value)) {
                show_cell(station_, cell, row_of(line_), value);
                return value;
            }
            refuse(limits.refusal);
        }
    }

    void show(int line, const Charge& charge) {
        const int row = row_of(line);
        show_cell(station_, account_cell, row, charge.line.charge_account);
        show_cell(station_, description_cell, row, charge.description);
        show_cell(station_, division_cell, row, charge.line.charge_division);
        show_cell(station_, profit_center_cell, row, charge.line.charge_profit_center);
        show_cell(station_, amount_cell, row, charge.line.charge_amount);
        show_cell(station_, tax1_cell, row, charge.line.charge_tax1_percent);
        show_cell(station_, tax2_cell, row, charge.line.charge_tax2_percent);
    }

    void show_all() {
        // The empty rows are drawn too, which wipes the last row after a charge has been removed.
        for (int line = 0; line < most_charges; ++line) show(line, charge_at(line));
    }

    // The file objects and the catalogue below are built from `station_`, so it has to be declared
    // before them.
    Station& station_;
    // A reference is enough here and for the document, because `edit_charges` makes the grid, runs
    // it and drops it within one call.
    const ChargeGridRules& rules_;
    const DocumentHeader& document_;
    const GLINDEX glindex_{station_};
    const GLACCTS glaccts_{station_};
    const Catalogue accounts_ = account_catalogue(station_);
    std::vector<Charge> charges_;
    /// From 0.
    int line_ = 0;
};

}  // namespace

std::vector<Charge> charges_of(const GLINDEX& glindex, const GLACCTS& glaccts,
                               const DocumentHeader& document) {
    std::vector<Charge> charges;
    for (const ChargeLine& line : document.charge_lines) {
        // Unused lines are skipped and so are those whose account is not found, which closes the
        // gaps: if only the first and third lines are used and known, they become charges 0 and 1.
        if (!line.is_used()) continue;
        if (const auto account = find_account(glindex, glaccts, line.charge_account)) {
            charges.push_back({line, account->fields.description, account->fields.account_flag});
        }
    }
    return charges;
}

std::vector<Charge> edit_charges(Station& station, const ChargeGridRules& rules,
                                 const DocumentHeader& document, std::vector<Charge> charges) {
    return ChargeGrid(station, rules, document, std::move(charges)).edit();
}

}  // namespace torvanek

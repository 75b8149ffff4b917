/*
 * Runs an entry field whose code can be typed, stepped through or picked from a list.
 * Lookup::run() holds the loop: it reads text and a key, pads the code to the field's width, then
 * opens the list, steps, or leaves with the code and its record. CodeLookup and ItemLookup supply
 * what differs, the latter adding a fixed location to each code it looks up. A record of 0 in the
 * result means that none was found for the code, which some keys, codes and programs are allowed
 * to leave with.
 */
#include "library/lookup/lookup_field.h"

#include <algorithm>
#include <array>

#include "library/common/texts.h"
#include "library/index/key_order.h"
#include "library/lookup/nearest_code.h"
#include "library/screen/field_editor.h"

namespace torvanek {
namespace {

constexpr int item_code_width = 12, location_width = 2;

/// The course of every look-up field. A kind of field says how codes are found, accepted and stepped through.
class Lookup {
public:
    // The catalogue and the field are held by reference and must outlive this object.
    Lookup(Station& station, const Catalogue& catalogue, const LookupField& field)
        : station_(station), catalogue_(catalogue), field_(field), width_(code_width_of(catalogue)) {}
    virtual ~Lookup() = default;

    LookupEntry run(std::string_view code) {
        const Field editor = {.at = field_.at,
                              .length = width_,
                              .upper = field_.upper,
                              .numeric = field_.numeric,
                              .exits = Exits::fields,
                              .shown = field_.shown};
        for (code_ = code;;) {
            auto [typed, key] = SPINPUT(station_, editor, code_);
            code_ = FNPADRIGHT(typed, width_);
            if (key == key_lookup && has_list()) {
                // A choice from the list is reported as Enter and does not pass through accept().
                if (choose_from_list()) return {code_, key_enter, record_of_code()};
                // With too few codes for a window, or after a blank accepted there, the key counts
                // as a step forward.
                key = key_scroll_forward;
            }
            if (is_one_of(key, key_scroll_back, key_scroll_forward)) {
                step(key);
            } else if (!checks_code(key) || accept()) {
                return {code_, key, record_of_code()};
            }
        }
    }

protected:
    virtual RecordNumber record_of_code() const = 0;
    virtual bool has_list() const = 0;
    // A key that is not checked leaves the field with the code as typed, on file or not. The
    // look-up key does so when has_list() is false.
    virtual bool checks_code(Key key) const = 0;
    /// False when the code is to be asked for again.
    virtual bool accept() = 0;
    virtual void step(Key key) = 0;

    bool has_entries() const {
        const MergedIndex& index = catalogue_.index;
        return !index.overflow.empty() || (index.file && index.file->count() > 0);
    }

    bool blank_accepted() const { return field_.blank_allowed && is_blank(code_); }

    /// From a blank code the steps start at either end.
    std::optional<IndexEntry> neighbour(const KeyOrder& keys, std::string_view key, Key direction) const {
        // `key` may end in a location, so blankness is judged by the code alone.
        if (direction == key_scroll_back) return is_blank(code_) ? keys.last() : keys.below(key);
        return keys.above(key);
    }

    /// Puts the entry's code into the field; without an entry the field turns blank.
    void offer(const std::optional<IndexEntry>& entry) {
        code_ = FNPADRIGHT(entry ? entry->key : "", width_);
        station_.screen.print(field_.at, code_);
        describe(entry ? entry->record : 0, catalogue_.description.width);
    }

    void describe(RecordNumber record, int width) {
        const ListColumn& description = catalogue_.description;
        // A row below 1 marks a field without a place for the description. Otherwise record 0
        // prints blanks, which wipe out the previous text.
        if (!description.text || field_.description_at.row < 1) return;
        station_.screen.print(field_.description_at,
                              FNPADRIGHT(record > 0 ? description.text(record) : "", width));
    }

    Station& station_;
    const Catalogue& catalogue_;
    const LookupField& field_;
    const int width_;
    std::string code_;

private:
    bool choose_from_list() {
        const ListWindow window = {field_.window_at, field_.window_rows, field_.upper, field_.numeric,
                                   field_.blank_allowed};
        // Leaves `code_` alone, so that the step which follows starts from what was typed.
        if (list_window_rows(catalogue_, window) == 0) return false;
        const auto choice = SPWINDOW(station_, catalogue_, window, code_);
        code_ = choice ? choice->code : blanks(width_);
        station_.screen.print(field_.at, code_);
        return choice.has_value();
    }
};

class CodeLookup final : public Lookup {
public:
    using Lookup::Lookup;

private:
    RecordNumber record_of_code() const override { return find_record(catalogue_.index, code_); }
    bool has_list() const override { return has_entries(); }
    bool checks_code(Key key) const override { return key == key_enter; }

    bool accept() override {
        if (const RecordNumber record = record_of_code()) {
            offer(IndexEntry{code_, record});
            return true;
        }
        if (blank_accepted() || contains(code_, "?") || may_enter_new_codes()) return true;
        // Matches only in a field six characters wide, because `code_` is padded to the field's
        // width.
        if (code_ == "END   " && is_left_with_end()) return true;
        if (code_ != "CASH  ") {
            offer(nearest());
            station_.screen.bell();
        }
        return false;
    }

    void step(Key key) override {
        // Without this, a further step from the blanked field would start again at the other end.
        // With codes A, B and C, forward from C blanks the field, forward again rings the bell,
        // and back offers C.
        if (is_blank(code_) && ran_past_end_ == key) return station_.screen.bell();
        const auto entry = neighbour(keys_, code_, key);
        ran_past_end_ = entry ? std::nullopt : std::optional(key);
        offer(entry);
    }

    bool may_enter_new_codes() const {
        constexpr std::array programs = {"LDPT", "PYPT", "RCPT", "MTPT", "OEHD", "RQTH", "JBQU"};
        return std::ranges::count(programs, field_.program) > 0;
    }

    bool is_left_with_end() const { return field_.program == "OECT" || field_.program == "OEMN"; }

    std::optional<IndexEntry> nearest() const {
        const auto lower = keys_.below(code_), higher = keys_.above(code_);
        // Without a lower neighbour the higher one is returned, even if that is missing too. Only
        // when both exist does higher_is_nearer() decide.
        return !lower || (higher && higher_is_nearer(code_, lower->key, higher->key)) ? higher : lower;
    }

    const KeyOrder keys_{catalogue_.index};
    /// The step key that last found no further code.
    std::optional<Key> ran_past_end_;
};

// Settles more than the window: without the list, program STKP cannot enter an unknown item
// either.
enum class ListOffered { no, yes };

/// Its catalogue's keys are an item code and a location.
class ItemLookup final : public Lookup {
public:
    ItemLookup(Station& station, const Catalogue& items, const LookupField& field, std::string_view location,
               ListOffered list)
        : Lookup(station, items, field), location_(FNPADRIGHT(location, location_width)), list_(list) {}

private:
    RecordNumber record_of_code() const override { return find_record(catalogue_.index, code_ + location_); }
    bool has_list() const override { return list_ == ListOffered::yes && has_entries(); }

    bool checks_code(Key key) const override {
        return is_one_of(key, key_enter, key_up, key_down, key_page_up, key_page_down, key_home, key_end);
    }

    bool accept() override {
        if (const RecordNumber record = record_of_code()) {
            describe(record, item_code_width);
            return true;
        }
        const bool may_be_new = list_ == ListOffered::yes && field_.program == "STKP";
        if (blank_accepted() || trim_right(code_) == "NON" || may_be_new) return true;
        const auto higher = keys_.above(code_ + location_);
        // The higher neighbour wins whatever the distance, unlike in CodeLookup.
        const auto nearest = higher ? higher : keys_.below(code_ + location_);
        station_.screen.bell();
        if (nearest) {
            offer(nearest);
        } else {
            say_not_on_file();
        }
        return false;
    }

    /// The location has no item to offer in place of the code, which stays as typed.
    void say_not_on_file() {
        if (field_.description_at.row < 1) return;
        station_.screen.print(field_.description_at,
                              FNPADRIGHT("Item not on file.", catalogue_.description.width));
    }

    void step(Key key) override {
        // At the end of the list the field keeps its code, where CodeLookup would blank it.
        if (const auto entry = neighbour(keys_, code_ + location_, key)) offer(entry);
    }

    const std::string location_;
    const ListOffered list_;
    // The filter reads `location_` through `this`, so `location_` has to be declared first and the
    // object must stay where it was built.
    const KeyOrder keys_{catalogue_.index,
                         [this](const IndexEntry& entry) { return entry.key.ends_with(location_); }};
};

// Works on its own copy, so the caller's catalogue keeps its key width and overflow list. Keys
// become 14 characters, 12 of code and 2 of location; `code_width` is set because code_width_of()
// would otherwise go by the file's key width.
Catalogue keyed_by_location(Catalogue items) {
    if (items.index.file)
        items.index.file = items.index.file->with_key_width(item_code_width + location_width);
    items.index.overflow.clear();
    items.code_width = item_code_width;
    return items;
}

}  // namespace

LookupEntry SPSCROLL(Station& station, const Catalogue& catalogue, const LookupField& field,
                     std::string_view code) {
    return CodeLookup(station, catalogue, field).run(code);
}

LookupEntry SPSCROID(Station& station, const Catalogue& items, const LookupField& field,
                     std::string_view location, std::string_view code) {
    // The catalogue made here lives only until the end of this statement, so run() has to be
    // called within it.
    return ItemLookup(station, keyed_by_location(items), field, location, ListOffered::yes).run(code);
}

LookupEntry SPSCROIN(Station& station, const Catalogue& items, const LookupField& field,
                     std::string_view location, std::string_view code) {
    return ItemLookup(station, keyed_by_location(items), field, location, ListOffered::no).run(code);
}

}  // namespace torvanek

/*
 * Makes the fields that look up a code in a master file, singly or as a range, and decides which
 * index entries they accept. A source joins a catalogue with a test that reads the record behind
 * an entry; the picker applies that test both to typed codes and to the ends of an open range. The
 * fields write their answers through references, so the filter or range must outlive them, while
 * picker and wording are copied into each field.
 */
#include "dialogs/selection/code_fields.h"

#include <algorithm>

#include "library/common/texts.h"
#include "records/customers/customer.h"
#include "records/items/item.h"

namespace torvanek {
namespace {

enum class End { first, last };

/// Looks up the codes of one source on one screen.
class CodePicker {
public:
    // The width is read from `source_`, not from the moved-from parameter, which works because
    // `source_` is declared before `name_width_`. The description is then cut to the box: one of
    // 30 in a box of 25 becomes 25 and cannot run over the closing bracket.
    CodePicker(SelectionScreen& screen, CodeSource source, NamePlace name, std::string refusal)
        : screen_(screen),
          source_(std::move(source)),
          name_at_(name.at),
          name_width_(name.width.value_or(source_.catalogue.description.width)),
          refusal_(std::move(refusal)) {
        int& width = source_.catalogue.description.width;
        width = std::min(width, name_width_);
    }

    /// Asks until the field is cleared or holds an acceptable code, and hands that to `take`.
    Key ask(const Wording& wording, const std::string& offered,
            const std::function<void(const CodeFilter&)>& take) const {
        const auto entry = [&](std::string_view code) { return look_up(wording, code); };
        return ask_until_accepted(offered, entry, [&](std::string_view code) {
            // A blank code skips the search and is handed on as an empty filter, which stands for
            // all codes. A code that is not found is refused and leaves the caller's answer alone.
            const auto choice = is_blank(code) ? CodeFilter{} : find(code);
            choice ? take(*choice) : screen_.refuse(refusal_);
            return choice.has_value();
        });
    }

    /// The typed code, or for a blank one the acceptable code at that end of the index.
    std::string limit(const std::string& typed, End end) const {
        const int width = code_width_of(source_.catalogue);
        // A typed code is only padded here, without a search; it is `ask` that checks it.
        if (!is_blank(typed)) return FNPADRIGHT(typed, width);
        const MergedIndex index = searched_index();
        const auto entry = end == End::first ? acceptable_keys(index).first() : acceptable_keys(index).last();
        return FNPADRIGHT(entry ? entry->key : "", width);
    }

private:
    std::string location() const { return source_.location ? source_.location() : ""; }

    MergedIndex searched_index() const {
        // A location needs an index that is ordered by it. Without a location, or without a file
        // to build from, the catalogue's own index serves.
        const MergedIndex& index = source_.catalogue.index;
        if (is_blank(location()) || !index.file) return index;
        return {keyed_by_location(*index.file)};
    }

    KeyOrder acceptable_keys(const MergedIndex& index) const {
        // The location is fetched once for this key order, and the cheap comparison of the key's
        // end comes before the test that may read a record.
        return KeyOrder(index, [this, place = location()](const IndexEntry& entry) {
            return (is_blank(place) || entry.key.ends_with(place)) && source_.acceptable(entry);
        });
    }

    std::optional<CodeFilter> find(std::string_view code) const {
        const MergedIndex index = searched_index();
        // The first acceptable key at or above the code must begin with it. The key may be longer,
        // since item keys can carry more than the item code. The filter keeps the code as it was
        // given, not the key.
        const auto entry = acceptable_keys(index).at_or_above(code);
        if (!entry || !entry->key.starts_with(code)) return {};
        return CodeFilter{std::string(code), trim_right(source_.catalogue.description.text(entry->record))};
    }

    Entry look_up(const Wording& wording, std::string_view code) const {
        Station& station = screen_.station();
        const Position at = screen_.prompt(wording.line, wording.help);
        // The box goes when this method returns, so the screen under it is back before the answer
        // is echoed or refused.
        const NameBox box(station, name_at_, name_width_);
        const LookupField field = {.at = at, .description_at = box.inside(), .blank_allowed = true};
        const LookupEntry entry = is_blank(location())
                                      ? SPSCROLL(station, source_.catalogue, field, code)
                                      : SPSCROIN(station, source_.catalogue, field, location(), code);
        return {entry.code, entry.key};
    }

    SelectionScreen& screen_;
    CodeSource source_;
    Position name_at_;
    int name_width_;
    std::string refusal_;
};

template <class Test>
CodeSource customers_that(Station& station, Test test) {
    // The file object is made once and kept in the test, which then reads one record for each
    // entry it is asked about. An entry counts only if its record still has the same code and is
    // not free.
    return {customer_catalogue(station), [arcusts = ARCUSTS(station), test](const IndexEntry& entry) {
                const Customer customer = arcusts.read(entry.record);
                return customer.customer_code == entry.key && !customer.is_free() && test(customer);
            }};
}

}  // namespace

CodeSource ship_to_customers(Station& station) {
    return customers_that(station, [](const Customer&) { return true; });
}

CodeSource bill_to_customers(Station& station) {
    return customers_that(station, [](const Customer& customer) { return customer.is_bill_to(); });
}

CodeSource live_items(Station& station, Catalogue catalogue) {
    return {std::move(catalogue), [inventor = INVENTOR(station)](const IndexEntry& entry) {
                const Item item = inventor.read(entry.record);
                // Compared by its beginning because the key may hold more than the item code.
                return entry.key.starts_with(item.item_code.view()) && !item.is_free();
            }};
}

CodeSource items_of_division(Station& station, const CodeFilter& division) {
    CodeSource source = live_items(station, item_catalogue(station));
    // Read through the reference at each look-up, so a division chosen later on the same screen
    // takes effect. A blank one, for all divisions, lifts the limit.
    source.location = [&division] { return division.code; };
    return source;
}

SelectionField code_field(SelectionScreen& screen, CodeSource source, const CodeQuestion& question,
                          CodeFilter& filter) {
    const CodePicker picker(screen, std::move(source), question.name, question.refusal);
    return [&screen, picker, wording = question.wording, &filter](Key) {
        return picker.ask(wording, filter.code, [&](const CodeFilter& choice) {
            filter = choice;
            echo_answer(screen, wording, filter.code, filter.name);
        });
    };
}

FieldPair code_range_fields(SelectionScreen& screen, CodeSource source, const CodeRangeQuestion& question,
                            CodeRange& range) {
    const CodePicker picker(screen, std::move(source), question.name, question.refusal);
    // Both ends are worked out at once, so the range can be used even if neither field is visited.
    range.first = picker.limit(range.first_typed, End::first);
    range.last = picker.limit(range.last_typed, End::last);

    const auto first = [&screen, picker, question, &range](Key) {
        return picker.ask(question.first, range.first_typed, [&](const CodeFilter& choice) {
            // This must come before `first_typed` is overwritten. With A to M on the screen,
            // confirming A again keeps M, but typing C makes the range C to C. Clearing the first
            // code clears the last one too, which then means the last code on file.
            if (question.last_follows_first && choice.code != range.first_typed) {
                range.last_typed = choice.code;
                range.last = picker.limit(choice.code, End::last);
            }
            range.first_typed = choice.code;
            range.first = picker.limit(choice.code, End::first);
            // The echo gets the end that was worked out, so a cleared field can show the first
            // code on file.
            echo_answer(screen, question.first, range.first);
        });
    };
    const auto last = [&screen, picker, wording = question.last, &range](Key) {
        return picker.ask(wording, range.last_typed, [&](const CodeFilter& choice) {
            range.last_typed = choice.code;
            range.last = picker.limit(choice.code, End::last);
            echo_answer(screen, wording, range.last);
        });
    };
    return {first, last};
}

}  // namespace torvanek

/*
 * Builds the fields of a selection screen from closures that take the key by which the cursor
 * arrived and return the key that sends it on. A condition or a follow-up action is added by
 * wrapping one closure in another, and a table of rows becomes the list of fields in the same
 * order. Accepted answers are put into sentences, which replace the prompts on their lines.
 */
#include "dialogs/selection/asking.h"

#include "library/screen/screen_text.h"
#include "platform/text.h"

namespace torvanek {
namespace {

/// The first place holder only, so that braces in the data stay as they are.
std::string filled_in(std::string sentence, std::string_view answer, std::string_view name) {
    // Without an opening brace the second search starts at npos and finds nothing, so the one test
    // below covers either brace missing.
    const auto open = sentence.find('{'), close = sentence.find('}', open);
    if (close == std::string::npos) return sentence;
    const std::string holder = sentence.substr(open, close - open + 1);
    const std::string value =
        holder == "{padded}" ? std::string(answer) : trim(holder == "{name}" ? name : answer);
    return sentence.replace(open, holder.size(), value);
}

}  // namespace

void echo_answer(SelectionScreen& screen, const Wording& wording, std::string_view answer,
                 std::string_view name) {
    const bool cleared = is_blank(answer) && !wording.blank_echo.empty();
    screen.echo(wording.line, cleared ? wording.blank_echo : filled_in(wording.echo, answer, name));
}

Key ask_until_accepted(std::string offered, const std::function<Entry(std::string_view)>& ask,
                       const std::function<bool(std::string_view)>& accept) {
    for (;;) {
        const Entry entry = ask(offered);
        // Esc is tested first, so the text it leaves behind does not reach `accept` and cannot
        // overwrite the stored answer.
        if (entry.key == key_escape || accept(entry.text)) return entry.key;
        offered = entry.text;
    }
}

SelectionField only_if(std::function<bool()> condition, SelectionField field, std::function<void()> instead) {
    return [condition = std::move(condition), field = std::move(field),
            instead = std::move(instead)](Key onward) {
        if (condition()) return field(onward);
        if (instead) instead();
        return onward;
    };
}

SelectionField followed_by(SelectionField field, std::function<void()> action) {
    return [field = std::move(field), action = std::move(action)](Key onward) {
        const Key key = field(onward);
        if (key != key_escape) action();
        return key;
    };
}

std::vector<SelectionField> fields_of(std::vector<SelectionRow> rows) {
    std::vector<SelectionField> fields;
    for (SelectionRow& row : rows) {
        SelectionField field = std::move(row.ask);
        if (row.when) field = only_if(std::move(row.when), std::move(field), std::move(row.skipped));
        // Wrapped around the condition, not inside it, so `then` also runs after a row that was
        // skipped.
        if (row.then) field = followed_by(std::move(field), std::move(row.then));
        fields.push_back(std::move(field));
    }
    return fields;
}

// `covered_` saves the row before the body draws over it. A box of width 29 at column 25 has its
// brackets in columns 25 and 55.
NameBox::NameBox(Station& station, Position at, int width)
    : covered_(station.screen, {at, {at.row, at.column + width + 1}}), inside_{at.row, at.column + 1} {
    show_in(station, normal_colors(station.shared), at, "[" + blanks(width) + "]");
}

}  // namespace torvanek

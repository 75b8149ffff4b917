/*
 * Feeds a program's key requests from a script and turns screens into text for failure messages.
 * Steps wait in `steps_`; when the program wants a key and `keys_` is empty, `begin_step` takes
 * the next step, checks the screen, runs its `meanwhile` and expands its typed text into `keys_`.
 * `play` must come before the program runs, and `expect_finished` after it, which also clears what
 * is left for the next script.
 */
#include "tests/support/scripted_terminal.h"

#include <map>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/text.h"

namespace torvanek {
namespace {

std::deque<Key> keys_of(std::string_view typed) {
    const std::map<std::string_view, Key> named = {
        {"{up}", key_up},          {"{down}", key_down},         {"{left}", key_left},
        {"{right}", key_right},    {"{pgup}", key_page_up},      {"{pgdn}", key_page_down},
        {"{home}", key_home},      {"{end}", key_end},           {"{ins}", key_insert},
        {"{del}", key_delete},     {"{esc}", key_escape},        {"{f2}", key_lookup},
        {"{f3}", key_scroll_back}, {"{f4}", key_scroll_forward}, {"{f5}", key_insert_line},
        {"{f6}", key_delete_line}, {"{f7}", key_extra_1},        {"{f8}", key_extra_2},
        {"{f9}", key_extra_3},     {"{f12}", key_shell}};
    std::deque<Key> keys;
    while (!typed.empty()) {
        // A brace takes the name up to its closing brace. Without one, `npos + 1` wraps to 0, the
        // name is empty and `at` throws, so a plain "{" cannot be typed.
        const auto name = typed.substr(0, typed.front() == '{' ? typed.find('}') + 1 : 1);
        keys.push_back(name.size() == 1 ? Key(static_cast<unsigned char>(name.front())) : named.at(name));
        typed.remove_prefix(name.size());
    }
    return keys;
}

Key take_first(std::deque<Key>& keys) {
    const Key key = keys.front();
    keys.pop_front();
    return key;
}

}  // namespace

Script operator+(Script first, const Script& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::string enter(int count) {
    return repeated('\r', count);
}

void ScriptedTerminal::play(const Script& script) {
    steps_.assign(script.begin(), script.end());
    keys_.clear();
}

void ScriptedTerminal::expect_finished(const Screen& screen) {
    if (!keys_.empty()) {
        ADD_FAILURE() << keys_.size() << " keys were never read.\n" << picture_of(screen);
    } else if (!steps_.empty()) {
        ADD_FAILURE() << "The step \"" << steps_.front().sees << "\" was never reached.\n"
                      << picture_of(screen);
    }
    play({});
}

Key ScriptedTerminal::wait_for_key(const Screen& screen) {
    // A loop, since a step may type nothing: it checks the screen and the next step begins at
    // once.
    while (keys_.empty()) {
        if (steps_.empty() && then_keys) return then_keys();
        begin_step(screen);
    }
    return take_first(keys_);
}

std::optional<Key> ScriptedTerminal::typed_key(const Screen& screen) {
    // A poll starts a step only when it is marked `while_busy` and its text shows. Otherwise the
    // poll finds no key and the step stays for `wait_for_key`.
    if (keys_.empty() && !steps_.empty() && steps_.front().while_busy && shows(screen, steps_.front().sees)) {
        begin_step(screen);
    }
    if (keys_.empty()) return {};
    return take_first(keys_);
}

void ScriptedTerminal::begin_step(const Screen& screen) {
    if (steps_.empty()) throw std::runtime_error("The script ran out.\n" + picture_of(screen));
    // A copy, because `pop_front` destroys the original.
    const Step step = steps_.front();
    steps_.pop_front();
    if (!shows(screen, step.sees)) {
        throw std::runtime_error("The screen does not show \"" + step.sees + "\".\n" + picture_of(screen));
    }
    if (step.meanwhile) step.meanwhile();
    keys_ = keys_of(step.types);
}

bool shows(const Screen& screen, std::string_view text) {
    for (int row = 1; row <= Screen::rows; ++row) {
        if (contains(screen.row_text(row), text)) return true;
    }
    return false;
}

std::string picture_of(const Screen& screen) {
    std::string picture;
    for (int row = 1; row <= Screen::rows; ++row) {
        std::string text = trim_right(screen.row_text(row));
        for (char& character : text) {
            // Control codes and bytes beyond ASCII become "+", so each byte keeps its column.
            if (character < ' ' || character > '~') character = '+';
        }
        picture += two_digits(row) + '|' + text + '\n';
    }
    return picture + "The cursor is at row " + std::to_string(screen.cursor().row) + ", column " +
           std::to_string(screen.cursor().column) + ".\n";
}

}  // namespace torvanek

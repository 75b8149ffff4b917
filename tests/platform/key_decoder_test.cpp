/*
 * Turns bytes from a terminal into key codes and compares them with what is expected. Bytes go in
 * through feed, finished keys come out of take until it has none left, and patience and give_up
 * settle whether an escape byte stands alone or begins a sequence. The helper decoded plays a
 * whole input through in that order, so the tables need to hold just bytes and keys.
 */
#include "platform/console/key_decoder.h"

#include <gtest/gtest.h>

namespace torvanek {
namespace {

using namespace std::chrono_literals;
using Keys = std::vector<int>;

Keys all_keys(KeyDecoder& decoder) {
    Keys keys;
    while (const auto key = decoder.take()) keys.push_back(*key);
    return keys;
}

/// The bytes come one at a time, as on a slow line, and then no more.
Keys decoded(std::string_view bytes) {
    KeyDecoder decoder;
    for (char byte : bytes) decoder.feed({&byte, 1});
    decoder.give_up();
    return all_keys(decoder);
}

TEST(KeyDecoder, KnowsEveryKeyOfEveryTerminal) {
    const Keys keys = {key_up,      key_down,        key_right,          key_left,        key_home,
                       key_end,     key_page_up,     key_page_down,      key_insert,      key_delete,
                       key_lookup,  key_scroll_back, key_scroll_forward, key_insert_line, key_delete_line,
                       key_extra_1, key_extra_2,     key_extra_3,        key_shell};
    // A caret stands for the escape byte and is replaced below, so no sequence here may hold a
    // real caret. Each string gives the first 14 keys in the order of the list above; the five
    // sequences that are the same everywhere are appended in the loop.
    const std::pair<const char*, std::string> terminals[] = {
        {"xterm", "^[A^[B^[C^[D^[H^[F^[5~^[6~^[2~^[3~^OQ^OR^OS^[15~"},
        {"xterm, application keys", "^OA^OB^OC^OD^OH^OF^[5~^[6~^[2~^[3~^OQ^OR^OS^[15~"},
        {"tmux and screen", "^[A^[B^[C^[D^[1~^[4~^[5~^[6~^[2~^[3~^OQ^OR^OS^[15~"},
        {"rxvt", "^[A^[B^[C^[D^[7~^[8~^[5~^[6~^[2~^[3~^[12~^[13~^[14~^[15~"},
        {"PuTTY", "^[A^[B^[C^[D^[1~^[4~^[5~^[6~^[2~^[3~^[12~^[13~^[14~^[15~"},
        {"Linux console", "^[A^[B^[C^[D^[1~^[4~^[5~^[6~^[2~^[3~^[[B^[[C^[[D^[[E"},
    };
    for (const auto& [terminal, up_to_f5] : terminals) {
        std::string bytes = up_to_f5 + "^[17~^[18~^[19~^[20~^[24~";
        std::ranges::replace(bytes, '^', '\x1b');
        EXPECT_EQ(decoded(bytes), keys) << terminal;
    }
}

TEST(KeyDecoder, KeepsTypingInOrderAndDropsTheUnknownWhole) {
    // A carriage return and the line feed after it are one Enter, so the second case gives four. A
    // control byte cuts an unfinished sequence short and still counts as a key.
    const std::pair<std::string, Keys> cases[] = {
        {"a\b\x7f\t", {'a', key_backspace, key_backspace, key_tab}},
        {"\r\n\n\r\r", {key_enter, key_enter, key_enter, key_enter}},
        {"\033\033Y\033", {key_escape, key_escape, 'Y', key_escape}},
        {"\033\033[A", {key_escape, key_up}},
        {"a\033[1;5Cb\033OPc\033[[Ad\033[2$e\033O2Qf", {'a', 'b', 'c', 'd', 'e', 'f'}},
        {"\033[" + std::string(5000, '1') + "~a", {'a'}},
        {"\033[1\r", {key_enter}},
        {"\033[1", {}},
        {"aé€😀b", {'a', 'b'}},
    };
    for (const auto& [bytes, keys] : cases) EXPECT_EQ(decoded(bytes), keys) << testing::PrintToString(bytes);
}

TEST(KeyDecoder, ALoneEscapeIsKnownAfter50Milliseconds) {
    KeyDecoder decoder;
    decoder.feed("\033");
    EXPECT_EQ(all_keys(decoder), Keys{});
    EXPECT_EQ(decoder.patience(), 50ms);
    // Without this the "[" would continue the escape into a sequence, and neither would come out
    // as a key.
    decoder.give_up();
    decoder.feed("[");
    EXPECT_EQ(all_keys(decoder), (Keys{key_escape, '['}));
    EXPECT_EQ(decoder.patience(), std::nullopt);
}

}  // namespace
}  // namespace torvanek

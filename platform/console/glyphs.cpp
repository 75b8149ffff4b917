/*
 * Finds the picture of a code page 437 byte, as UTF-8 or as one similar ASCII character. Both
 * public functions go through glyph_of, which passes printable ASCII through and takes other bytes
 * from tables of sixteen-character rows. The two strings of a row must stay in step, as one column
 * number indexes both.
 */
#include "platform/console/glyphs.h"

#include <string_view>

namespace torvanek {
namespace {

struct GlyphRow {
    std::u16string_view unicode;
    std::string_view ascii;
};

struct Glyph {
    char16_t unicode;
    char ascii;
};

constexpr int row_length = 16;
constexpr int house = 127;

// clang-format off
constexpr GlyphRow below_ascii[] = {
    {u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼", " ??****.?o?????*"},
    {u"►◄↕‼¶§▬↨↑↓→←∟↔▲▼", "><|!?\?-|^v><?-^v"},
};

constexpr GlyphRow above_ascii[] = {
    {u"ÇüéâäàåçêëèïîìÄÅ", "CueaaaaceeeiiiAA"},
    {u"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ", "EaAooouuyOUc?Y?f"},
    {u"áíóúñÑªº¿⌐¬½¼¡«»", "aiounNao?--?\?!<>"},
    {u"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐", "###|++++++|+++++"},
    {u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧", "++++-++++++++=++"},
    {u"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀", "+++++++++++#####"},
    {u"αßΓπΣσµτΦΘΩδ∞φε∩", "?B????u?????????"},
    {u"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ", "=?><?\?/~o..?n2# "},
};
// clang-format on

Glyph glyph_of(char byte) {
    // Where plain char is signed, bytes from 128 up would otherwise be negative and miss their
    // table.
    const int code = static_cast<unsigned char>(byte);
    if (code >= ' ' && code < house) return {static_cast<char16_t>(code), byte};
    if (code == house) return {u'⌂', '^'};
    const GlyphRow& row =
        code < ' ' ? below_ascii[code / row_length] : above_ascii[(code - 128) / row_length];
    // Byte 196 is in row (196 - 128) / 16 = 4, column 196 % 16 = 4: ─ and -.
    return {row.unicode[code % row_length], row.ascii[code % row_length]};
}

}  // namespace

std::string unicode_glyph(char byte) {
    const int point = glyph_of(byte).unicode;
    const auto tail = [](int bits) { return static_cast<char>(0x80 | (bits & 0x3F)); };
    if (point < 0x80) return {static_cast<char>(point)};
    if (point < 0x800) return {static_cast<char>(0xC0 | point >> 6), tail(point)};
    // Three bytes are enough for a char16_t outside the surrogates: U+2500 becomes E2 94 80.
    return {static_cast<char>(0xE0 | point >> 12), tail(point >> 6), tail(point)};
}

char ascii_glyph(char byte) {
    return glyph_of(byte).ascii;
}

}  // namespace torvanek

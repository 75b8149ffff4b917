#pragma once

#include <string>

namespace torvanek {

/// The picture of a code page 437 byte, control codes too, in UTF-8.
std::string unicode_glyph(char byte);

/// The printable ASCII character that is most like that picture.
char ascii_glyph(char byte);

}  // namespace torvanek

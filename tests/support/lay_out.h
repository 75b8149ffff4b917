#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvanek {

/// The lines that a printer makes of `bytes`, without trailing blanks. After a backspace or a carriage
/// return a character overstrikes what is there, and a blank leaves it. Other control codes stay in the text.
std::vector<std::string> lay_out(std::string_view bytes);

}  // namespace torvanek

#pragma once

#include <string>
#include <vector>

#include "suite/company/company_texts.h"

namespace torvanek::suite {

/// The cells of a line, without the blanks around them. A cell in double quotes may hold commas, and a
/// double quote written twice. Throws `BadInput`.
std::vector<std::string> cells_of(const TextLine& line);

}  // namespace torvanek::suite

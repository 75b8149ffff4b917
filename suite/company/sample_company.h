#pragma once

#include "suite/company/company_texts.h"

namespace torvanek::suite {

/// Where this user's sample company is kept. Throws `BadInput` when the user has no home.
std::filesystem::path sample_folder();

/// The files of suite/sample, which are built into the executable, as if read from `folder`.
CompanyTexts sample_texts(const std::filesystem::path& folder);

/// Makes the folder of `texts` with all of its files, or not at all. Where another station has just made it,
/// that one's stays.
void create_folder(const CompanyTexts& texts);

}  // namespace torvanek::suite

#pragma once

#include <optional>
#include <string_view>

#include "posting/answers.h"
#include "records/ledger/special_accounts.h"
#include "records/orders/document_header.h"

namespace torvanek::posting {

/// Asks the number, the date and the other answers of a posting, all but its charges. They have all passed
/// their checks. Nothing when the user leaves instead. The screen stays up.
std::optional<Answers> ask_header(Station& station, const DocumentHeader& document,
                                  const SpecialAccounts& accounts);

/// Shows the number that was given out in the place where it was asked.
void show_invoice_number(Station& station, std::string_view number);
/// Shows the number as it was asked, in place of one that was given out and taken back.
void show_number_asked(Station& station, const Answers& answers);

}  // namespace torvanek::posting

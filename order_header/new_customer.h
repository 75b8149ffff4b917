#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "order_header/draft.h"

namespace torvanek::order_header {

/// What the user is told when the overflow index has no room for another customer.
inline constexpr std::string_view add_through_receivables = "Add customer through a/r right now.";

/// The code under which the user wants to add a customer, after typing `typed`, which is blank or not on
/// file. Nothing when none is to be added.
std::optional<std::string> ask_new_code(Station& station, const std::string& typed);

/// Asks for the details that make the draft's new customer a permanent one. When another customer pays, the
/// user may instead give that one the document, with the delivery address as typed.
void settle_new_customer(Station& station, const Tables& tables, Draft& draft);

}  // namespace torvanek::order_header

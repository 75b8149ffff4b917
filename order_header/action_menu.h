#pragma once

#include <optional>

#include "order_header/draft.h"
#include "order_header/next_step.h"

namespace torvanek::order_header {

/// Tells the user when the document has no lines to post.
bool can_be_posted(Station& station, const DocumentHeader& header);

/// Asks what to do with the stored document that the draft has opened, and deletes it when that is the
/// answer. Nothing when its header is to be changed.
std::optional<NextStep> choose_action(Station& station, Draft& draft);

}  // namespace torvanek::order_header

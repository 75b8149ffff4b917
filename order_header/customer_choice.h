#pragma once

#include <optional>

#include "order_header/draft.h"
#include "records/jobs/job.h"

namespace torvanek::order_header {

// Each of these makes the customer the shared block's, and shows the draft of a new document for it.

/// For a customer on file, with its credit summary. The job gives the comment and the purchase order's
/// number. Nothing when the customer has too many open documents to choose from.
std::optional<Draft> begin_draft(Station& station, const Tables& tables, RecordNumber customer_record,
                                 const Job& job = {});

Draft begin_draft_for_new_customer(Station& station, const Tables& tables, const Text<6>& code);

}  // namespace torvanek::order_header

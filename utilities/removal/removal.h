#pragma once

#include <functional>
#include <string_view>

#include "library/firm.h"
#include "library/station.h"
#include "records/orders/document_header.h"

namespace torvanek::utilities {

/// Whether a removal up to the date `cut_off` takes the document.
bool is_removed(const DocumentHeader& document, std::string_view cut_off, const Firm& firm);

/// Hears of each document that stays. One whose customer is in neither index stays in no chain.
using RemovalProgress = std::function<void(const DocumentHeader& document, bool has_customer)>;

/// Rebuilds `IVTOP` and `IVBODY` without the removed documents, the free lines and the documents that have no
/// lines, and links each customer's documents in file order. It waits until no other station has either file
/// open. The new files and the customers' new links are one update.
void remove_documents(Station& station, std::string_view cut_off, const RemovalProgress& progress);

}  // namespace torvanek::utilities

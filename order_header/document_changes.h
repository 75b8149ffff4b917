#pragma once

#include "order_header/draft.h"

namespace torvanek::order_header {

enum class SaveOutcome {
    saved,
    /// Another station has changed, posted or deleted the document since it was read.
    order_changed,
    /// Since the new customer was begun, another station has taken its code, or the last place for one.
    code_on_file,
    overflow_full,
};

struct SavedHeader {
    SaveOutcome outcome = SaveOutcome::saved;
    /// As it was written.
    DocumentHeader header;
    /// The document is new, or its lines' taxes, commission or stock location no longer fit the header.
    bool needs_line_entry = false;
};

// Each of these is one update.

/// Writes the header and a new customer, and leaves their records in the shared block. Writes nothing unless
/// the outcome is `saved`. Throws `FileFull`.
SavedHeader save_header(Station& station, const Draft& draft);

/// Marks the document deleted, and gives back the stock and the serial numbers that an order holds. False,
/// with nothing written, when another station has changed, posted or deleted it since it was read.
[[nodiscard]] bool delete_document(Station& station, const Document& opened);

/// Starts the order numbers at 1 when they were never set or have run out.
void check_next_order_number(Station& station);

}  // namespace torvanek::order_header

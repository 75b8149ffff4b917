#pragma once

#include <string>
#include <vector>

#include "library/station.h"

// Each is a whole print job for the documents at these `IVTOP` records, and changes no file.

namespace torvanek::documents {

struct LabelRequest {
    int per_carton = 1;
    std::string attention;
};

void print_invoice_labels(Station& station, const LabelRequest& request,
                          const std::vector<RecordNumber>& records);

/// One at a time, as the user feeds them.
void print_envelopes(Station& station, const std::vector<RecordNumber>& records);

}  // namespace torvanek::documents

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/orders/document_header.h"

namespace torvanek::documents {

/// What a shipping label says besides the ship-to address.
struct Label {
    std::string attention;
    /// The whole line, such as "Number of cartons:     3".
    std::string cartons;
    int left_margin = 10;
};

/// The label stock in the printer.
class LabelStock {
public:
    explicit LabelStock(Station& station);

    /// After the third label it asks whether the labels are correct. False when they are not; it then asks
    /// again after three more. Once the user has given up the labels at a printer that was not ready, it
    /// prints nothing.
    [[nodiscard]] bool print(const DocumentHeader& header, const Label& label);

    bool given_up() const { return given_up_; }

private:
    bool confirm_alignment();

    Station& station_;
    bool with_order_numbers_;
    int lines_per_label_;
    int printed_ = 0;
    bool given_up_ = false;
};

/// What follows the labels of one document.
enum class AfterLabels { next_document, start_again, stop };

struct LabelRun {
    /// In `IVTOP`, in print order.
    std::vector<RecordNumber> records;
    /// For the firms whose labels begin further down.
    int leading_lines = 0;
    /// Prints the labels of one document.
    std::function<AfterLabels(LabelStock&, const DocumentHeader&)> print;
};

/// A whole print job, from the printer question on. Esc stops it between documents.
void print_labels(Station& station, const LabelRun& run);

/// Ends a job of labels or envelopes.
void end_address_run(Station& station);

}  // namespace torvanek::documents

#pragma once

#include <unordered_map>

#include "platform/number_text.h"
#include "reports/booked/booked_selection.h"
#include "reports/booked/margins.h"
#include "reports/frame/pages.h"
#include "reports/frame/sorted_keys.h"
#include "reports/orders/item_stock.h"

namespace torvanek::reports {

/// The figures of both reports. Only the margin report looks the item's cost up.
class BookedFigures {
public:
    BookedFigures(Station& station, const BookedSelection& selection);

    BookedLine of(const DocumentHeader& header, const DocumentLine& line);
    Margin margin_of(const DocumentHeader& header, const DocumentLines& lines);

    /// Whether the exception margin lets a document with these totals be seen.
    bool shows(const Margin& document) const;

private:
    const BookedSelection& selection_;
    StockFinder find_stock_;
    /// A document in other funds is converted at the station's rate.
    std::string country_code_;
    float exchange_rate_;
};

/// The pages of both reports, with the figures and the columns that all their sorts have in common.
class BookedPages : public Pages {
public:
    /// For `keep_free`: ahead of a document or a total, and behind a line.
    static constexpr int free_before = 8;
    static constexpr int free_after = 7;

    BookedPages(Station& station, const BookedSelection& chosen);
    /// With figures that the selection used already, and the costs that they looked up.
    BookedPages(Station& station, const BookedSelection& chosen, BookedFigures figures);

    BookedLine figures_of(const DocumentHeader& header, const DocumentLine& line) {
        return figures_.of(header, line);
    }
    Margin margin_of(const DocumentHeader& header, const DocumentLines& lines) {
        return figures_.margin_of(header, lines);
    }
    bool shows(const Margin& document) const { return figures_.shows(document); }

    /// The document's number, status, customers, date and sales rep, in the order of the sort.
    void identify(const DocumentHeader& header);

    /// The columns from the quantity on. These three leave the line open.
    void print_figures(const DocumentLine& line, const BookedLine& figures);
    void print_quantities(Figure ordered, Figure shipped);
    void print_margin_total(const Margin& sums);

    void print_end_totals(const Margin& totals);

    const BookedSelection& selection;
    /// The margin report, for a user who may see costs.
    const bool with_costs;

private:
    void print_cost_columns(const Margin& margin, double percent);

    BookedFigures figures_;
};

/// The whole body of the report, with its totals unless Esc halts it.
void print_by_document(BookedPages& pages, SortedKeys<Integer>& keys);
/// Whether each document may be seen, by its record; empty where the report shows them all.
using ShownDocuments = std::unordered_map<RecordNumber, bool>;

void print_by_product(BookedPages& pages, SortedKeys<LineLink>& keys, const ShownDocuments& shown);

}  // namespace torvanek::reports

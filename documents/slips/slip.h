#pragma once

#include <array>
#include <string>
#include <string_view>

#include "documents/forms/attribute_grid.h"
#include "documents/forms/placed_items.h"
#include "documents/forms/sheet.h"
#include "documents/slips/slip_request.h"
#include "records/customers/customer_files.h"

namespace torvanek::documents {

/// What all the slips of one print job have in common.
struct SlipJob {
    Station& station;
    const SlipRequest& request;
    const FormLayout& layout;
    /// In characters, at the pitch of the job.
    int line_width;

    CustomerFiles customers{station};
    ARTERM arterm{station};
    IVBODY ivbody{station};
    ItemFiles items{station};
    AttributeGrids grids{station};
};

void print_pick_slip(const SlipJob& job, const DocumentHeader& order);

/// Or a confirmation, which is the same form with a title.
void print_packing_slip(const SlipJob& job, const DocumentHeader& order);

/// By `SlipColumn`.
using DetailTexts = std::array<std::string, SlipColumn::count>;

struct ColumnHeading {
    std::string_view text;
    int dashes = 0;
};
using ColumnHeadings = std::array<ColumnHeading, SlipColumn::count>;

/// Those of the pick slip.
ColumnHeadings usual_column_headings();

/// Without decimals when it is whole; nothing unless it is above 0.
std::string quantity_text(float quantity, int width);

/// The columns of a line that both forms print alike, but for their widths.
DetailTexts usual_detail_texts(const DocumentLine& line, int quantity_width, int extension_width);

/// The pages of one order, as far as the pick slip and the packing slip are alike.
class Slip {
protected:
    Slip(const SlipJob& slip_job, const DocumentHeader& header)
        : job(slip_job), layout(job.layout), order(header), sheet(job.station, layout) {}
    ~Slip() = default;

    /// From the top of a form to its first detail line.
    virtual void print_heading() = 0;

    /// What a page says when another follows.
    virtual void print_continuation() {}

    void start_page();

    /// Starts a page when this one has no room for another detail line.
    void make_room();

    /// The column at which a text of this length is centred.
    int centred(int length) const;

    /// Ends the first line of a page, with the page number from the second page on.
    void end_title_line();

    /// `heading_values` with the customer's telephone number.
    HeadingTexts heading_texts() const;
    void print_heading_items(const HeadingTexts& texts);

    /// Nothing for a layout without detail columns.
    void print_column_headings(const ColumnHeadings& headings);

    // Each of these makes room for its lines.

    /// With its separator and its attribute grid. A comment line has only its description.
    void print_detail(const DocumentLine& line, const DetailTexts& texts, int rule_width);
    void print_blank_line();
    /// In the description column.
    void print_remark(std::string_view text);
    void print_down_payment();
    void print_general_messages();

    double deposit() const;
    int description_column() const { return layout.detail_columns[SlipColumn::description]; }

    const SlipJob& job;
    const FormLayout& layout;
    const DocumentHeader& order;
    Sheet sheet;

private:
    void print_columns(const DetailTexts& texts);

    std::vector<DetailItem> columns_ = detail_items(layout, Form::picking_slip);
    int page_ = 0;
};

}  // namespace torvanek::documents

#include "documents/forms/standard_forms.h"

namespace torvanek::documents {
namespace {

/// Each of the three forms at each of the two pitches.
constexpr int variants = 6;

struct Body {
    std::array<int, InvoiceColumn::count> detail_columns;
    int detail_start_line;
    int detail_line_count;
    FormPosition total;
    int form_physical_lines;
};

// clang-format off
constexpr FormPosition heading_positions[HeadingField::count][variants] = {
    // invoice 10, 12       picking slip 10, 12 packing slip 10, 12
    {{ 0,  0}, { 0,  0}, {13,  3}, {13,  4}, { 0,  0}, { 0,  0}},  // sold-to code
    {{ 4, 10}, { 8, 10}, {14,  6}, {14,  7}, { 8,  8}, { 8, 10}},  // sold-to name
    {{ 5, 10}, { 9, 10}, {15,  6}, {15,  7}, { 9,  8}, { 9, 10}},  // address 1
    {{ 6, 10}, {10, 10}, {16,  6}, {16,  7}, {10,  8}, {10, 10}},  // address 2
    {{ 7, 10}, {11, 10}, {17,  6}, {17,  7}, {11,  8}, {11, 10}},  // address 3
    {{ 8, 10}, {12, 10}, {18,  6}, {18,  7}, {12,  8}, {12, 10}},  // postal code
    {{ 0,  0}, { 8, 54}, {14, 50}, {14, 60}, { 8, 45}, { 8, 54}},  // shipping name
    {{ 0,  0}, { 9, 54}, {15, 50}, {15, 60}, { 9, 45}, { 9, 54}},  // address 1
    {{ 0,  0}, {10, 54}, {16, 50}, {16, 60}, {10, 45}, {10, 54}},  // address 2
    {{ 0,  0}, {11, 54}, {17, 50}, {17, 60}, {11, 45}, {11, 54}},  // address 3
    {{ 0,  0}, {12, 54}, {18, 50}, {18, 60}, {12, 45}, {12, 54}},  // postal code
    {{ 1, 56}, { 3, 88}, { 0,  0}, { 0,  0}, { 0,  0}, { 0,  0}},  // invoice or telephone number
    {{ 1, 69}, { 3, 74}, { 0,  0}, { 0,  0}, { 3, 67}, { 3, 80}},  // invoice date
};

constexpr FormPosition order_info_positions[OrderInfoField::count][variants] = {
    // invoice 10, 12       picking slip 10, 12 packing slip 10, 12
    {{ 0,  0}, {19,  2}, { 9, 45}, { 9, 54}, {19,  2}, {19,  2}},  // P.O. number
    {{ 0,  0}, {19, 15}, {19, 45}, {19, 54}, {19, 13}, {19, 15}},  // P.O. date
    {{ 0,  0}, {19, 30}, { 9,  3}, { 9,  4}, {19, 25}, {19, 30}},  // order number
    {{ 0,  0}, { 0,  0}, {10,  3}, {10,  4}, { 0,  0}, { 0,  0}},  // order date
    {{ 0,  0}, { 0,  0}, { 0,  0}, { 0,  0}, { 0,  0}, { 0,  0}},  // cancellation date
    {{ 0,  0}, {19, 41}, {21, 67}, {21, 80}, {19, 34}, {19, 41}},  // sales rep
    {{ 0,  0}, {23,  1}, { 0,  0}, { 0,  0}, {23,  1}, {23,  1}},  // ship date
    {{ 0,  0}, {23, 17}, {21, 30}, {21, 36}, {23, 14}, {23, 17}},  // ship via
    {{ 0,  0}, {23, 55}, {21,  3}, {21,  4}, {23, 46}, {23, 55}},  // delivery
    {{ 0,  0}, {23, 89}, { 0,  0}, { 0,  0}, {23, 74}, {23, 89}},  // cartons
    {{ 0,  0}, {19, 50}, { 0,  0}, { 0,  0}, {19, 42}, {19, 50}},  // second tax
    {{ 0,  0}, {19, 70}, {22,  3}, {22,  4}, {19, 58}, {19, 70}},  // first tax
    {{ 0,  0}, {19, 85}, {22, 20}, {22, 24}, {19, 71}, {19, 85}},  // terms
    {{ 0,  0}, {15, 11}, {22, 40}, {22, 48}, {15,  9}, {15, 11}},  // comment
};
// clang-format on

constexpr Body bodies[variants] = {
    {{5, 0, 0, 0, 14, 0, 0, 56, 64, 0, 70, 0}, 15, 20, {0, 0}, 42},      // invoice 10
    {{1, 8, 15, 21, 34, 0, 0, 71, 0, 80, 86, 0}, 28, 23, {53, 86}, 66},  // invoice 12
    {{61, 69, 52, 3, 16, 0, 0, 0, 0}, 27, 20, {57, 50}, 66},             // picking slip 10
    {{73, 83, 62, 4, 19, 0, 0, 0, 0}, 27, 20, {57, 60}, 66},             // picking slip 12
    {{1, 8, 0, 22, 34, 0, 0, 0, 0}, 28, 25, {0, 0}, 66},                 // packing slip 10
    {{1, 9, 0, 26, 41, 0, 0, 0, 0}, 28, 25, {0, 0}, 66},                 // packing slip 12
};

}  // namespace

FormLayout standard_form(Form form, int characters_per_inch, std::string_view country_code) {
    const int variant = 2 * static_cast<int>(form) + (characters_per_inch == narrow_pitch ? 1 : 0);
    const Body& body = bodies[variant];
    FormLayout layout{.detail_columns = body.detail_columns,
                      .detail_start_line = body.detail_start_line,
                      .detail_line_count = body.detail_line_count,
                      .detail_separator = DetailSeparator::nothing,
                      .total = body.total,
                      .form_physical_lines = body.form_physical_lines,
                      .characters_per_inch = characters_per_inch};
    for (int field = 0; field < HeadingField::count; ++field)
        layout.heading[field] = heading_positions[field][variant];
    for (int field = 0; field < OrderInfoField::count; ++field)
        layout.order_info[field] = order_info_positions[field][variant];
    if (country_code == "U")
        layout.order_info[OrderInfoField::tax2_status] = layout.order_info[OrderInfoField::tax1_number] = {};
    return layout;
}

}  // namespace torvanek::documents

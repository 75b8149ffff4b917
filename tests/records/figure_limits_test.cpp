/*
 * Checks that figures read from the document files are refused once they leave the ranges that the
 * entry screens take. The tests hand a record to a checking function and compare the sentence of
 * the Fault it throws, so the wording is fixed here as well as the limits. The second test covers
 * the discount amount, whose upper limit depends on the subtotal of the lines.
 */
#include "records/figure_limits.h"

#include "tests/support/test_station.h"

namespace torvanek {
namespace {

struct FigureLimitsOfPosting : EmptyBooksTest {
    const IVBODY ivbody{station};

    /// The sentence of the error 63, or nothing when the line passes.
    std::string refusal(const DocumentLine& line) const {
        try {
            // The 7 is the record number that the expected sentences name.
            check_figures(ivbody, {7, line});
            return "";
        } catch (const Fault& fault) {
            EXPECT_EQ(fault.code, ErrorCode::damaged_file);
            return fault.what();
        }
    }
};

TEST_F(FigureLimitsOfPosting, TheLargestFiguresThatTheScreensTakePassAndNothingBeyond) {
    // The extension is the largest quantity times the largest price, about 1e13, which a double
    // still holds exactly.
    const DocumentLine largest = {.ordered_qty = 999'999,
                                  .shipped_qty = -999'999,
                                  .unit_price = -9'999'999,
                                  .discount_percent = 100,
                                  .price_multiplier = 9'999'999,
                                  .conversion_factor = 9'999'999,
                                  .extension = -999'999.0 * 9'999'999,
                                  .unit_cost = 9'999'999,
                                  .total_multiplier = -9'999'999,
                                  .commission_percent = 0};
    EXPECT_EQ(refusal(largest), "");

    const std::vector<std::pair<void (*)(DocumentLine&), std::string>> beyond = {
        {[](DocumentLine& line) { line.shipped_qty = 1'000'000; }, "shipped quantity"},
        {[](DocumentLine& line) { line.unit_price = 1e15; }, "unit price"},
        {[](DocumentLine& line) { line.discount_percent = -0.01F; }, "discount percent"},
        {[](DocumentLine& line) { line.conversion_factor = 3.4e38F; }, "conversion factor"},
        {[](DocumentLine& line) { line.extension = 1e300; }, "extension"},
    };
    for (const auto& [damage, field] : beyond) {
        // A fresh copy for each case leaves a single field out of range, so the sentence must name
        // that one.
        DocumentLine line = largest;
        damage(line);
        EXPECT_EQ(refusal(line),
                  "IVBODY.RND is damaged: the " + field + " of record 7 is beyond what the field can hold.");
    }
    DocumentLine line = largest;
    line.commission_percent = 100.5F;
    EXPECT_EQ(refusal(line), "IVBODY.RND is damaged: the commission percent of record 7 is above 100.");
}

TEST_F(FigureLimitsOfPosting, TheDiscountAmountTakesOffNoMoreThanTheLines) {
    // With a positive subtotal the amount may run from 0 to the subtotal inclusive. A subtotal of
    // 0 does not cap the amount at 0, so 25 passes, and a negative one admits 0 but not 1.
    const struct {
        double subtotal, amount;
        bool admitted;
    } cases[] = {{100, 0, true}, {100, 100, true}, {100, 100.01, false}, {100, -0.01, false},
                 {0, 25, true},  {0, -1, false},   {-5, 0, true},        {-5, 1, false}};
    for (const auto& [subtotal, amount, admitted] : cases)
        EXPECT_EQ(discount_amount_limits(subtotal).admit(amount), admitted) << subtotal << " " << amount;

    const IVTOP ivtop(station);
    // The first amount is a single cent above the 389.44 passed below.
    const struct {
        double amount;
        const char* sentence;
    } damaged[] = {{389.45, "is beyond what its lines come to"}, {-50, "is below 0"}};
    for (const auto& [amount, sentence] : damaged) {
        try {
            check_discount_amount(ivtop, {7, {.discount_amount = amount}}, 389.44);
            ADD_FAILURE() << "an amount of " << amount << " was taken";
        } catch (const Fault& fault) {
            EXPECT_EQ(fault.what(),
                      "IVTOP.RND is damaged: the discount amount of record 7 " + std::string(sentence) + ".");
        }
    }
    // The upper limit is named only when the subtotal sets one.
    EXPECT_EQ(discount_amount_refusal(389.44), "Discount amount must be 0 to the subtotal, 389.44.");
    EXPECT_EQ(discount_amount_refusal(0), "Discount amount may not be below 0.");
}

}  // namespace
}  // namespace torvanek

/*
 * Checks how SYSPARAM.RND, a file of 73-byte records, is turned into divisions, the closed-through
 * date, form layouts and the label length. Some tests write raw records with put() and read them
 * through the library; others save a layout and compare the raw bytes with stored(). Together they
 * pin down the record positions, so moving a field in the reader and the writer alike still fails
 * here.
 */
#include "platform/files/update.h"
#include "records/parameters/form_layout.h"
#include "tests/support/test_station.h"

namespace torvanek {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The bytes of small 2-byte integers.
std::string integers(std::initializer_list<char> numbers) {
    // The low byte comes first and the high byte is zero, so 28 becomes the bytes 28 and 0.
    // Numbers must lie between 0 and 127 to fit this form.
    std::string bytes;
    for (const char number : numbers) bytes += {number, '\0'};
    return bytes;
}

struct Parameters : EmptyBooksTest {
    /// A file that is blank but for these records.
    void put(const std::map<int, std::string>& records) {
        // The file ends with the highest record given, so later records do not exist at all. The
        // map must not be empty, since its last key sets the length. Record numbers start at 1:
        // record 6 begins at offset 365.
        std::string bytes = blanks(73 * records.rbegin()->first);
        for (const auto& [record, text] : records) bytes.replace(73 * (record - 1), text.size(), text);
        folder.write("SYSPARAM.RND", bytes);
    }

    std::string stored(int record) {
        // Here positions count from 1, so record 1 starts at 73 × 1 - 72 = 1. Trailing blanks are
        // lost but zero bytes stay, which is why expected values end in zero bytes yet not in
        // blanks.
        return trim_right(middle(folder.read("SYSPARAM.RND"), 73 * record - 72, 73));
    }

    void save(Form form, const FormLayout& layout) {
        const SYSPARAM sysparam(station);
        Update update(station.files, {sysparam});
        write_form_layout(sysparam, form, layout);
        update.commit();
    }

    static FormLayout sample_layout() {
        // The twelve columns and the summary positions all differ, so two of them stored in each
        // other's place would show up in the comparison.
        FormLayout layout{.detail_columns = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                          .detail_start_line = 28,
                          .detail_line_count = 23,
                          .detail_separator = DetailSeparator::printed_line,
                          .summary = {{{41, 42}, {43, 44}, {45, 46}, {47, 48}, {49, 50}}},
                          .total = {53, 86},
                          .form_physical_lines = 66,
                          .characters_per_inch = 12,
                          .discount_lines = true,
                          .general_messages = {"Thank you", "Call again"},
                          .header_lines = {"one", "two", "three", "four", "five"},
                          .header_position = {2, 30}};
        layout.heading[HeadingField::sold_to_name] = {8, 10};
        layout.order_info[OrderInfoField::comment] = {15, 11};
        return layout;
    }
};

TEST_F(Parameters, LoadsTheDivisionsAndTheClosedThroughDate) {
    // Record 1 holds the number of divisions, record 6 the closing flag and date, and the
    // divisions follow from record 7. The tax rates are binary, and the s suffix keeps their zero
    // bytes, at which a plain string literal would end.
    put({{1, integers({2})},
         {6, blanks(35) + "Y960229"},
         {7, "01East"},
         {8, "02West" + blanks(25) + "\0\0\0\x41\0\0\xE0\x40"s + "10Parts" + blanks(24) + "Y"}});
    load_division_table(station);

    ASSERT_EQ(shared.division_count(), 2);
    const DivisionRecord& west = shared.division_records[1];
    EXPECT_TRUE(west.division_name == "West" && west.profit_center == "10" && west.tax_on_tax == "Y");
    EXPECT_EQ(west.tax1_rate.value(), 8);
    EXPECT_EQ(west.tax2_rate.value(), 7);
    EXPECT_EQ(closed_through_date(SYSPARAM(station)), "960229");
}

TEST_F(Parameters, ADateWithoutItsFlagClosesNothing) {
    // The date is the same as above; the flag alone decides whether it counts.
    put({{6, blanks(35) + "N960229"}});
    EXPECT_EQ(closed_through_date(SYSPARAM(station)), "");
}

TEST_F(Parameters, AnEmptyFileLeavesTheDivisionsAsTheyArrived) {
    // No file is written here, so the division set beforehand must survive the load.
    shared.division_records = {{"07"}};
    load_division_table(station);
    EXPECT_EQ(shared.division_count(), 1);
}

TEST_F(Parameters, RefusesADivisionCountThatCannotBe) {
    // A 35th division would stand in record 7 + 34 = 41. That record is supplied, so the refusal
    // comes from the limit and not from a short file.
    put({{1, integers({35})}, {41, "35"}});
    EXPECT_THAT([&] { load_division_table(station); }, ThrowsMessage<Fault>(HasSubstr("room for 34")));
    // The failed load may have left the file open, so it is closed before put() replaces the
    // contents.
    station.files.close_all();
    // Two divisions are announced, but the file stops after record 7, where the first one stands.
    put({{1, integers({2})}, {7, "01"}});
    EXPECT_THAT([&] { load_division_table(station); },
                ThrowsMessage<Fault>(HasSubstr("SYSPARAM.RND is damaged")));
}

TEST_F(Parameters, TheInvoiceFormKeepsItsColumnsOutOfOrder) {
    save(Form::invoice, sample_layout());

    EXPECT_EQ(stored(49), "@");
    // Thirteen first numbers are followed by thirteen second numbers, not stored in pairs. The
    // name is the second field, so its 8 and 10 lie 26 bytes apart.
    EXPECT_EQ(stored(50), integers({0, 8}) + repeated('\0', 22) + integers({0, 10}) + repeated('\0', 22));
    EXPECT_EQ(stored(51), repeated('\0', 26) + integers({15}) + repeated('\0', 26) + integers({11}));
    // Columns 6, 7 and 12 are missing from the opening run and stand near the end, just before the
    // Y for discount lines. Writer and reader must keep this order, or existing layouts would
    // print in the wrong columns.
    EXPECT_EQ(stored(52), integers({1, 2, 3, 4, 5, 8, 9, 10, 11}) + integers({28, 23, 2, 53, 86, 66}) +
                              integers({47, 48, 49, 50, 12, 41, 42, 43, 44, 45, 46}) + integers({6, 7, 12}) +
                              "Y");
    EXPECT_EQ(stored(54), "Call again");
    // Header lines take 30 characters, two to a record, and the @ comes after them at position 61.
    EXPECT_EQ(stored(55), "one" + blanks(27) + "two" + blanks(27) + "@");
    EXPECT_EQ(stored(56), "three" + blanks(25) + "four" + blanks(26) + integers({2, 30}));
    EXPECT_EQ(stored(57), "five");

    const SYSPARAM sysparam(station);
    EXPECT_EQ(read_form_layout(sysparam, Form::invoice), sample_layout());
    EXPECT_TRUE(form_is_set_up(sysparam, Form::invoice));
    EXPECT_FALSE(form_is_set_up(sysparam, Form::picking_slip));
}

TEST_F(Parameters, TheSlipsLeaveTheInvoiceFieldsAndTheLabelLengthAlone) {
    // The label length is put in before both saves and read after them, so a slip that wrote over
    // it would be noticed.
    put({{75, "1.5"}});
    save(Form::picking_slip, sample_layout());
    save(Form::packing_slip, sample_layout());

    // A slip stores nine columns in plain order and ends with the summary positions: columns 10 to
    // 12 and the discount flag are left out.
    EXPECT_EQ(stored(62), integers({1, 2, 3, 4, 5, 6, 7, 8, 9}) + integers({28, 23, 2, 53, 86, 66}) +
                              integers({47, 48, 49, 50, 12, 41, 42, 43, 44, 45, 46}));
    EXPECT_EQ(stored(72), stored(62));
    EXPECT_EQ(stored(65), "one" + blanks(27) + "two");
    EXPECT_EQ(stored(66), "three" + blanks(25) + "four");
    EXPECT_EQ(read_form_layout(SYSPARAM(station), Form::picking_slip).header_lines[4].trimmed(), "five");
    EXPECT_EQ(label_length(SYSPARAM(station)), "1.5");
}

TEST_F(Parameters, WhatWasNeverWrittenReadsAsZeroOrBlank) {
    // Record 55 has text but no @, so its header line must not be taken over. The two bytes in
    // record 62 make 256, which has to read as zero, as do the blanks behind them. The packing
    // slip and the label length lie beyond the end of the file.
    put({{55, "A header line without the marker"}, {62, "\0\1"s}});
    const SYSPARAM sysparam(station);
    for (const Form form : {Form::invoice, Form::picking_slip, Form::packing_slip})
        EXPECT_EQ(read_form_layout(sysparam, form), FormLayout{});
    EXPECT_EQ(label_length(sysparam), "");
}

}  // namespace
}  // namespace torvanek

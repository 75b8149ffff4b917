/*
 * Pins down the bytes that the field types store, how texts compare, and which numbers are
 * refused.
 */
#include "tests/platform/files/file_station.h"

namespace torvanek {
namespace {

using namespace std::string_literals;

template <class Field>
std::string bytes_of(const Field& field) {
    // The length is passed along because a stored number may contain zero bytes, which would
    // otherwise end the string.
    return {reinterpret_cast<const char*>(&field), sizeof(field)};
}

TEST(Fields, TextsArePaddedOrCutAndCompareWithoutTheirPadding) {
    EXPECT_EQ(bytes_of(Text<4>()), "    ");
    EXPECT_EQ(bytes_of(Text<4>("AB")), "AB  ");
    EXPECT_EQ(bytes_of(RightText<4>("12")), "  12");
    EXPECT_EQ(bytes_of(Text<4>("ABCDEF")), "ABCD");
    EXPECT_TRUE(Text<4>("AB") == "AB      ");
    EXPECT_TRUE(RightText<4>("12") == "12");
    EXPECT_FALSE(Text<4>(" AB") == "AB");
    EXPECT_FALSE(Text<4>("ABCD") == "ABCDE");
    // Bytes compare as unsigned: as a signed char, 0x82 would be negative and sort before "z".
    EXPECT_TRUE(Text<1>("z") < Text<1>("\x82"));
}

TEST(Fields, NumbersAreLittleEndian) {
    EXPECT_EQ(bytes_of(Integer(-2)), "\xFE\xFF"s);
    EXPECT_EQ(bytes_of(Long(0x01020304)), "\4\3\2\1"s);
    EXPECT_EQ(bytes_of(Single(1.5)), "\0\0\xC0\x3F"s);
    EXPECT_EQ(bytes_of(Double(-2)), "\0\0\0\0\0\0\0\xC0"s);
}

TEST(Fields, ANumberThatDoesNotFitOrIsNoneIsError63) {
    Integer count = 32767;
    EXPECT_THAT([&] { count += 1; }, FailsWith(ErrorCode::damaged_file));
    // The sum is checked before it is stored, so a refused addition leaves the old value.
    EXPECT_EQ(count.value(), 32767);
    EXPECT_THAT([] { return Single(1e39); }, FailsWith(ErrorCode::damaged_file));
    EXPECT_THAT([] { return Double(std::nan("")); }, FailsWith(ErrorCode::damaged_file));
    // bit_cast goes round the constructor, as bytes read from a file do. All bits set is not a
    // number, so value() has to check as well.
    EXPECT_THAT([] { return std::bit_cast<Single>(-1).value(); }, FailsWith(ErrorCode::damaged_file));
}

TEST(Fields, OnlyAWholeMarkerFreesARecord) {
    EXPECT_TRUE(is_free_marker("*@*@*"));
    EXPECT_FALSE(is_free_marker("*@*@  "));
    EXPECT_FALSE(is_free_marker(""));
}

}  // namespace
}  // namespace torvanek

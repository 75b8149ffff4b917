#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/fault.h"
#include "platform/text.h"

// The fields of a record. Each is an array of bytes that converts, so a struct of them is the file format
// itself, without padding. A new field is blank or zero.

namespace torvanek {

enum class Justify { left, right };

/// Text of exactly `Width` characters. What is assigned is padded with blanks or cut.
template <int Width, Justify Side = Justify::left>
class Text {
public:
    static constexpr int width = Width;

    Text() { bytes_.fill(' '); }

    template <class Source>
    requires std::is_convertible_v<const Source&, std::string_view> Text(const Source& source) : Text() {
        const std::string_view text = std::string_view(source).substr(0, Width);
        std::copy(text.begin(), text.end(),
                  Side == Justify::left ? bytes_.begin() : bytes_.end() - text.size());
    }

    /// As stored, with its padding.
    std::string_view view() const { return {bytes_.data(), Width}; }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); }

    /// Without its padding.
    std::string trimmed() const { return unpadded(view()); }
    bool blank() const { return is_blank(view()); }

    /// Padding does not count: `item_code == "NON"`.
    template <class Other>
    requires std::is_convertible_v<const Other&, std::string_view>
    bool equals(const Other& other) const { return trimmed() == unpadded(other); }
    bool operator==(const Text& other) const { return bytes_ == other.bytes_; }
    bool operator==(const char* text) const { return equals(text); }
    bool operator==(const std::string& text) const { return equals(text); }
    bool operator==(std::string_view text) const { return equals(text); }

    /// Byte order of the stored texts. To compare with another kind of text, use `view()`.
    std::strong_ordering operator<=>(const Text& other) const { return view() <=> other.view(); }

private:
    static std::string unpadded(std::string_view text) {
        return Side == Justify::left ? trim_right(text) : trim(text);
    }

    std::array<char, Width> bytes_;
};

template <int Width>
using RightText = Text<Width, Justify::right>;

/// A little-endian number. A stored value that is not a number, and a value that the field cannot hold,
/// are error 63, so a damaged amount is never worked with or stored.
template <class Value>
class Stored {
public:
    Stored() = default;

    template <class Source>
    requires std::is_arithmetic_v<Source> Stored(Source source) {
        using Limits = std::numeric_limits<Value>;
        const auto number = static_cast<double>(source);
        if (!(number >= Limits::lowest() && number <= Limits::max())) {
            throw Fault(ErrorCode::damaged_file, "A number is too large for its field in a data file.");
        }
        bytes_ = in_file_order(std::bit_cast<Bytes>(static_cast<Value>(source)));
    }

    template <class Other>
    Stored(const Stored<Other>& other) : Stored(other.value()) {}

    /// What is not a number is error 63 with a sentence that names nothing: where the file and the record are
    /// known, ask `is_number` first and name them.
    Value value() const {
        const auto number = std::bit_cast<Value>(in_file_order(bytes_));
        if (!std::isfinite(number))
            throw Fault(ErrorCode::damaged_file, "A data file holds a damaged number.");
        return number;
    }
    operator Value() const { return value(); }

    /// False for what a damaged file holds in the place of a number.
    bool is_number() const { return std::isfinite(std::bit_cast<Value>(in_file_order(bytes_))); }

    Stored& operator+=(double amount) { return *this = value() + amount; }
    Stored& operator-=(double amount) { return *this = value() - amount; }

private:
    using Bytes = std::array<unsigned char, sizeof(Value)>;

    static Bytes in_file_order(Bytes bytes) {
        if constexpr (std::endian::native == std::endian::big) std::reverse(bytes.begin(), bytes.end());
        return bytes;
    }

    Bytes bytes_{};
};

using Integer = Stored<std::int16_t>;
using Long = Stored<std::int32_t>;
using Single = Stored<float>;
using Double = Stored<double>;

/// Bytes that belong to another module: kept as found, blank in a new record.
template <int Width>
struct Reserved {
    Text<Width> bytes;
};

/// A struct of the fields above.
template <class Record>
concept RecordLayout = std::is_trivially_copyable_v<Record> && alignof(Record) == 1;

/// A record is its bytes, so two are the same when their bytes are.
template <RecordLayout Record>
bool same_bytes(const Record& one, const Record& other) {
    return std::memcmp(&one, &other, sizeof(Record)) == 0;
}

/// "*@" repeated to `width`: what the code field of a freed record holds.
inline std::string free_marker(int width) {
    std::string marker;
    while (length_of(marker) < width) marker += "*@";
    return left(marker, width);
}

/// True when the whole of `code` is the free marker.
inline bool is_free_marker(std::string_view code) {
    return !code.empty() && code == free_marker(length_of(code));
}

}  // namespace torvanek

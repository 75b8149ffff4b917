#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/files/fields.h"
#include "suite/company/values.h"

namespace torvanek::suite {

/// A column of a table, and the field that its cells go into. Without a check of its own it takes what the
/// field can hold. An empty cell is a blank text or the number 0, and so is a column that is left out.
struct Column {
    /// Beyond this an amount would not fit the screens and forms.
    static constexpr int largest_number = 9'999'999;
    static constexpr int largest_integer = 32'767;

    template <int Width, Justify Side>
    Column(std::string heading, Text<Width, Side>& field, Check rule = text(0, Width))
        : name(std::move(heading)),
          check(std::move(rule)),
          store([&field](std::string_view cell) { field = in_code_page(cell); }) {}

    template <class Value>
    Column(std::string heading, Stored<Value>& field,
           const Check& rule = std::is_integral_v<Value> ? whole_number(0, largest_integer)
                                                         : number(0, largest_number))
        : name(std::move(heading)),
          check(or_blank(rule)),
          store([&field](std::string_view cell) { field = number_in(cell).value_or(0); }) {}

    Column(std::string heading, std::string& field, Check rule)
        : name(std::move(heading)),
          check(std::move(rule)),
          store([&field](std::string_view cell) { field = in_code_page(cell); }) {}

    std::string name;
    Check check;
    std::function<void(std::string_view cell)> store;
};

using Columns = std::vector<Column>;

}  // namespace torvanek::suite

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace torvanek::reports {

/// Looks each code up once: a search of an index costs a dozen reads, too many for every line of a report.
template <class Value>
class Remembered {
public:
    explicit Remembered(std::function<Value(std::string_view code)> look_up) : look_up_(std::move(look_up)) {}

    const Value& operator()(std::string_view code) {
        const std::string key(code);
        const auto known = values_.find(key);
        return known != values_.end() ? known->second : values_.emplace(key, look_up_(code)).first->second;
    }

private:
    std::function<Value(std::string_view)> look_up_;
    std::unordered_map<std::string, Value> values_;
};

}  // namespace torvanek::reports

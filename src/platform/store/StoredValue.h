#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace eng {

// One stored setting: a 32-bit integer, a float or a UTF-8 text.
using StoredValue = std::variant<int, float, std::string>;

// Every stored setting by key. std::less<> lets std::string_view keys look up without allocating.
using StoredValueMap = std::map<std::string, StoredValue, std::less<>>;

} // namespace eng

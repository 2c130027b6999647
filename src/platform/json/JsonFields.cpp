/*
 * Looks up members of a parsed JSON object and copies them into typed fields only when the JSON
 * type fits. Each read overload goes through memberOf, which returns null for an absent or
 * mismatched member, so the field keeps its earlier value. The object is held by reference and
 * must outlive the reader.
 */
#include "platform/json/JsonFields.h"

#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace eng {

namespace {

// Indexed by the numeric value of Kind, so the texts must stay in the order of its enumerators.
const char* kindName(int kind) {
    static const char* const names[] = {"a boolean", "an integer", "a text", "an object",
                                        "an array"};
    return names[kind];
}

// Expects an integer value. The unsigned case is compared as unsigned first, since
// 18446744073709551615 read as int64_t would become -1 and wrongly pass the range test.
bool fitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

} // namespace

std::optional<nlohmann::json> JsonFields::parseObject(std::string_view text,
                                                      std::string_view what) {
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value and is handled below.
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        logWarning(std::string(what) + ": not a JSON object; nothing applied");
        return std::nullopt;
    }
    return parsed;
}

JsonFields::JsonFields(const nlohmann::json& object, std::string where)
    : object_(object), where_(std::move(where)) {}

// The returned pointer refers into object_, with no copy made, so it is valid only while that
// object lives unchanged.
const nlohmann::json* JsonFields::memberOf(std::string_view name, Kind kind) const {
    const auto found = object_.find(std::string(name));
    if (found == object_.end()) {
        return nullptr;
    }
    const nlohmann::json& value = *found;
    bool matches = false;
    switch (kind) {
    case Kind::Boolean:
        matches = value.is_boolean();
        break;
    case Kind::Integer:
        // The type test must come first, because fitsInt would throw on a text or an object. A
        // number written 3.0 is stored as floating point and does not match.
        matches = value.is_number_integer() && fitsInt(value);
        break;
    case Kind::Text:
        matches = value.is_string();
        break;
    case Kind::Object:
        matches = value.is_object();
        break;
    case Kind::Array:
        matches = value.is_array();
        break;
    }
    if (!matches) {
        logWarning(where_ + "." + std::string(name) + " is not " +
                   kindName(static_cast<int>(kind)) + "; ignored");
        return nullptr;
    }
    return &value;
}

void JsonFields::read(std::string_view name, bool& field) const {
    if (const nlohmann::json* member = memberOf(name, Kind::Boolean)) {
        field = member->get<bool>();
    }
}

void JsonFields::read(std::string_view name, int& field) const {
    if (const nlohmann::json* member = memberOf(name, Kind::Integer)) {
        field = member->get<int>();
    }
}

void JsonFields::read(std::string_view name, std::string& field) const {
    if (const nlohmann::json* member = memberOf(name, Kind::Text)) {
        field = member->get<std::string>();
    }
}

std::size_t JsonFields::arraySize(const nlohmann::json& array) {
    return array.size();
}

const nlohmann::json* JsonFields::objectAt(const nlohmann::json& array, std::size_t index,
                                           const std::string& where) {
    // This access is unchecked on a const array, so index must be below arraySize.
    const nlohmann::json& element = array[index];
    if (!element.is_object()) {
        logWarning(where + "[" + std::to_string(index) + "] is not an object; skipped");
        return nullptr;
    }
    return &element;
}

} // namespace eng

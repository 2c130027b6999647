#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Reads the members of one JSON object into a plain record by exact name. An absent member
// leaves its field as it was; a member of another JSON type counts as absent and logs one line
// naming it; unknown members are ignored. "Integer" is a JSON whole number that fits an int.
class JsonFields {
  public:
    // The object that `text` holds, or nothing (one log line naming `what`) when the text is not
    // valid JSON or not an object.
    static std::optional<nlohmann::json> parseObject(std::string_view text, std::string_view what);

    // `where` names the object in log lines ("document", "document.US").
    JsonFields(const nlohmann::json& object, std::string where);

    void read(std::string_view name, bool& field) const;
    void read(std::string_view name, int& field) const;
    void read(std::string_view name, std::string& field) const;

    // A member holding an object, read by `reader(fields, record)`.
    template <class Record, class Reader>
    void readObject(std::string_view name, Record& record, Reader reader) const {
        if (const nlohmann::json* member = memberOf(name, Kind::Object)) {
            reader(JsonFields(*member, where_ + "." + std::string(name)), record);
        }
    }
    // A member holding an array of objects; elements that are not objects are skipped.
    template <class Record, class Reader>
    void readArray(std::string_view name, std::vector<Record>& records, Reader reader) const {
        const nlohmann::json* member = memberOf(name, Kind::Array);
        if (member == nullptr) {
            return;
        }
        const std::string at = where_ + "." + std::string(name);
        records.clear();
        for (std::size_t i = 0; i < arraySize(*member); ++i) {
            const nlohmann::json* element = objectAt(*member, i, at);
            if (element != nullptr) {
                Record record;
                reader(JsonFields(*element, at + "[" + std::to_string(i) + "]"), record);
                records.push_back(std::move(record));
            }
        }
    }

  private:
    enum class Kind { Boolean, Integer, Text, Object, Array };
    // The member, or null when it is absent or of another kind (logged).
    const nlohmann::json* memberOf(std::string_view name, Kind kind) const;
    static std::size_t arraySize(const nlohmann::json& array);
    static const nlohmann::json* objectAt(const nlohmann::json& array, std::size_t index,
                                          const std::string& where);

    const nlohmann::json& object_;
    std::string where_;
};

} // namespace eng

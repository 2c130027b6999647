/*
 * Checks how a JSON text is read into a plain struct, member by member. readRecord parses the
 * text, gives nothing when it is no object, and otherwise fills a default Record through
 * JsonFields, with readEntry serving both the nested object and the array elements. A member that
 * is absent or of the wrong type leaves the default in place, and the log tells the two apart.
 */
#include "platform/json/JsonFields.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace eng {
namespace {

struct Entry {
    std::string name;
};

// on, count and label start with values unlike false, 0 and empty text, so a member left alone can
// be told from one that was cleared.
struct Record {
    bool on = true;
    int count = 7;
    std::string label = "kept";
    Entry inner;
    std::vector<Entry> entries;
};

void readEntry(const JsonFields& fields, Entry& entry) {
    fields.read("name", entry.name);
}

std::optional<Record> readRecord(std::string_view text) {
    const std::optional<nlohmann::json> object = JsonFields::parseObject(text, "record");
    if (!object) {
        return std::nullopt;
    }
    Record record;
    const JsonFields fields(*object, "record");
    fields.read("on", record.on);
    fields.read("count", record.count);
    fields.read("label", record.label);
    fields.readObject("inner", record.inner, readEntry);
    fields.readArray("entries", record.entries, readEntry);
    return record;
}

TEST(JsonFieldsTest, MembersAreMatchedExactlyAndAbsentOnesKeepTheirValue) {
    LogCapture log;
    const auto record = readRecord(
        R"({"on": false, "Count": 3, "label": "new", "extra": [1, 2], "inner": {"name": "in"},
            "entries": [{"name": "a"}, 5, {"name": "b", "more": true}]})");
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->on);
    EXPECT_EQ(record->count, 7) << "\"Count\" is not \"count\"";
    EXPECT_EQ(record->label, "new");
    EXPECT_EQ(record->inner.name, "in");
    ASSERT_EQ(record->entries.size(), 2u) << "the element that is no object is skipped";
    EXPECT_EQ(record->entries[1].name, "b");
    // The index in the log is the place in the JSON array, where 5 is element 1; in the result "b"
    // has moved up to 1. Unknown members such as "extra" leave no line.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"record.entries[1] is not an object; skipped"});
}

TEST(JsonFieldsTest, AMemberOfTheWrongTypeCountsAsAbsentWithOneLogLine) {
    struct Case {
        const char* text;
        const char* line;
    };
    // Nothing is converted: "3" stays a text and 2.5 is not rounded. 3000000000 is a whole number
    // but exceeds 2147483647, the largest 32-bit int. null counts as a wrong type, not as an
    // absent member.
    const Case cases[] = {
        {R"({"on": 1})", "record.on is not a boolean; ignored"},
        {R"({"count": "3"})", "record.count is not an integer; ignored"},
        {R"({"count": 2.5})", "record.count is not an integer; ignored"},
        {R"({"count": 3000000000})", "record.count is not an integer; ignored"},
        {R"({"label": null})", "record.label is not a text; ignored"},
        {R"({"inner": "x"})", "record.inner is not an object; ignored"},
        {R"({"entries": {}})", "record.entries is not an array; ignored"},
    };
    for (const Case& row : cases) {
        LogCapture log;
        const auto record = readRecord(row.text);
        ASSERT_TRUE(record) << row.text;
        EXPECT_TRUE(record->on);
        EXPECT_EQ(record->count, 7);
        EXPECT_EQ(record->label, "kept");
        EXPECT_TRUE(record->inner.name.empty());
        EXPECT_TRUE(record->entries.empty());
        EXPECT_EQ(log.lines(), std::vector<std::string>{row.line}) << row.text;
    }
}

TEST(JsonFieldsTest, TextThatIsNoJsonObjectGivesNoRecord) {
    // Valid JSON that is not an object gets the same answer as broken text.
    for (const char* text : {"", "not json", R"({"on": true)", "[1, 2]", "42", R"("text")"}) {
        LogCapture log;
        EXPECT_FALSE(readRecord(text)) << text;
        EXPECT_EQ(log.lines(),
                  std::vector<std::string>{"record: not a JSON object; nothing applied"});
    }
}

} // namespace
} // namespace eng

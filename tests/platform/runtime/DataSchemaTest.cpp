/*
 * Writes pairs of JSON schema and JSON data files, runs the schema check over a folder and
 * compares the fault messages it collects. The fixture points DataFile at a temporary folder, and
 * FaultsOf takes one schema and data pair through writing, checking and reading back the faults.
 * DataFile's folder, quiet switch and fault list are shared by the whole process, so they are set
 * before a check and put back after it. The last test runs the same check over the shipped data
 * instead.
 */
#include <gtest/gtest.h>

#include "TestTemp.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/DataFile.h"
#include "platform/runtime/DataSchema.h"

namespace {

// A data folder of its own with one data file and its schema.
class DataSchemaTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = TestTempPath("zintara-dataschema");
        // Creates the data folder and the schema folder inside it in one call. An output stream
        // makes no folders, so without this the writes in the tests would fail silently.
        std::filesystem::create_directories(dir_ / DataSchema::FOLDER);
        DataFile::SetDirectory(dir_.string());
        DataFile::SetQuiet(true);
        DataFile::ClearFaults();
    }
    // The settings outlive the fixture object. Left alone, a later test in the same process would
    // still look in the folder deleted here.
    void TearDown() override {
        DataFile::SetDirectory("");
        DataFile::SetQuiet(false);
        DataFile::ClearFaults();
        std::filesystem::remove_all(dir_);
    }
    // The faults of checking data against schema, one line each.
    std::vector<std::string> FaultsOf(const std::string& schema, const std::string& data) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the check reads it. Schema and data share the name t.json, which is what
        // pairs them, and a further call overwrites both.
        std::ofstream(dir_ / DataSchema::FOLDER / "t.json") << schema;
        std::ofstream(dir_ / "t.json") << data;
        // Tests call this once per case, so faults of the case before must go first.
        DataFile::ClearFaults();
        DataSchema::CheckEveryFile();
        // Returned by value, so the caller's list survives the next ClearFaults.
        return DataFile::Faults();
    }
    std::filesystem::path dir_;
};

// One schema serves all cases. A document that fits it must give no fault, then each case departs
// from it in one place and must give exactly one.
TEST_F(DataSchemaTest, ADeclaredShapeFindsEachKindOfFaultByFileKeyAndExpectation) {
    // A key ending in "?" may be left out, as "tags" is below. "$index" ties a row's id to its
    // position counted from 0, "$unique" forbids repeats of a field, and "." there means the list
    // entry itself. "$keys" limits the key names of "states", while "*" gives the shape of their
    // values, here a list of one or more texts.
    const std::string schema = R"({
        "$types": {"place": ["number -10..10", 3], "row": {"id": "integer 0..9", "n": "integer 1..3", "name?": "text 1..8"}},
        "speed": "number 0..5",
        "on": "bool",
        "kit": {"shirt": "colour"},
        "spot": "place",
        "rows": {"$list": "row", "$size": "1..4", "$index": "id", "$unique": ["n"]},
        "states": {"$keys": "integer 0..20", "*": ["text", "1.."]},
        "tags?": [{"$list": "text", "$unique": ["."]}]
    })";
    const std::string good = R"({"speed": 2.5, "on": true, "kit": {"shirt": "#112233"}, "spot": [1, 0, -2],
        "rows": [{"id": 0, "n": 1}, {"id": 1, "n": 2, "name": "b"}], "states": {"0": ["a"], "7": ["b", "c"]}})";
    // The message is built only when the expectation fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(FaultsOf(schema, good).empty()) << FaultsOf(schema, good).front();

    // A text of 5000 characters where a number belongs: the fault must give its length and quote
    // its start. The string is a named local because the case table keeps a bare pointer into it.
    const std::string longText = "{\"speed\": \"" + std::string(5000, 'x') +
                                 "\", \"on\": true, \"kit\": {\"shirt\": \"#112233\"}, \"spot\": [1, 0, -2], "
                                 "\"rows\": [{\"id\": 0, \"n\": 1}], \"states\": {}}";
    // Values are picked so that one rule fails alone. In the "$index" case the second row has id
    // 5, which lies within 0..9 but is not its position 1. In the "$unique" case both ids are
    // right and just the n of 2 repeats, reported at rows[1] with a pointer back to rows[0].
    const struct {
        const char* data;
        // The start of the expected message, not necessarily all of it.
        const char* fault;
    } cases[] = {
        {longText.c_str(),
         "data/t.json: key \"speed\" has the wrong type: expected a number, found a text of 5000 characters "
         "starting \"xxxxx"},
        {R"({"speed": "2", "on": true, "kit": {"shirt": "#112233"}, "spot": [1, 0, -2], "rows": [{"id": 0, "n": 1}], "states": {}})",
         "data/t.json: key \"speed\" has the wrong type: expected a number, found the text \"2\""},
        {R"({"speed": -9.2e18, "on": true, "kit": {"shirt": "#112233"}, "spot": [1, 0, -2], "rows": [{"id": 0, "n": 1}], "states": {}})",
         "data/t.json: key \"speed\" is out of range: expected a number from 0 to 5, found the number "
         "-9.2e+18"},
        {R"({"speed": 1, "on": 1, "kit": {"shirt": "#112233"}, "spot": [1, 0, -2], "rows": [{"id": 0, "n": 1}], "states": {}})",
         "data/t.json: key \"on\" has the wrong type: expected true or false, found the number 1"},
        {R"({"speed": 1, "on": true, "kit": {}, "spot": [1, 0, -2], "rows": [{"id": 0, "n": 1}], "states": {}})",
         "data/t.json: key \"kit.shirt\" is missing"},
        {R"({"speed": 1, "on": true, "kit": {"shirt": "#112233", "shrit": "#000000"}, "spot": [1, 0, -2], "rows": [{"id": 0, "n": 1}], "states": {}})",
         "data/t.json: key \"kit.shrit\" is not a known key"},
        {R"({"speed": 1, "on": true, "kit": {"shirt": "red"}, "spot": [1, 0, -2], "rows": [{"id": 0, "n": 1}], "states": {}})",
         "data/t.json: key \"kit.shirt\" has the wrong type: expected a colour of the form #rrggbb or "
         "#rrggbbaa"},
        {R"({"speed": 1, "on": true, "kit": {"shirt": "#112233"}, "spot": [1, 0], "rows": [{"id": 0, "n": 1}], "states": {}})",
         "data/t.json: key \"spot\" has the wrong length: expected a list of 3 values, found 2"},
        {R"({"speed": 1, "on": true, "kit": {"shirt": "#112233"}, "spot": [1, 0, 11], "rows": [{"id": 0, "n": 1}], "states": {}})",
         "data/t.json: key \"spot[2]\" is out of range: expected a number from -10 to 10, found the number "
         "11"},
        {R"({"speed": 1, "on": true, "kit": {"shirt": "#112233"}, "spot": [1, 0, 1], "rows": [], "states": {}})",
         "data/t.json: key \"rows\" has the wrong length: expected a list of 1 to 4 values, found 0"},
        {R"({"speed": 1, "on": true, "kit": {"shirt": "#112233"}, "spot": [1, 0, 1], "rows": [{"id": 0, "n": 2}, {"id": 1, "n": 2}], "states": {}})",
         "data/t.json: key \"rows[1].n\" is used twice: the number 2 is also at rows[0].n"},
        {R"({"speed": 1, "on": true, "kit": {"shirt": "#112233"}, "spot": [1, 0, 1], "rows": [{"id": 0, "n": 1}, {"id": 5, "n": 2}], "states": {}})",
         "data/t.json: key \"rows[1].id\" must be the row's own number 1, found the number 5"},
        {R"({"speed": 1, "on": true, "kit": {"shirt": "#112233"}, "spot": [1, 0, 1], "rows": [{"id": 0, "n": 1, "name": ""}], "states": {}})",
         "data/t.json: key \"rows[0].name\" has the wrong length: expected a text of 1 to 8 characters, "
         "found 0"},
        {R"({"speed": 1, "on": true, "kit": {"shirt": "#112233"}, "spot": [1, 0, 1], "rows": [{"id": 0, "n": 1}], "states": {"run": ["a"]}})",
         "data/t.json: key \"states.run\" is not a known key: expected a whole number as its name"},
        {R"({"speed": 1, "on": true, "kit": {"shirt": "#112233"}, "spot": [1, 0, 1], "rows": [{"id": 0, "n": 1}], "states": {"30": ["a"]}})",
         "data/t.json: key \"states.30\" is out of range: expected a whole number from 0 to 20"},
        {R"({"speed": 1, "on": true, "kit": {"shirt": "#112233"}, "spot": [1, 0, 1], "rows": [{"id": 0, "n": 1}], "states": {}, "tags": [["a", "a"]]})",
         "data/t.json: key \"tags[0][1]\" is used twice: the text \"a\" is also at tags[0][0]"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> faults = FaultsOf(schema, c.data);
        // Stops the test here, since front() on an empty list is undefined.
        ASSERT_FALSE(faults.empty()) << c.fault;
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the fault begins with the expected text.
        EXPECT_EQ(faults.front().rfind(c.fault, 0), 0u) << faults.front();
        EXPECT_EQ(faults.size(), 1u) << "one fault, said once: " << faults.back();
    }
}

// The data stays the same throughout, so the differing faults come from the schema: an unknown
// type name, a range whose low end 5 is above its high end 1, a type defined as itself, and a
// declaration that is a number.
TEST_F(DataSchemaTest, AFaultySchemaIsNamedAsTheSchemasOwn) {
    const struct {
        const char* schema;
        const char* fault;
    } cases[] = {
        {R"({"a": "numbr"})", "data/schema/t.json declares \"a\" badly: it names no known type \"numbr\""},
        {R"({"a": "number 5..1"})", "data/schema/t.json declares \"a\" badly: it has an unreadable range"},
        {R"({"$types": {"loop": "loop"}, "a": "loop"})", "data/schema/t.json declares \"a\" badly: it nests"},
        {R"({"a": 5})", "data/schema/t.json declares \"a\" badly: it is declared with the number 5"},
    };
    // Just the first fault is compared here; further ones may follow it.
    for (const auto& c : cases) {
        const std::vector<std::string> faults = FaultsOf(c.schema, R"({"a": 1})");
        ASSERT_FALSE(faults.empty()) << c.fault;
        EXPECT_EQ(faults.front().rfind(c.fault, 0), 0u) << faults.front();
    }
}

// Writes the files directly, because FaultsOf would make a matching pair. One data file lacks a
// schema and one schema lacks a data file, even though that schema declares nothing.
TEST_F(DataSchemaTest, EveryDataFileNeedsItsSchemaAndEverySchemaItsFile) {
    std::ofstream(dir_ / "lonely.json") << "{}";
    std::ofstream(dir_ / DataSchema::FOLDER / "gone.json") << "{}";
    DataSchema::CheckEveryFile();
    const std::vector<std::string>& faults = DataFile::Faults();
    // Must hold before the list is indexed. The order is part of the expectation: the data file
    // without a schema comes first.
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0].rfind("data/lonely.json has no schema", 0), 0u) << faults[0];
    EXPECT_EQ(faults[1].rfind("data/gone.json cannot be read", 0), 0u) << faults[1];
}

// Runs without the fixture, so it has to set and restore DataFile's shared state itself.
TEST(DataSchemaShipped, EveryShippedDataFileHasASchemaAndMatchesIt) {
    DataFile::SetDirectory(ZINTARA_DATA_DIR);
    DataFile::SetQuiet(true);
    DataFile::ClearFaults();
    DataSchema::CheckEveryFile();
    // A copy, because ClearFaults below empties the original before the faults are looked at.
    const std::vector<std::string> faults = DataFile::Faults();
    // Restored ahead of the checks: the directory iterator below throws if the folder is absent,
    // which would skip any cleanup placed after it.
    DataFile::SetDirectory("");
    DataFile::SetQuiet(false);
    DataFile::ClearFaults();
    EXPECT_TRUE(faults.empty()) << faults.front();
    // Guards against an empty success: a folder with no files would also yield no faults.
    size_t schemas = 0;
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(ZINTARA_DATA_DIR) / "schema"))
        schemas += e.path().extension() == ".json";
    // A lower bound, so adding schemas does not break the test, but dropping below 21 does.
    EXPECT_GE(schemas, 21u);
}

}  // namespace

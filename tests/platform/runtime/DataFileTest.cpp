/*
 * Checks how DataFile reads JSON settings: a value of the right type is returned, anything else
 * gives the caller's fallback and a fault that names the file and key. Each test writes its files
 * into a temporary folder, loads them and compares the values, the text on stderr and the list of
 * faults. The folder, the faults and the quiet setting are static and outlive any one DataFile, so
 * the fixture resets the first two around each test, and the one test that turns quiet on turns it
 * off again.
 */
#include <gtest/gtest.h>

#include "TestTemp.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/DataFile.h"

namespace {

// A data folder of its own, holding the one file a test reads.
class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = TestTempPath("zintara-datafile");
        std::filesystem::create_directories(dir_);
        DataFile::SetDirectory(dir_.string());
        // Faults pile up across loads, and the tests count them, so each must start from none.
        DataFile::ClearFaults();
    }
    void TearDown() override {
        // The static folder must not go on naming a directory that is about to be removed.
        DataFile::SetDirectory("");
        DataFile::ClearFaults();
        std::filesystem::remove_all(dir_);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a Load that follows.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(dir_ / name) << text; }

    std::filesystem::path dir_;
};

TEST_F(DataFileTest, AMissingOrBrokenFileGivesEveryFallbackAndSaysWhyOnce) {
    // Cut off after the comma, so the parse fails although "speed" can be seen in the text; its 3
    // must not be returned.
    Write("broken.json", "{\"speed\": 3,");
    for (const char* name : {"absent.json", "broken.json"}) {
        ::testing::internal::CaptureStderr();
        const DataFile file = DataFile::Load(name);
        EXPECT_FALSE(file.ok()) << name;
        EXPECT_EQ(file.Get<int>("speed", 7), 7) << name;
        EXPECT_EQ(file.Get<std::string>("name", "Slow"), "Slow") << name;
        // The capture spans the load and both lookups, so the single line expected below also
        // shows that reading keys from a failed file adds nothing.
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(name), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1)
            << "one line for the file, none per key: " << said;
    }
    // One fault from each of the two loads, as the list is not cleared between them.
    EXPECT_EQ(DataFile::Faults().size(), 2u);
}

// A data file must be an object of keys; anything else was read as an empty one without a word, or
// threw from the first key looked up.
TEST_F(DataFileTest, ATopLevelThatIsNotAnObjectIsAFaultAndReadsAsEmpty) {
    for (const char* text : {"[]", "\"str\"", "5", "null", "true"}) {
        Write("top.json", text);
        // Without this the faults of earlier rounds would add up and the count of 1 below would
        // fail from the second text on.
        DataFile::ClearFaults();
        ::testing::internal::CaptureStderr();
        const DataFile file = DataFile::Load("top.json");
        EXPECT_FALSE(file.ok()) << text;
        EXPECT_TRUE(file.root().is_object()) << text;
        EXPECT_EQ(file.Get<int>("speed", 7), 7) << text;
        EXPECT_TRUE(file.List(file.root(), "rows").empty()) << text;
        const std::string said = ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(DataFile::Faults().size(), 1u) << text << ": " << said;
        EXPECT_NE(DataFile::Faults()[0].find("data/top.json must hold an object at its top level"),
                  std::string::npos)
            << DataFile::Faults()[0];
    }
}

// Every fault names the file, the full path of the key with its list indices, what was expected and
// what stood there; quiet, it is only kept, for the game to print the first and stop.
TEST_F(DataFileTest, FaultsNameTheKeyPathWhatWasExpectedAndWhatWasFound) {
    Write("deep.json", R"({"teams": [{"id": 0}, {"id": 1, "kit": {"shirt": 5}, "storedNumber": {}}],
                           "hud": {"meter": [0.1, "7", 0.3]}, "corner": [1, 2]})");
    DataFile::SetQuiet(true);
    ::testing::internal::CaptureStderr();
    const DataFile file = DataFile::Load("deep.json");
    const nlohmann::json& team = file.List(file.root(), "teams")[1];
    // Only the team's own node is passed in, yet the fault expected below names the whole path,
    // "teams[1].storedNumber". The value there is {}, hence "found an object".
    EXPECT_EQ(file.Get<int>(team, "storedNumber", -1), -1);
    EXPECT_EQ(file.Get<std::string>(file.Object(team, "kit"), "shirt", "x"), "x");
    EXPECT_EQ(file.Get<std::string>(file.Object(team, "kit"), "trim", "y"), "y");
    // One wrong element spoils the whole list: 0.1 and 0.3 are good numbers, but "7" is a text, so
    // the fallback comes back and the fault names index 1.
    EXPECT_TRUE(file.Get<std::vector<float>>(file.Object(file.root(), "hud"), "meter", {}).empty());
    // Two numbers where three are asked for: the array is not part filled, and all of it comes
    // from the fallback.
    const auto corner = file.Get<std::array<float, 3>>(file.root(), "corner", {9, 9, 9});
    EXPECT_EQ(corner[0], 9);
    // With true as the last argument a missing object is allowed, so "absent" does not appear
    // among the expected faults.
    EXPECT_TRUE(file.Object(file.root(), "absent", true).empty());
    file.List(file.root(), "hud");
    // Quiet is static, so left on it would silence the later tests that read stderr.
    DataFile::SetQuiet(false);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "quiet";
    const std::vector<std::string> expected = {
        "data/deep.json: key \"teams[1].storedNumber\" has the wrong type: expected a whole number, found an "
        "object",
        "data/deep.json: key \"teams[1].kit.shirt\" has the wrong type: expected a text, found the number 5",
        "data/deep.json: key \"teams[1].kit.trim\" is missing",
        "data/deep.json: key \"hud.meter[1]\" has the wrong type: expected a number, found the text \"7\"",
        "data/deep.json: key \"corner\" has the wrong type: expected a list of 3 numbers, found a list",
        "data/deep.json: key \"hud\" has the wrong type: expected a list, found an object",
    };
    // Compares the whole list, so the faults must come in the order of the reads above, with none
    // extra.
    EXPECT_EQ(DataFile::Faults(), expected);
}

TEST_F(DataFileTest, ValuesOfTheRightTypeAreRead) {
    Write("good.json", R"({"balls": 6, "speed": 2.5, "whole": 3, "loop": true, "name": "Fast"})");
    // Loaded before the capture starts, so the empty stderr below speaks for the lookups only.
    const DataFile file = DataFile::Load("good.json");
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(file.ok());
    EXPECT_EQ(file.Get<int>("balls", 0), 6);
    EXPECT_FLOAT_EQ(file.Get<float>("speed", 0), 2.5f);
    EXPECT_FLOAT_EQ(file.Get<float>("whole", 0), 3.0f);  // a whole number is a fine decimal
    EXPECT_TRUE(file.Get<bool>("loop", false));
    EXPECT_EQ(file.Get<std::string>("name", ""), "Fast");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// Each of these used to be converted quietly (a fraction cut off, a truth value read as 1, a number
// too large for an int undefined): a mistyped value falls back and names its key instead.
TEST_F(DataFileTest, MistypedValuesFallBackAndNameTheirKey) {
    Write("typos.json", R"({"half": 2.5, "flag": true, "huge": 10000000000, "negative": -1, "text": "6",
                            "number": 1, "far": 1e300, "list": [1]})");
    const DataFile file = DataFile::Load("typos.json");
    struct Case {
        const char* key;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        bool (*read)(const DataFile&, const char*);
    };
    // Each reader answers whether it was given its fallback, and the fallbacks differ from what a
    // careless conversion would give: 2.5 would become 2 and true would become 1, neither of them
    // -7.
    const auto asInt = [](const DataFile& f, const char* k) { return f.Get<int>(k, -7) == -7; };
    const auto asUnsigned = [](const DataFile& f, const char* k) { return f.Get<unsigned>(k, 9u) == 9u; };
    const auto asFloat = [](const DataFile& f, const char* k) { return f.Get<float>(k, -7.0f) == -7.0f; };
    // The fallback is false because the number 1, taken as a truth value, would be true.
    const auto asBool = [](const DataFile& f, const char* k) { return f.Get<bool>(k, false) == false; };
    const auto asText = [](const DataFile& f, const char* k) { return f.Get<std::string>(k, "x") == "x"; };
    // Two cases fail on range and not on kind: 10000000000 exceeds the largest 32-bit int,
    // 2147483647, and 1e300 fits a double but not a float. The keys "flag" and "number" are each
    // read as two types.
    const Case cases[] = {
        {"half", asInt},   {"flag", asInt},  {"huge", asInt},    {"negative", asUnsigned}, {"text", asInt},
        {"flag", asFloat}, {"far", asFloat}, {"number", asBool}, {"number", asText},       {"list", asInt},
    };
    for (const Case& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(c.read(file, c.key)) << c.key << " was not given its fallback";
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(std::string("typos.json: key \"") + c.key + "\" has the wrong type: expected"),
                  std::string::npos)
            << said;
    }
}

// A colour is a text "#rrggbb" or "#rrggbbaa"; any other text would have read as white, silently.
TEST_F(DataFileTest, ColoursAreReadAndAnUnreadableOneIsNamed) {
    Write("kit.json", R"({"shirt": "#2EAD4B", "glass": "#00000080", "trim": "gold", "cap": "#12345",
                          "dots": ["#FFFFFF", "#GG0000"], "sleeve": 7})");
    const DataFile file = DataFile::Load("kit.json");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(file.Get<Color>("shirt", Color::Black()), Color::FromHex("#2EAD4B"));
    // The last two digits are the alpha: 0x80 is 128, so 128 / 255, about 0.5.
    EXPECT_FLOAT_EQ(file.Get<Color>("glass", Color::White()).a, 128.0f / 255.0f);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // Three ways to fail with one message: a text without a #, one with five digits, and a number.
    for (const char* key : {"trim", "cap", "sleeve"}) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(file.Get<Color>(key, Color::Black()), Color::Black()) << key;
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(std::string("kit.json: key \"") + key +
                            "\" has the wrong type: expected a colour of the form #rrggbb or #rrggbbaa"),
                  std::string::npos)
            << said;
    }
    ::testing::internal::CaptureStderr();
    // The first colour is good but the second has G for a digit, so the list falls back as a whole
    // and the fault points at index 1.
    EXPECT_TRUE(file.Get<std::vector<Color>>("dots", {}).empty());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(
                  "key \"dots[1]\" has the wrong type: expected a colour"),
              std::string::npos);
}

TEST_F(DataFileTest, OptionalKeysMayBeLeftOutButNotMistyped) {
    Write("layers.json", R"({"layer": {"gain": "loud"}})");
    const DataFile file = DataFile::Load("layers.json");
    const nlohmann::json& layer = file.root()["layer"];
    ::testing::internal::CaptureStderr();
    // The last argument is the path to put before the key in a fault: "gain" is reported as
    // "sounds.hit.gain", although in the file it stands under "layer".
    EXPECT_FLOAT_EQ(file.GetOptional(layer, "attack", 0.25f, "sounds.hit"), 0.25f);
    EXPECT_FLOAT_EQ(file.GetOptional(layer, "gain", 0.5f, "sounds.hit"), 0.5f);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("attack"), std::string::npos) << "a key left out is not a mistake: " << said;
    EXPECT_NE(said.find("key \"sounds.hit.gain\" has the wrong type"), std::string::npos) << said;
}

TEST_F(DataFileTest, UnknownKeysAreNamedWithWhereTheyStand) {
    Write("keys.json", R"({"row": {"minBalls": 3, "maxBals": 4}})");
    const DataFile file = DataFile::Load("keys.json");
    ::testing::internal::CaptureStderr();
    // Reports a key that is present but not in the list given. "maxBals" lacks an l, so it matches
    // nothing, while "minBalls" passes in silence. The last argument again goes before the key in
    // the message.
    file.CheckKeys(file.root()["row"], {"minBalls", "maxBalls"}, "row");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("\"row.maxBals\" is not a known key"), std::string::npos) << said;
    EXPECT_EQ(said.find("minBalls"), std::string::npos) << said;
}

// Read before it is parsed: a folder by the name threw from the stream and ended the game, and
// a file nested 100,000 levels deep overflowed the stack of the readers that walk it.
TEST_F(DataFileTest, AFolderAFileNestedTooDeepOrTooLargeIsAFaultNotACrash) {
    std::filesystem::create_directory(dir_ / "folder.json");
    // The brackets balance, so this is well-formed JSON and depth is its only fault.
    Write("deep.json", "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
    // The text alone fills the limit, and the 9 characters around it carry the file past.
    Write("large.json", "{\"a\": \"" + std::string(DataFile::MAX_FILE_BYTES, 'x') + "\"}");
    // Brackets inside texts are no nesting.
    Write("texts.json", "{\"a\": \"" + std::string(100, '[') + "\\\"\"}");
    const struct {
        const char* name;
        const char* fault;
    } cases[] = {
        {"folder.json", "data/folder.json is not a file"},
        {"deep.json", "data/deep.json is nested deeper than 32 levels"},
        {"large.json", "data/large.json is larger than 4 MiB"},
    };
    for (const auto& c : cases) {
        DataFile::ClearFaults();
        ::testing::internal::CaptureStderr();
        const DataFile file = DataFile::Load(c.name);
        ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(file.ok()) << c.name;
        // One fault only: a file refused for its kind, depth or size must not be reported a second
        // time by the parser.
        ASSERT_EQ(DataFile::Faults().size(), 1u) << c.name;
        // rfind from position 0 matches at the very start or not at all, so this asks whether the
        // fault begins with the expected words.
        EXPECT_EQ(DataFile::Faults()[0].rfind(c.fault, 0), 0u) << DataFile::Faults()[0];
    }
    DataFile::ClearFaults();
    const DataFile texts = DataFile::Load("texts.json");
    EXPECT_TRUE(texts.ok());
    EXPECT_TRUE(DataFile::Faults().empty());
}

}  // namespace

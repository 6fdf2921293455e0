#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/runtime/DataFile.h"

namespace {

// A data folder of its own, holding the one file a test reads.
class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("zintara-datafile-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
        DataFile::SetDirectory(dir_.string());
    }
    void TearDown() override {
        DataFile::SetDirectory("");
        std::filesystem::remove_all(dir_);
    }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(dir_ / name) << text; }

    std::filesystem::path dir_;
};

TEST_F(DataFileTest, AMissingOrBrokenFileGivesEveryFallbackAndSaysWhyOnce) {
    Write("broken.json", "{\"speed\": 3,");
    for (const char* name : {"absent.json", "broken.json"}) {
        ::testing::internal::CaptureStderr();
        const DataFile file = DataFile::Load(name);
        EXPECT_FALSE(file.ok()) << name;
        EXPECT_EQ(file.Get<int>("speed", 7), 7) << name;
        EXPECT_EQ(file.Get<std::string>("name", "Slow"), "Slow") << name;
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(name), std::string::npos) << said;
        EXPECT_EQ(said.find("data/"), std::string::npos) << "one line for the file, none per key: " << said;
    }
}

TEST_F(DataFileTest, ValuesOfTheRightTypeAreRead) {
    Write("good.json", R"({"balls": 6, "speed": 2.5, "whole": 3, "loop": true, "name": "Fast"})");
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
        bool (*read)(const DataFile&, const char*);
    };
    const auto asInt = [](const DataFile& f, const char* k) { return f.Get<int>(k, -7) == -7; };
    const auto asUnsigned = [](const DataFile& f, const char* k) { return f.Get<unsigned>(k, 9u) == 9u; };
    const auto asFloat = [](const DataFile& f, const char* k) { return f.Get<float>(k, -7.0f) == -7.0f; };
    const auto asBool = [](const DataFile& f, const char* k) { return f.Get<bool>(k, false) == false; };
    const auto asText = [](const DataFile& f, const char* k) { return f.Get<std::string>(k, "x") == "x"; };
    const Case cases[] = {
        {"half", asInt},   {"flag", asInt},  {"huge", asInt},    {"negative", asUnsigned}, {"text", asInt},
        {"flag", asFloat}, {"far", asFloat}, {"number", asBool}, {"number", asText},       {"list", asInt},
    };
    for (const Case& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(c.read(file, c.key)) << c.key << " was not given its fallback";
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(std::string("typos.json: key \"") + c.key + "\" has the wrong type"),
                  std::string::npos)
            << said;
    }
}

TEST_F(DataFileTest, OptionalKeysMayBeLeftOutButNotMistyped) {
    Write("layers.json", R"({"layer": {"gain": "loud"}})");
    const DataFile file = DataFile::Load("layers.json");
    const nlohmann::json& layer = file.root()["layer"];
    ::testing::internal::CaptureStderr();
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
    file.CheckKeys(file.root()["row"], {"minBalls", "maxBalls"}, "row");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("\"row.maxBals\" is not a known key"), std::string::npos) << said;
    EXPECT_EQ(said.find("minBalls"), std::string::npos) << said;
}

}  // namespace

/*
 * Tests the team tables, the choice of batting and fielding sides, the saved choice and the
 * loading and freeing of sprite sheets. Make creates the TeamHandler only when a case asks for it,
 * so saved values can be put in place first. Fake pictures list two frames for each folder and log
 * what is unloaded, while counting components on the tagged figures show who was told to reload.
 * The last case compares the static lookups with teams.json and needs no scene.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/ITeamFrames.h"
#include "core/Keys.h"
#include "levels/TeamHandler.h"
#include "platform/art/PictureSource.h"
#include "platform/runtime/DataFile.h"
#include "platform/runtime/Scene.h"
#include "platform/save/MemoryKeyValueStore.h"

namespace {

// Two frames per sheet, and a record of what was freed.
class FakePictures : public PictureSource {
public:
    const Picture* Find(std::string_view) override { return nullptr; }
    std::vector<std::string> List(std::string_view folder) override {
        const std::string f(folder);
        // The batsman frame comes first, and the cases that look at the front of a list depend on
        // that order.
        return {f + "/Batsman_Front", f + "/Fielder_Front"};
    }
    void Unload(std::string_view folder) override { unloaded.emplace_back(folder); }
    std::vector<std::string> unloaded;
};

class CountingFrames : public Component, public ITeamFrames {
public:
    void LoadList() override { ++loads; }
    int loads = 0;
};

class TeamHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.services().prefs = &prefs;
        for (const char* tag : {"Bowlerr", "Keeper", "Batsman1", "Batsman2"}) {
            // Each figure is created with its name as its tag, before the handler exists, and the
            // map uses the same strings as keys.
            frames[tag] = scene.CreateObject(tag, nullptr, tag).AddComponent<CountingFrames>();
        }
    }
    TeamHandler& Make() {
        handler = scene.CreateObject("Teams").AddComponent<TeamHandler>();
        // The pictures are attached before Begin so that they are in place when the scene starts
        // the handler.
        handler->pictures = &pictures;
        scene.Begin();
        return *handler;
    }

    Scene scene{7};
    MemoryKeyValueStore prefs;
    FakePictures pictures;
    std::map<std::string, CountingFrames*> frames;
    TeamHandler* handler = nullptr;
};

TEST_F(TeamHandlerTest, FreshInstallBatsAsTheDefaultSide) {
    TeamHandler& h = Make();
    EXPECT_EQ(h.currentBattingTeam, TeamID::DEF);
    EXPECT_EQ(h.GetTeamShortName(TeamID::DEF), "YOU");
    EXPECT_EQ(h.GetTeamSpriteSheet(TeamID::DEF), "sheetDEF1");
    h.RandomFieldingTeam();
    EXPECT_EQ(h.GetCurrentTeamNames(), "YOU VS " + h.GetTeamShortName(h.currentFieldingTeam));
}

TEST_F(TeamHandlerTest, SavedSideIsReadBackAtCreation) {
    // Stored numbers are not TeamID values: 5 is the stored number of India and has to be
    // translated back.
    prefs.SetInt(std::string(Keys::currentBattingTeam.name), 5);
    EXPECT_EQ(Make().currentBattingTeam, TeamID::India);
}

TEST_F(TeamHandlerTest, FieldingSideNeverSharesTheBattingShortName) {
    TeamHandler& h = Make();
    // The Ashes sides, Oman and the counties have a store name unlike their short name.
    for (TeamID batting : {TeamID::India, TeamID::Australia, TeamID::Australia_Ashes, TeamID::England_Ashes,
                           TeamID::Oman, TeamID::DF, TeamID::DEF}) {
        h.currentBattingTeam = batting;
        // The fielding side is drawn at random, so many draws are needed to give a rare clash a
        // chance to appear.
        for (int draw = 0; draw < 400; ++draw) {
            h.RandomFieldingTeam();
            const TeamID f = h.currentFieldingTeam;
            ASSERT_NE(f, TeamID::RemoveAds);
            ASSERT_NE(f, TeamID::DEF);
            ASSERT_NE(f, batting);
            // Comparing the ids is not enough, since two different teams can share a short name
            // and would then read as playing themselves.
            ASSERT_NE(h.GetTeamShortName(f), h.GetTeamShortName(batting)) << static_cast<int>(batting);
        }
    }
}

TEST_F(TeamHandlerTest, StoredNumbersAndTeamsAreExactInverses) {
    TeamHandler& h = Make();
    // Stored numbers start at 1, so one extra slot lets a number serve directly as an index.
    std::vector<bool> seen(TEAM_COUNT + 1, false);
    for (int i = 0; i < TEAM_COUNT; ++i) {
        const int number = h.GetBatsmenTeamNumber(static_cast<TeamID>(i));
        ASSERT_GE(number, 1);
        ASSERT_LE(number, TEAM_COUNT);
        // No number repeats and all lie between 1 and TEAM_COUNT, so each number in that span
        // belongs to exactly one team.
        EXPECT_FALSE(seen[number]) << "stored number " << number << " used twice";
        seen[number] = true;
        EXPECT_EQ(h.GetBatsmenTeamId(number), static_cast<TeamID>(i));
    }
}

TEST_F(TeamHandlerTest, ValuesOutsideTheTablesFallBack) {
    TeamHandler& h = Make();
    struct Case {
        int stored;
        TeamID expected;
    };
    // 0, 67 and -3 lie outside 1 to 66 and fall back to DEF. 23 is inside the span, and since
    // numbers and teams are exact inverses it is DEF's own stored number, not a fallback.
    for (const Case c : {Case{0, TeamID::DEF}, Case{67, TeamID::DEF}, Case{-3, TeamID::DEF},
                         Case{23, TeamID::DEF}, Case{1, TeamID::Afghanistan}, Case{66, TeamID::Oman}}) {
        EXPECT_EQ(h.GetBatsmenTeamId(c.stored), c.expected) << c.stored;
    }
    // Ids run from 0 to 65, so 66 is the first one past the end.
    const TeamID outside = static_cast<TeamID>(66);
    // The fallbacks differ by table: number 1 decodes to Afghanistan, the short and store names
    // give YOU, and the display name and sheet are India's.
    EXPECT_EQ(h.GetBatsmenTeamNumber(outside), 1);
    EXPECT_EQ(h.GetTeamShortName(outside), "YOU");
    EXPECT_EQ(h.GetTeamStoreName(outside), "YOU");
    EXPECT_EQ(h.GetTeamName(outside), "INDIA");
    EXPECT_EQ(h.GetTeamSpriteSheet(outside), "sheetIN1");
    EXPECT_EQ(h.GetTeamStoreName(TeamID::RemoveAds), "removeAds");
    EXPECT_EQ(h.GetTeamName(TeamID::Oman), "OMAN");
    EXPECT_EQ(h.GetTeamStoreName(TeamID::Oman), "OMN");
}

TEST_F(TeamHandlerTest, ChoosingASideSavesItAndDressesEveryFigure) {
    TeamHandler& h = Make();
    h.SelectBatsmenTeam(TeamID::Pakistan);
    // Pakistan is stored as 8, the translated number rather than the enum value.
    EXPECT_EQ(prefs.GetInt(std::string(Keys::currentBattingTeam.name)), 8);
    EXPECT_GE(prefs.saveCount(), 1);
    EXPECT_EQ(h.getBatsmenList().front(), "Teams/sheetPK1/Batsman_Front");
    EXPECT_EQ(frames["Batsman1"]->loads, 1);
    EXPECT_EQ(frames["Batsman2"]->loads, 1);
    // The bowler and keeper reload too, because choosing a batting side also settles a new
    // fielding side.
    EXPECT_EQ(frames["Bowlerr"]->loads, 1);
    EXPECT_EQ(frames["Keeper"]->loads, 1);
    EXPECT_NE(h.GetTeamShortName(h.currentFieldingTeam), "PAK");
    EXPECT_EQ(h.getFielderList().front(),
              "Teams/" + h.GetTeamSpriteSheet(h.currentFieldingTeam) + "/Batsman_Front");
}

TEST_F(TeamHandlerTest, TheRemoveAdsItemIsNotASideToBatWith) {
    TeamHandler& h = Make();
    h.SelectBatsmenTeam(TeamID::RemoveAds);
    EXPECT_EQ(h.currentBattingTeam, TeamID::DEF);
    // The key must be absent, not merely hold the default, so a refused choice leaves no trace in
    // the saved data.
    EXPECT_FALSE(prefs.HasKey(std::string(Keys::currentBattingTeam.name)));
}

TEST_F(TeamHandlerTest, SheetsOffTheFieldAreFreedTwoSecondsLater) {
    TeamHandler& h = Make();
    scene.Step(1.0f / 60);
    h.LoadBatsmen();
    h.LoadFieldingSide(TeamID::India);
    // England replaces India in the field, which leaves India's sheet as the only loaded one that
    // neither side uses.
    h.LoadFieldingSide(TeamID::England);
    h.ClearMemory();
    // 110 frames are about 1.83 s, short of the delay; the 20 that follow bring the total to about
    // 2.17 s.
    for (int i = 0; i < 110; ++i) scene.Step(1.0f / 60);
    EXPECT_TRUE(pictures.unloaded.empty());
    for (int i = 0; i < 20; ++i) scene.Step(1.0f / 60);
    EXPECT_EQ(pictures.unloaded, std::vector<std::string>{"Teams/sheetIN1"});
}

TEST(TeamTableTest, AgreesWithTheArtTeamFile) {
    const DataFile f = DataFile::Load("teams.json");
    ASSERT_TRUE(f.ok());
    const nlohmann::json& teams = f.root()["teams"];
    // Equal sizes catch a team that was added to the code or to the file but not to both.
    ASSERT_EQ(teams.size(), static_cast<size_t>(TEAM_COUNT));
    for (const nlohmann::json& row : teams) {
        // The id in the row picks the team, so the order of rows in the file does not matter.
        const TeamID t = static_cast<TeamID>(row.at("id").get<int>());
        EXPECT_EQ(TeamHandler::ShortName(t), row.at("shortName").get<std::string>());
        EXPECT_EQ(TeamHandler::StoreName(t), row.at("storeName").get<std::string>());
        EXPECT_EQ(TeamHandler::DisplayName(t), row.at("displayName").get<std::string>());
        EXPECT_EQ(TeamHandler::SpriteSheet(t), row.at("sheet").get<std::string>());
        EXPECT_EQ(TeamHandler::StoredNumberOf(t), row.at("storedNumber").get<int>());
    }
}

}  // namespace

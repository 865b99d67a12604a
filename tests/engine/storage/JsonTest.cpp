/*
 * Checks how records become JSON text and come back, and how data tables and settings build on
 * that. Row and Sample list their fields once, and writing, reading and the paths in error
 * messages follow those names. A strict read refuses what doesn't fit and leaves the record as it
 * was; a lenient one puts defaults or limits in its place.
 */
#include "engine/storage/Json.h"

#include <climits>
#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/storage/DataTable.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using json::Strictness;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Files hold the names, not the numbers. Values that neither start at 0 nor follow each other
// bring out a mix-up of value and position.
enum class Prize : std::uint8_t { Cash = 3, Gem = 7 };
ENGINE_ENUM_NAMES(Prize, Cash, Gem)

struct Row {
    int price = 1;
    Prize prize = Prize::Cash;
    ENGINE_FIELDS(price, prize)

    void Check(FieldVisitor& check) const { check.That(price != 0, "price", "must not be 0"); }
};

struct Sample {
    std::string name = "unnamed";
    std::vector<Row> rows;
    // An optional field may be missing even in a strict read, and isn't written while it is empty.
    std::optional<Vec3> place;
    std::optional<bool> isOpen;
    ENGINE_FIELDS(name, rows, place, isOpen)
};

TEST(Json, WritesFieldsInOrderAndReadsThemBack) {
    const Sample sample{"\"Zoë\"\n\\ 🛎", {{INT_MIN, Prize::Gem}, {}}, Vec3{0.1f, -2, 1e20f}};
    const std::string text = json::Write(sample, "Key");
    EXPECT_THAT(text, testing::EndsWith(R"("rows":[{"price":-2147483648,"prize":"Gem"},{"price":1,"prize":"Cash"}],)"
                                        R"("place":[0.1,-2,1e+20]}})"));
    Sample read;
    json::Read(text, read, Strictness::Strict, "Key");
    EXPECT_EQ(read.name, sample.name);
    EXPECT_EQ(read.place, sample.place);
    EXPECT_EQ(json::Write(read, "Key"), text);
}

TEST(Json, BrokenUtf8StillGivesAReadableFile) {
    // In turn: a sequence cut short, a stray continuation byte, an overlong form, a surrogate, a
    // code point above U+10FFFF and a byte that UTF-8 never uses.
    for (const char* name : {"a\xC3", "a\x80", "a\xC0\x80", "a\xED\xA0\x80", "a\xF4\x90\x80\x80", "a\xFF"}) {
        Sample read;
        json::Read(json::Write(Sample{name}), read, Strictness::Strict);
        EXPECT_THAT(read.name, testing::StartsWith("a\uFFFD"));
    }
}

TEST(Json, StrictReadingNamesTheFieldAndLeavesTheRecordAlone) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"rows": []})", R"("name" is missing)"},
        {R"({"name": "", "rows": [], "nmae": 1})", R"("nmae" is not a known field)"},
        {R"({"name": "", "rows": {}})", R"("rows" must be a list)"},
        {R"({"name": "", "rows": [{"price": 1, "prize": "Gem"}, {"price": 1.5}]})",
         R"("rows[1].price" must be a whole)"},
        {R"({"name": "", "rows": [{"price": 3000000000}]})", R"("rows[0].price" is too large)"},
        {R"({"name": "", "rows": [{"price": 0, "prize": "Gem"}]})", R"("rows[0].price" must not be 0)"},
        {R"({"name": "", "rows": [{"price": 1, "prize": "Gold"}]})", R"("rows[0].prize" must be one of Cash, Gem)"},
        {R"({"name": "", "rows": [], "place": [1, 2]})", R"("place" has the wrong number)"},
        {"{\n\"name\": \"\",\n}", "line 3"},
    };
    for (const auto& [text, message] : cases) {
        Sample sample{"before"};
        const auto read = [&, text = text] { json::Read(text, sample, Strictness::Strict); };
        EXPECT_THAT(read, ThrowsMessage<DataError>(HasSubstr(message)));
        // In several cases a sound, empty name comes before the fault, so reading straight into
        // the record would have changed it.
        EXPECT_EQ(sample.name, "before");
    }
}

TEST(Json, LenientReadingFillsGapsFromTheDefaults) {
    Sample sample{"before"};
    json::Read(R"({"name": null, "later": 1, "rows": [{}, {"price": 3000000000}]})", sample, Strictness::Lenient);
    // The null gives the default of the type, not the "before" that the record held.
    EXPECT_EQ(sample.name, "unnamed");
    ASSERT_EQ(sample.rows.size(), 2u);
    EXPECT_EQ(sample.rows[0].price, 1);
    // 3000000000 is above the largest int, 2147483647, and is cut to it instead of becoming the
    // default 1.
    EXPECT_EQ(sample.rows[1].price, INT_MAX);
}

TEST(DataTable, IsReadOnceAndItsFaultsNameTheFile) {
    const TempDir assets;
    const Application application(assets.Path(), assets.Path(), nullptr);
    std::filesystem::create_directories(assets.Path() + "/data");
    files::Replace(assets.Path() + "/data/Good.json", R"([{"price": 5, "prize": "Gem"}])");
    files::Replace(assets.Path() + "/data/Bad.json", R"([{"price": 5}])");

    const auto& rows = Table<std::vector<Row>>("Good");
    EXPECT_EQ(rows.at(0).prize, Prize::Gem);
    EXPECT_THAT([] { Table<std::vector<Row>>("Bad"); },
                ThrowsMessage<DataError>(HasSubstr("data/Bad.json: \"[0].prize\" is missing")));
    EXPECT_THAT([] { Table<Row>("Absent"); }, ThrowsMessage<DataError>(HasSubstr("data/Absent.json")));
    files::Replace(assets.Path() + "/data/Good.json", "changed");
    // The file no longer holds JSON, so the same address shows that the table was kept and not
    // read again.
    EXPECT_EQ(&Table<std::vector<Row>>("Good"), &rows);
}

TEST(Settings, TheDataFolderChangesOnlyWhatItNamesAndMistakesAreRefused) {
    const TempDir assets, data;
    files::Replace(assets.Path() + "/settings.json", R"({"secret": "a", "row": {"price": 5, "prize": "Gem"}})");
    files::Replace(data.Path() + "/settings.json", R"({"row": {"price": 6}})");
    {
        const Settings settings(assets.Path(), data.Path());
        EXPECT_EQ(Settings::Read<std::string>("secret"), "a");
        // The data folder gives only the price; the prize beside it still comes from the assets,
        // so objects are merged field by field.
        EXPECT_EQ(Settings::Read<Row>("row").price, 6);
        EXPECT_EQ(Settings::Read<Row>("row").prize, Prize::Gem);
    }
    // A misspelt name, a list for a string, a string without its end and a list at the top. The
    // message must name the folder but not repeat the value, which may be a secret.
    for (const char* faulty : {R"({"secert": "hush"})", R"({"secret": ["hush"]})", R"({"secret": "hush)", "[]"}) {
        files::Replace(data.Path() + "/settings.json", faulty);
        EXPECT_THAT([&] { Settings(assets.Path(), data.Path()); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr(data.Path()), testing::Not(HasSubstr("hush")))));
    }
}

}  // namespace

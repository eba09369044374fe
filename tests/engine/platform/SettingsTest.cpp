/*
 * Checks how settings are built from a shipped defaults file and an optional user file, and how
 * they are read and described. Load reads both files and merges the user's keys over the defaults;
 * FromJson does the same from values in memory. Getters then walk dotted paths such as "sim.ads"
 * and return the caller's fallback if the path or type does not fit. The fixture captures the log
 * throughout, because a rejected file or value shows up there and not as an error to the caller.
 */
#include "engine/platform/Settings.h"

#include "engine/platform/Log.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

namespace {

using engine::Settings;
using nlohmann::json;

// The real file from the source tree, so a change to its values or its set of keys can fail the
// tests that load it.
const std::filesystem::path kShipped = std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources" / "settings.json";

class SettingsTest : public testing::Test {
protected:
    // Writes the text into the scratch folder and returns its path. A second call with the same
    // name overwrites the first file.
    std::filesystem::path UserFile(const std::string& text, const std::string& name = "user.json") {
        const auto file = folder / name;
        std::ofstream(file) << text;
        return file;
    }

    testing_support::TempFolder folder;
    engine::LogCapture log;
};

TEST_F(SettingsTest, ShippedDefaultsLoadQuietlyAndHoldEverySecret) {
    const Settings settings = Settings::Load(kShipped);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    EXPECT_EQ(settings.GetString("sim.ads"), "success");
    EXPECT_EQ(settings.GetInt("sim.adDelaySeconds"), 2);
    EXPECT_EQ(settings.GetInt("sim.fcmResultCode"), 100);
    EXPECT_EQ(settings.GetString("server.configBaseUrl", "x"), "");
    EXPECT_EQ(settings.GetString("analytics.key"), "5A6B7C8D9E0F1A2B3C4D5E6F708192A3");
    EXPECT_EQ(settings.GetString("fcm.userName"), "cpsk58421");
    EXPECT_EQ(settings.GetString("fcm.password"), "5274");
    EXPECT_EQ(settings.GetString("share.appSecret"), "3fb9a26b9bd180d994f92703e0f6af69");
    EXPECT_TRUE(settings.GetBool("share.privacyConsent"));
    // Ties the list of secrets to the shipped file: a path added to one must be added to the
    // other.
    for (const std::string& path : Settings::SecretPaths())
        EXPECT_TRUE(settings.Has(path)) << path;
}

TEST_F(SettingsTest, UserFileIsMergedKeyByKeyIntoNestedObjects) {
    const auto user = UserFile(R"({ // a user file may carry comments
        "sim": { "ads": "fail", "adDelaySeconds": 0.5 }, "language": "en" })");
    const Settings settings = Settings::Load(kShipped, user);
    EXPECT_EQ(settings.GetString("sim.ads"), "fail");
    // The default is the integer 2; a fraction may replace it because both count as numbers.
    EXPECT_EQ(settings.GetDouble("sim.adDelaySeconds"), 0.5);
    // A sibling the user did not name survives, which shows that "sim" is merged and not replaced
    // as a whole.
    EXPECT_EQ(settings.GetInt("sim.fcmResultCode"), 100);
    EXPECT_EQ(settings.GetString("sim.share"), "success");
    EXPECT_EQ(settings.GetString("language"), "en");
    EXPECT_EQ(settings.GetString("fcm.password"), "5274");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SettingsTest, UserValueOfAnotherTypeIsIgnoredAndAnUnknownKeyKept) {
    const json defaults = {{"sim", {{"ads", "success"}, {"adDelaySeconds", 2}}}, {"flag", true}};
    // The defaults set the type. A text cannot replace the object "sim", nor the number 1 the
    // boolean "flag", but "extra" has no default to compare with and is kept with a log line.
    const Settings settings =
        Settings::FromJson(defaults, {{"sim", "fail"}, {"flag", 1}, {"extra", {{"n", 3}}}, {"language", nullptr}});
    EXPECT_EQ(settings.GetString("sim.ads"), "success");
    EXPECT_TRUE(settings.GetBool("flag"));
    EXPECT_EQ(settings.GetInt("extra.n"), 3);
    EXPECT_TRUE(log.Contains("settings: sim ignored: it should be object"));
    EXPECT_TRUE(log.Contains("settings: flag ignored: it should be boolean"));
    EXPECT_TRUE(log.Contains("settings: extra is not a known setting"));

    // The same check one level down: the quoted "3" is not converted, and the log names the full
    // dotted path.
    const Settings nested = Settings::FromJson(defaults, {{"sim", {{"adDelaySeconds", "3"}}}});
    EXPECT_EQ(nested.GetInt("sim.adDelaySeconds"), 2);
    EXPECT_TRUE(log.Contains("settings: sim.adDelaySeconds ignored: it should be number"));
}

TEST_F(SettingsTest, AnUnusableUserFileIsOneLineAndTheDefaultsApply) {
    std::filesystem::create_directory(folder / "folder.json");
    ASSERT_EQ(mkfifo((folder / "pipe.json").c_str(), 0600), 0);
    // About 60,000 bytes, under the 65,536 allowed, so the depth check has to refuse it and not
    // the size check.
    const std::string deep = "{\"x\": " + std::string(30000, '[') + std::string(30000, ']') + "}";
    const struct {
        const char* name;
        std::filesystem::path file;
        const char* logged;
    } cases[] = {
        {"missing", folder / "absent.json", "does not exist"},
        {"a folder", folder / "folder.json", "is not a regular file"},
        {"a device", "/dev/zero", "is not a regular file"},
        {"a pipe nobody writes", folder / "pipe.json", "is not a regular file"},
        {"50 MB", UserFile("{}" + std::string(50 << 20, ' '), "huge.json"), "is larger than 65536 bytes"},
        {"60 KB of brackets", UserFile(deep, "deep.json"), "nests deeper than 32 levels"},
        {"broken", UserFile(R"({"fcm": {"password": "hunter2)", "broken.json"), "is not valid JSON"},
        {"not UTF-8", UserFile("{\"language\": \"\xff\xfe\"}", "bytes.json"), "is not valid JSON"},
        {"not an object", UserFile("[1, 2]", "array.json"), "is not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        const Settings settings = Settings::Load(kShipped, c.file);
        // Exactly one line per bad file, so the reason and the fallback must both be in it.
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines().front();
        EXPECT_NE(line.find(c.file.string() + " " + c.logged), std::string::npos) << line;
        EXPECT_NE(line.find("; using the defaults"), std::string::npos) << line;
        // The broken file holds a password, and a parser's message may quote its input. The line
        // must not repeat it.
        EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
        EXPECT_EQ(settings.GetString("fcm.password"), "5274");
        EXPECT_EQ(settings.GetString("language", "x"), "");
    }
}

TEST_F(SettingsTest, NestingUpToTheLimitIsRead) {
    // The 31 arrays sit inside the outer object, which makes 32 levels, just at the limit.
    const std::string nested = std::string(31, '[') + std::string(31, ']');
    const Settings settings =
        Settings::Load(kShipped, UserFile(R"({"sim": {"ads": "fail"}, "extra": )" + nested + "}"));
    EXPECT_EQ(settings.GetString("sim.ads"), "fail");
    EXPECT_TRUE(settings.Has("extra"));
}

TEST_F(SettingsTest, AnUnusableDefaultsFileLeavesOnlyTheUserValues) {
    std::filesystem::create_directory(folder / "defaults.json");
    for (const auto& defaults : {folder / "none.json", folder / "defaults.json"}) {
        log.Clear();
        const Settings settings = Settings::Load(defaults, UserFile(R"({"sim": {"ads": "fail"}})"));
        ASSERT_EQ(log.Lines().size(), 2u); // the file, and the user's key it does not know
        EXPECT_TRUE(log.Contains("the defaults file " + defaults.string()));
        EXPECT_TRUE(log.Contains("every setting takes its built-in value"));
        EXPECT_EQ(settings.GetString("sim.ads"), "fail");
        // The user file has "sim" but not this key, and there are no defaults beneath it, so the
        // caller's 7 is returned.
        EXPECT_EQ(settings.GetInt("sim.adDelaySeconds", 7), 7);
    }
}

TEST_F(SettingsTest, GetterFallsBackForAnAbsentPathOrAnotherType) {
    const Settings settings = Settings::FromJson(
        {{"s", "text"}, {"i", 5}, {"neg", -5}, {"big", 5000000000LL}, {"d", 2.5}, {"b", true}, {"o", {{"k", 1}}}});
    EXPECT_EQ(settings.GetInt("i", 9), 5);
    EXPECT_EQ(settings.GetInt("neg", 9), -5);
    EXPECT_EQ(settings.GetDouble("i", 9), 5.0);
    // These fall back for different reasons: 5000000000 does not fit an int, 2.5 is not whole, "o"
    // is an object, "i.x" and "o.k.deeper" try to step into a number, and the last three have an
    // empty part in the path.
    for (const char* path : {"s", "big", "d", "b", "o", "absent", "o.k.deeper", "i.x", "", "o.", ".k"})
        EXPECT_EQ(settings.GetInt(path, 9), 9) << path;
    EXPECT_EQ(settings.GetInt("o.k", 9), 1);
    EXPECT_EQ(settings.GetString("i", "fb"), "fb");
    // The number 5 is not taken as true; getters do not convert between kinds, apart from an
    // integer read as a double.
    EXPECT_EQ(settings.GetBool("i", false), false);
    EXPECT_EQ(settings.GetDouble("s", 1.5), 1.5);
    EXPECT_FALSE(settings.Has("o.missing"));
    // Default settings hold nothing, so reading them is allowed and gives the fallback.
    EXPECT_EQ(Settings().GetString("s", "empty"), "empty");
}

// The user's file is checked against the shipped one as it is merged; the shipped one is checked as it is read.
TEST_F(SettingsTest, AShippedValueOfAnotherKindIsLoggedOnceAndTheBuiltInValueUsed) {
    // The file goes in as the defaults, with no user file, so no merge takes place to catch the
    // wrong types.
    const Settings settings =
        Settings::Load(UserFile(R"({"server": {"timeoutSeconds": "ten"}, "sim": {"ads": 5}})", "defaults.json"));
    EXPECT_EQ(settings.GetDouble("server.timeoutSeconds", 10), 10);
    // The repeated read must not log again: two wrong values and three reads give two problems.
    EXPECT_EQ(settings.GetDouble("server.timeoutSeconds", 10), 10);
    EXPECT_EQ(settings.GetString("sim.ads", "success"), "success");
    ASSERT_EQ(log.Problems().size(), 2u);
    EXPECT_NE(log.Problems()[0].find("settings: server.timeoutSeconds should be a number; its built-in value is used"),
              std::string::npos);
    EXPECT_NE(log.Problems()[1].find("settings: sim.ads should be a text"), std::string::npos);
}

TEST_F(SettingsTest, DescribeMasksEverySecretAndNoLogLineHoldsOne) {
    json secrets = json::object();
    int n = 0;
    for (const std::string& path : Settings::SecretPaths()) {
        const size_t dot = path.find('.');
        // Splits a path at its first dot, so "fcm.password" becomes the key "password" in the
        // object "fcm". The counter gives each secret its own marked value, and the shared prefix
        // lets one search find a leak of any of them.
        secrets[path.substr(0, dot)][path.substr(dot + 1)] = "S3CRET" + std::to_string(n++);
    }
    const auto user = UserFile(secrets.dump());
    // The user file replaces the secrets, while other shipped values stay in place to show that
    // plain settings are still readable.
    const Settings settings = Settings::Load(kShipped, user);
    engine::Log::Info("{}", settings.Describe());

    const std::string described = settings.Describe();
    EXPECT_EQ(described.find("S3CRET"), std::string::npos) << described;
    EXPECT_EQ(described.find("5274"), std::string::npos) << described;
    EXPECT_NE(described.find("\"password\":\"***\""), std::string::npos) << described;
    EXPECT_NE(described.find("\"ads\":\"success\""), std::string::npos) << described;
    // Masking affects the description alone; the getter returns the real value. The 5 is the
    // position of this path in SecretPaths counted from zero, so reordering that list changes the
    // expected text.
    EXPECT_EQ(settings.GetString("fcm.password"), "S3CRET5");
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("S3CRET"), std::string::npos) << line;
    EXPECT_TRUE(Settings::IsSecret("share.appSecret"));
    EXPECT_FALSE(Settings::IsSecret("share.privacyConsent"));
}

// An empty secret is shown as empty and not as ***, so a reader of the log can tell an unset key
// from a hidden one.
TEST_F(SettingsTest, EmptySecretStaysVisibleInDescribe) {
    const Settings settings = Settings::FromJson({{"ads", {{"unitId", ""}}}, {"analytics", {{"key", "k"}}}});
    EXPECT_EQ(settings.Describe(), R"({"ads":{"unitId":""},"analytics":{"key":"***"}})");
}

TEST(SettingsUserFile, FlagComesBeforeTheEnvironment) {
    {
        testing_support::ScopedEnv env("KELMAR2_SETTINGS", "/from/env.json");
        EXPECT_EQ(Settings::UserFile("/from/flag.json"), "/from/flag.json");
        EXPECT_EQ(Settings::UserFile(""), "/from/env.json");
    }
    // A null value stands for an unset variable, so with neither flag nor environment the path is
    // empty.
    testing_support::ScopedEnv env("KELMAR2_SETTINGS", nullptr);
    EXPECT_TRUE(Settings::UserFile("").empty());
}

} // namespace

/*
 * Checks which addresses the application passes to its browser launcher and how it names the
 * system language. The launcher is injected, so no browser starts: a recorder keeps what it was
 * handed, and a stub that returns false plays a failed start. Refusals are checked both by the
 * return value and by the captured log. The language tests go from a locale text to a name, then
 * through the environment variables that supply that text.
 */
#include "engine/platform/Application.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using engine::Application;

namespace {

struct RecordingLauncher {
    std::vector<std::string> opened;
    // The returned function points back to this recorder, which must therefore outlive the
    // Application holding it.
    engine::UrlLauncher Launcher() {
        return [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
    }
};

} // namespace

TEST(Application, OpenURLRefusesEverythingButWebAddresses) {
    RecordingLauncher launcher;
    Application app("English", launcher.Launcher());
    engine::LogCapture log;
    // A web scheme alone is not enough: the list includes an http address with blanks and shell
    // text, one with a line break inside the host, and one with no host.
    for (const std::string url : {"file:///etc/passwd", "javascript:alert(1)", "; rm -rf ~", "", "ftp://example.com/",
                                  "http://example.com/; rm -rf ~", "http://", "-h", "http://exa\nmple.com/"}) {
        // Without this, the refusal logged for one address would satisfy the check for the next.
        log.Clear();
        EXPECT_FALSE(app.OpenURL(url)) << url;
        EXPECT_TRUE(log.Contains("OpenURL refused")) << url;
    }
    EXPECT_TRUE(launcher.opened.empty());
}

TEST(Application, OpenURLHandsWebAddressesToTheLauncherUnchanged) {
    RecordingLauncher launcher;
    Application app("English", launcher.Launcher());
    // The last address shows that the scheme is matched without regard to case while the text
    // handed on keeps its capitals.
    const std::vector<std::string> urls = {"https://example.com/app?id=1&x=2", "http://127.0.0.1:8080/store",
                                           "HTTPS://Example.com"};
    for (const auto& url : urls)
        EXPECT_TRUE(app.OpenURL(url)) << url;
    EXPECT_EQ(launcher.opened, urls);
}

TEST(Application, OpenURLReportsALauncherThatCouldNotStart) {
    Application app("English", [](const std::string&) { return false; });
    engine::LogCapture log;
    EXPECT_FALSE(app.OpenURL("https://example.com/"));
    EXPECT_TRUE(log.Contains("could not start a browser"));
}

TEST(Application, LocalesAreNamedAsTheGameComparesThem) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // The encoding after the dot and the modifier after the @ play no part. For Chinese the region
    // or script decides, with simplified for a bare "zh"; unknown languages fall back to English.
    const Case cases[] = {
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh-Hant", "ChineseTraditional"},
        {"en_US.UTF-8", "English"},
        {"en_GB", "English"},
        {"vi_VN", "Vietnamese"},
        {"pt_BR.UTF-8", "Portuguese"},
        {"es_ES@euro", "Spanish"},
        {"ko_KR.eucKR", "Korean"},
        {"C", "English"},
        {"POSIX", "English"},
        {"C.UTF-8", "English"},
        {"", "English"},
        {"xx_YY", "English"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(Application, TheEnvironmentsLanguageFollowsLocalePrecedence) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
    };
    // LC_ALL comes before LC_MESSAGES, and that before LANG. An empty value counts as unset, so
    // the second case moves on to zh_CN.
    const Case cases[] = {
        {"zh_TW.UTF-8", "en_US", "vi_VN", "ChineseTraditional"},
        {"", "zh_CN", "en_US", "ChineseSimplified"},
        {nullptr, nullptr, "vi_VN.UTF-8", "Vietnamese"},
        {nullptr, nullptr, nullptr, "English"},
    };
    // A null value removes the variable, which keeps "absent" apart from "empty" in the table.
    auto set = [](const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    };
    for (const auto& c : cases) {
        set("LC_ALL", c.lcAll);
        set("LC_MESSAGES", c.lcMessages);
        set("LANG", c.lang);
        EXPECT_EQ(Application().SystemLanguage(), c.language) << c.language;
    }
    // The last case left all three variables unset, which gives English, so this answer can only
    // come from the constructor's argument.
    EXPECT_EQ(Application("ChineseTraditional").SystemLanguage(), "ChineseTraditional");
}

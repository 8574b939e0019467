/*
 * Runs the option reader on made-up command lines and settings files. The fixture points
 * XDG_CONFIG_HOME at a temporary folder, so the settings of whoever runs the tests play no part. A
 * read ends either in Options or in an exit status, and the helpers turn the second case into the
 * printed line, which the tests search for the name of the mistake.
 */
#include "app/options.h"

#include <gmock/gmock.h>

#include <fstream>

#include "drive/temporary_folder.h"

namespace frelbix {
namespace {

class OptionsTest : public testing::Test {
protected:
    // The last argument lets setenv replace a value that is already set.
    OptionsTest() { setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1); }

    void WriteSettings(std::string_view text) {
        // Makes nothing and raises no error if the folder exists, so one test can write several
        // settings in turn; the stream then replaces the old text.
        std::filesystem::create_directory(config.Path() / "frelbix");
        std::ofstream(config.Path() / "frelbix/settings.json") << text;
    }

    static std::variant<Options, int> Read(std::vector<const char*> arguments) {
        // Parsing starts after the program's name, as with the arguments of `main`.
        arguments.insert(arguments.begin(), "frelbix");
        return ReadOptions(static_cast<int>(arguments.size()), arguments.data(), "frelbix", "");
    }

    // The one line that a refusal prints.
    static std::string Refusal(std::vector<const char*> arguments) {
        testing::internal::CaptureStderr();
        const auto result = Read(std::move(arguments));
        const std::string said = testing::internal::GetCapturedStderr();
        // A refusal must give a nonzero status, so that a shell sees the failure too.
        EXPECT_THAT(result, testing::VariantWith<int>(testing::Ne(0)));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        return said;
    }

    TemporaryFolder config;
};

TEST_F(OptionsTest, TheCommandLineGoesOverTheSettingsFile) {
    WriteSettings(R"({"server": {"url": "file"}, "ads.placeholders": true, "device.language": "de"})");
    const auto options = std::get<Options>(Read({"--set", "server.url=http://x/?a=b", "--seed", "7", "--dev"}));
    EXPECT_EQ(options.settings.Text("server.url"), "http://x/?a=b");
    EXPECT_EQ(options.settings.Text("device.language"), "de");
    EXPECT_TRUE(options.settings.Flag("ads.placeholders"));
    EXPECT_TRUE(options.settings.Flag("dev"));
    EXPECT_EQ(options.seed, 7u);
    EXPECT_FALSE(options.OpensEditor());
}

TEST_F(OptionsTest, TheEditorMayBeNamedOrNot) {
    // The kind may follow as a word of its own, but another option such as "--dev" must not be
    // taken for it; without a kind, "level" is chosen.
    const std::pair<std::vector<const char*>, const char*> cases[] = {{{"--editor"}, "level"},
                                                                      {{"--editor", "--dev"}, "level"},
                                                                      {{"--editor=palette"}, "palette"},
                                                                      {{"--editor", "prototype"}, "prototype"}};
    for (const auto& [arguments, kind] : cases) {
        EXPECT_EQ(std::get<Options>(Read(arguments)).settings.Text("editor.kind"), kind);
    }
}

TEST_F(OptionsTest, AMistakeGetsOneClearLine) {
    using testing::HasSubstr;
    EXPECT_THAT(Refusal({"--bogus"}), HasSubstr("--bogus"));
    EXPECT_THAT(Refusal({"--editor=paint"}), HasSubstr("paint"));
    EXPECT_THAT(Refusal({"--seed", "many"}), HasSubstr("--seed"));
    EXPECT_THAT(Refusal({"--set", "novalue"}), HasSubstr("key=value"));
    EXPECT_THAT(Refusal({"--data-dir", ""}), HasSubstr("--data-dir"));
    // The first path is a regular file and the second lies beneath it. Both refusals must name the
    // file, as that is what stands in the way.
    const std::string file = (config.Path() / "progress").string(), below = file + "/frelbix";
    std::ofstream(file) << "mine";
    for (const std::string& folder : {file, below}) {
        EXPECT_THAT(Refusal({"--data-dir", folder.c_str()}), HasSubstr(file + " is not a folder"));
    }
    // A folder that does not exist yet is no mistake, even when its parent is missing as well.
    EXPECT_THAT(Read({"--data-dir", (config.Path() / "new/frelbix").c_str()}),
                testing::VariantWith<Options>(testing::_));
    // Valid JSON, 20,000 objects deep: it has to end in the same one-line refusal and not in an
    // exhausted stack.
    std::string nested;
    for (int depth = 0; depth < 20'000; ++depth) nested += R"({"a":)";
    nested += R"("secret")" + std::string(20'000, '}');
    for (const std::string& text :
         {std::string(R"({"key": "secret)"), std::string("[1]"), std::string(R"({"a": null})"), nested}) {
        WriteSettings(text);
        // The settings file is named but its content is not quoted, since a value in it may be
        // private.
        EXPECT_THAT(Refusal({}), testing::AllOf(HasSubstr("settings.json"), testing::Not(HasSubstr("secret"))));
    }
}

}  // namespace
}  // namespace frelbix

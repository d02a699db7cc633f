#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "client/command/KnownSettings.h"
#include "platform/corvix/File.h"

namespace Draveth::Testing {
namespace {

using Client::SettingKind;

// The command line refuses what is missing from the list, so a setting added to the engine without it could not be
// set, and one left in it after its reader went would be taken and ignored.
TEST(KnownSettings, AreTheSettingsThatTheSourcesDefine) {
    const std::regex definition(
        R"re(C(?:Cached)?Setup<\s*(bool|int|std::string)\s*>\s+\w+\s*\{\s*"([^"]+)",\s*"([^"]+)")re");
    std::set<std::tuple<std::string, std::string, SettingKind>> defined, listed;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DRAVETH_SOURCE_DIR "/src")) {
        if (!entry.is_regular_file() || entry.path().filename() == "Settings.h")
            continue;
        const std::string text = Cvx::ReadTextFile(entry.path());
        if (text.find("Setup<") == std::string::npos)
            continue;
        for (std::sregex_iterator found(text.begin(), text.end(), definition), end; found != end; ++found) {
            const std::string type = (*found)[1];
            const SettingKind kind = type == "bool"  ? SettingKind::Flag
                                     : type == "int" ? SettingKind::Number
                                                     : SettingKind::Text;
            defined.emplace(std::regex_replace((*found)[2].str(), std::regex(R"(\\\\)"), "\\"), (*found)[3], kind);
        }
    }
    // Piece serials are text that the command line reads further.
    for (const Client::CKnownSetting& setting : Client::KnownSettings())
        listed.emplace(setting.section, setting.key,
                       setting.kind == SettingKind::PieceSerials ? SettingKind::Text : setting.kind);
    EXPECT_GT(defined.size(), 50u);
    EXPECT_EQ(listed, defined);
}

}  // namespace
}  // namespace Draveth::Testing

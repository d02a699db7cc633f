// The folders of rule files are named for the slots whose rows they hold, so that a slot's code is found by its number.

#include <gmock/gmock.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "RuleSamples.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;
namespace fs = std::filesystem;

// What one folder's sources hold, set against what its name promises. The two ends come from the
// name and are both -1 when it is no range; the rows are gathered from all sources in the folder.
struct CFolder {
    int first = 0;
    int last = 0;
    std::set<int> rows;
    std::vector<std::string> indexes;
    std::vector<std::string> misnamed;
};

// A file that cannot be opened gives an empty text, and so counts as one without rows.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The slots of the rows in a source's tables.
std::set<int> RowsOf(const std::string& text) {
    // A table is seen only in this layout: an array without a stated size, no semicolon in its
    // body, and the closing brace at the start of a line. Rows laid out otherwise are not found.
    static const std::regex table(R"(C(?:FirstLevel|Diff|Unit)Slot \w+\[\] = \{([^;]*)\n\};)");
    static const std::regex row(R"(\{\s*(\d+)\s*,)");
    std::set<int> slots;
    for (auto t = std::sregex_iterator(text.begin(), text.end(), table); t != std::sregex_iterator(); ++t) {
        // The inner iterators point into this string, so it has to be a named copy that outlives
        // their loop.
        const std::string body = (*t)[1];
        for (auto r = std::sregex_iterator(body.begin(), body.end(), row); r != std::sregex_iterator(); ++r)
            slots.insert(std::stoi((*r)[1]));
    }
    return slots;
}

// The folders of one module's rules by name, each with the rows its sources hold.
std::map<std::string, CFolder> FoldersOf(char letter) {
    static const std::regex range(R"((\d{4})-(\d{4}))");
    // A name with a module letter and a number must also fit the stricter pattern below:
    // RulesA1009To1015.cpp fits both, PairsB12.cpp only this one and is misnamed, Helpers.cpp
    // neither and is left alone.
    static const std::regex numbered(R"([A-Za-z]+[AB]\d+(To\d+)?\.cpp)");
    static const std::regex wellNamed(R"((Rules|Slots)[AB]\d{4}(To\d{4})?\.cpp)");
    std::map<std::string, CFolder> folders;
    const fs::path root =
        fs::path(DRAVETH_SOURCE_DIR) / "src/rules" / std::string(1, static_cast<char>(std::tolower(letter)));
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp")
            continue;
        const std::string file = entry.path().filename().string();
        const std::set<int> rows = RowsOf(ReadFile(entry.path()));
        // Sources without rows may lie in the root itself. One with rows there is filed under the
        // name ".", which is no range, so the test fails on it.
        if (entry.path().parent_path() == root && rows.empty())
            continue;
        CFolder& folder = folders[fs::relative(entry.path().parent_path(), root).string()];
        folder.rows.insert(rows.begin(), rows.end());
        if (file.starts_with("Slots"))
            folder.indexes.push_back(file);
        if (std::regex_match(file, numbered) && !std::regex_match(file, wellNamed))
            folder.misnamed.push_back(file);
    }
    for (auto& [name, folder] : folders) {
        // Only the last part of a nested path has to be a range.
        const std::string leaf = fs::path(name).filename().string();
        std::smatch match;
        if (std::regex_match(leaf, match, range)) {
            folder.first = std::stoi(match[1]);
            folder.last = std::stoi(match[2]);
        } else {
            folder.first = folder.last = -1;
        }
    }
    return folders;
}

TEST(RuleFolders, EachIsNamedForTheExactRangeOfItsRowsWithoutOverlapOrSingleSlots) {
    for (const auto& [module, letter] : Modules()) {
        std::set<int> parsed;
        std::vector<std::pair<int, int>> ranges;
        for (const auto& [name, folder] : FoldersOf(letter)) {
            // These two checks end the test at once, since the ones below read the first and last
            // row of a set that must not be empty.
            ASSERT_GE(folder.first, 0) << letter << ": " << name << " holds rows but is not named for their range";
            ASSERT_FALSE(folder.rows.empty()) << letter << ": " << name;
            EXPECT_EQ(*folder.rows.begin(), folder.first) << letter << ": " << name;
            EXPECT_EQ(*folder.rows.rbegin(), folder.last) << letter << ": " << name;
            EXPECT_LT(folder.first, folder.last) << letter << ": " << name << " holds one slot";
            EXPECT_LE(folder.indexes.size(), 1u) << letter << ": " << name << " has more than one index";
            EXPECT_THAT(folder.misnamed, testing::IsEmpty()) << letter << ": " << name;
            parsed.insert(folder.rows.begin(), folder.rows.end());
            ranges.emplace_back(folder.first, folder.last);
        }
        std::ranges::sort(ranges);
        // Once sorted, comparing neighbours is enough. The comparison is strict, as both ends
        // belong to a folder: 4068-4086 may be followed by 4087, not by 4086.
        for (size_t i = 1; i < ranges.size(); ++i)
            EXPECT_LT(ranges[i - 1].second, ranges[i].first) << letter << ": folders overlap at " << ranges[i].first;

        // The sources read are all the module's rows, so that no folder escapes the check.
        std::set<int> rows;
        for (int slot = 0; slot < module.SlotCount(); ++slot) {
            if (module.FindFirstLevel(slot) || module.FindDifferential(slot) || module.FindUnitSlot(slot))
                rows.insert(slot);
        }
        // Equality works both ways: it also fails on a row that stands in a source but not in the
        // module.
        EXPECT_EQ(parsed, rows) << letter;
    }
}

}  // namespace
}  // namespace Draveth::Testing

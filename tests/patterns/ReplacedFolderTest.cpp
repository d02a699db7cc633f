#include "ReplacedFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/corvix/File.h"
#include "support/TemporaryFolder.h"

namespace Draveth::Patterns {
namespace {

namespace fs = std::filesystem;
using Contents = std::map<std::string, std::string>;

const Contents OldSet = {{"Normal.pat", "old pat"}, {"Normal.spt", "old spt"}, {"Bold.pat", "old bold"}};
const Contents NewSet = {{"Normal.pat", "new pat"}, {"Normal.spt", "new spt"}, {"Bold.pat", "old bold"}};

Contents ContentsOf(const std::string& folder) {
    Contents contents;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        contents[entry.path().filename()] = Cvx::ReadTextFile(entry.path());
    return contents;
}

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

/// What a training run does: it rewrites some of the files, one by one, and commits them. `stop` is called between.
void Train(const std::string& folder, const CReplacedFolder::StepHook& stop) {
    CReplacedFolder patterns(folder, stop);
    Cvx::WriteTextFile(patterns.NewSet() + "/Normal.pat", "new pat");
    stop("one written");
    Cvx::WriteTextFile(patterns.NewSet() + "/Normal.spt", "new spt");
    patterns.Commit();
}

struct ReplacedFolder : testing::Test {
    Testing::CTemporaryFolder place;
    std::string folder = place.File("patterns");

    ReplacedFolder() {
        fs::create_directory(folder);
        for (const auto& [name, text] : OldSet)
            Cvx::WriteTextFile(folder + "/" + name, text);
    }
};

TEST_F(ReplacedFolder, AKillAtAnyStepLeavesWhollyTheOldSetOrTheNewAndTheNextRunTidiesUp) {
    for (const auto& [step, expected] : std::vector<std::pair<std::string, Contents>>{{"made", OldSet},
                                                                                      {"copied", OldSet},
                                                                                      {"one written", OldSet},
                                                                                      {"exchanged", NewSet},
                                                                                      {"old set removed", NewSet}}) {
        SCOPED_TRACE(step);
        EXPECT_EXIT(Train(folder, [&](std::string_view at) { at == step ? _exit(9) : void(); }),
                    testing::ExitedWithCode(9), "");
        EXPECT_EQ(ContentsOf(folder), expected);
        // The next run finds the old or the new set, and leaves nothing beside it.
        Train(folder, [](std::string_view) {});
        EXPECT_EQ(ContentsOf(folder), NewSet);
        EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"});
        for (const auto& [name, text] : OldSet)
            Cvx::WriteTextFile(folder + "/" + name, text);
    }
}

TEST_F(ReplacedFolder, AFailedRunLeavesTheOldSetAndNothingBesideIt) {
    for (const std::string step : {"made", "copied", "one written"}) {
        EXPECT_THROW(
            Train(folder, [&](std::string_view at) { at == step ? throw std::runtime_error("full") : void(); }),
            std::runtime_error)
            << step;
        EXPECT_EQ(ContentsOf(folder), OldSet) << step;
        EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"}) << step;
    }
}

TEST_F(ReplacedFolder, ANewFolderIsMadeAndALinkedOneStaysLinked) {
    const std::string fresh = place.File("more/patterns");
    Train(fresh, [](std::string_view) {});
    EXPECT_EQ(ContentsOf(fresh), (Contents{{"Normal.pat", "new pat"}, {"Normal.spt", "new spt"}}));

    const std::string link = place.File("link");
    fs::create_directory_symlink("patterns", link);
    Train(link, [](std::string_view) {});
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ContentsOf(folder), NewSet);

    Train(place.File("slashed/"), [](std::string_view) {});
    Train(place.File("slashed/"), [](std::string_view) {});
    EXPECT_EQ(ContentsOf(place.File("slashed")), (Contents{{"Normal.pat", "new pat"}, {"Normal.spt", "new spt"}}));
    EXPECT_EQ(NamesIn(place.Path()), (std::vector<std::string>{"link", "more", "patterns", "slashed"}));
}

}  // namespace
}  // namespace Draveth::Patterns

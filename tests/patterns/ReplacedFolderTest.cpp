#include "ReplacedFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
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

// A file of the set that is a link to one outside it is rewritten only as a file of the new set: a run that fails, or
// one that is killed before the exchange, leaves the outside file as it was, and one that ends well leaves it too.
TEST_F(ReplacedFolder, ALinkedFileOfTheSetIsReplacedWithTheSetAndTheFileOutsideIsKept) {
    Cvx::WriteTextFile(place.File("outside.pat"), "outside");
    fs::remove(folder + "/Normal.pat");
    fs::create_symlink("../outside.pat", folder + "/Normal.pat");
    EXPECT_THROW(
        Train(folder, [](std::string_view at) { at == "one written" ? throw std::runtime_error("full") : void(); }),
        std::runtime_error);
    EXPECT_EQ(Cvx::ReadTextFile(folder + "/Normal.pat"), "outside");
    EXPECT_EQ(Cvx::ReadTextFile(place.File("outside.pat")), "outside");
    EXPECT_EXIT(Train(folder, [](std::string_view at) { at == "one written" ? _exit(9) : void(); }),
                testing::ExitedWithCode(9), "");
    EXPECT_EQ(Cvx::ReadTextFile(place.File("outside.pat")), "outside");

    Train(folder, [](std::string_view) {});
    EXPECT_EQ(ContentsOf(folder), NewSet);
    EXPECT_FALSE(fs::is_symlink(folder + "/Normal.pat"));
    EXPECT_EQ(Cvx::ReadTextFile(place.File("outside.pat")), "outside");
}

TEST_F(ReplacedFolder, WhatLooksLikeAStoppedRunIsLeftAloneUnlessItIsOne) {
    // No process has these numbers. One folder is still held, as by a run elsewhere that this one cannot see; a link
    // and a file under such names are a user's.
    const std::string held = place.File(".patterns.999999999.new"), linked = place.File(".patterns.999999998.new");
    const std::string file = place.File(".patterns.999999997.new"), stopped = place.File(".patterns.999999996.new");
    fs::create_directory(held);
    fs::create_directory(stopped);
    fs::create_directory(place.File("mine"));
    Cvx::WriteTextFile(place.File("mine/kept"), "a user's file");
    fs::create_directory_symlink("mine", linked);
    Cvx::WriteTextFile(file, "a user's file");
    // A link in the set, even to a folder, is copied as a link.
    fs::create_directory_symlink("../mine", folder + "/more");
    const int lock = open(held.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);

    Train(folder, [](std::string_view) {});
    close(lock);
    EXPECT_TRUE(fs::is_symlink(folder + "/more"));
    fs::remove(folder + "/more");
    EXPECT_EQ(ContentsOf(folder), NewSet);
    EXPECT_TRUE(fs::is_directory(held));
    EXPECT_TRUE(fs::is_symlink(linked));
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_TRUE(fs::exists(place.File("mine/kept")));
    EXPECT_FALSE(fs::exists(stopped));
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

    // A link that leads to no folder yet gets the set where it leads.
    const std::string dangling = place.File("dangling");
    fs::create_directory_symlink("later/patterns", dangling);
    Train(dangling, [](std::string_view) {});
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(ContentsOf(place.File("later/patterns")),
              (Contents{{"Normal.pat", "new pat"}, {"Normal.spt", "new spt"}}));
    EXPECT_EQ(NamesIn(place.Path()),
              (std::vector<std::string>{"dangling", "later", "link", "more", "patterns", "slashed"}));
}

}  // namespace
}  // namespace Draveth::Patterns

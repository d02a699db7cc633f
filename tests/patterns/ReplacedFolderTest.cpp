#include "ReplacedFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <tuple>

#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"
#include "support/DeepFolder.h"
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
        contents[entry.path().filename()] = entry.is_directory() ? "a folder" : Cvx::ReadTextFile(entry.path());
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
    Cvx::WriteTextFile(Unlinked(patterns.NewSet() + "/Normal.pat"), "new pat");
    stop("one written");
    Cvx::WriteTextFile(Unlinked(patterns.NewSet() + "/Normal.spt"), "new spt");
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
    // Sets of runs elsewhere under drawn names: one still held, one that nobody holds.
    const std::string drawnHeld = place.File(".patterns.draveth-aaaaaaaaaaaa.new");
    const std::string drawnStopped = place.File(".patterns.draveth-bbbbbbbbbbbb.new");
    fs::create_directory(held);
    fs::create_directory(stopped);
    fs::create_directory(drawnHeld);
    fs::create_directory(drawnStopped);
    const int drawnLock = open(drawnHeld.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(drawnLock, LOCK_EX | LOCK_NB), 0);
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
    close(drawnLock);
    EXPECT_TRUE(fs::is_directory(drawnHeld));
    EXPECT_FALSE(fs::exists(drawnStopped));
    EXPECT_TRUE(fs::is_symlink(folder + "/more"));
    fs::remove(folder + "/more");
    EXPECT_EQ(ContentsOf(folder), NewSet);
    EXPECT_TRUE(fs::is_directory(held));
    EXPECT_TRUE(fs::is_symlink(linked));
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_TRUE(fs::exists(place.File("mine/kept")));
    EXPECT_FALSE(fs::exists(stopped));
}

// The new set's name is drawn, not the process's number, which a run in another container may share.
TEST_F(ReplacedFolder, TheNewSetHasADrawnName) {
    std::string made;
    Train(folder, [&](std::string_view at) {
        for (const std::string& name : NamesIn(place.Path()))
            if (at == "made" && name != "patterns")
                made = name;
    });
    EXPECT_THAT(made, testing::MatchesRegex("\\.patterns\\.draveth-[a-z2-7]{12}\\.new"));
}

// Whatever takes the set's place while it is trained, a file, a pipe or a user's folder, is not the set that was
// copied: it is left as it was found, named, the old set stays where the user moved it, and the new one is kept.
TEST_F(ReplacedFolder, WhatTakesTheSetsPlaceDuringTrainingIsLeftAndNamed) {
    const std::string moved = place.File("patterns.old");
    for (const std::string kind : {"a file", "a pipe", "another folder"}) {
        SCOPED_TRACE(kind);
        const auto replace = [&](std::string_view at) {
            if (at != "one written")
                return;
            fs::rename(folder, moved);
            if (kind == "a file")
                Cvx::WriteTextFile(folder, "a user's file");
            else if (kind == "a pipe")
                ASSERT_EQ(mkfifo(folder.c_str(), 0600), 0);
            else
                fs::create_directory(folder), Cvx::WriteTextFile(folder + "/mine", "a user's file");
        };
        try {
            Train(folder, replace);
            ADD_FAILURE() << "no error";
        } catch (const Cvx::CCheckException& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("it became " + kind + " while it was trained"));
        }
        if (kind == "a file")
            EXPECT_EQ(Cvx::ReadTextFile(folder), "a user's file");
        else if (kind == "a pipe")
            EXPECT_TRUE(fs::is_fifo(folder));
        else
            EXPECT_EQ(ContentsOf(folder), (Contents{{"mine", "a user's file"}}));
        EXPECT_EQ(ContentsOf(moved), OldSet);
        const std::vector<std::string> names = NamesIn(place.Path());
        ASSERT_EQ(names.size(), 3u);
        EXPECT_THAT(names[1], testing::MatchesRegex("patterns\\.draveth-[a-z2-7]{12}\\.trained"));
        EXPECT_EQ(ContentsOf(place.File(names[1])), NewSet);
        fs::remove_all(place.File(names[1]));
        fs::remove_all(folder);
        fs::rename(moved, folder);
    }
}

// A set holds files, folders and links: a pipe would keep the run waiting, a device without end fill the memory, and
// a device put in the new set as a file would be a file the user never had. Each is named before any training.
TEST_F(ReplacedFolder, AnythingButFilesFoldersAndLinksInTheSetIsNamed) {
    const std::vector<std::pair<std::string, std::function<bool(const std::string&)>>> cases = {
        {"a pipe", [](const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }},
        {"a device without end",
         [](const std::string& path) { return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0; }},
        {"a device that is empty",
         [](const std::string& path) { return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const std::string special = folder + "/fonts/Special.pat";
        fs::create_directory(folder + "/fonts");
        if (!make(special))
            continue;
        try {
            Train(folder, [](std::string_view) {});
            ADD_FAILURE() << "no error";
        } catch (const Cvx::CCheckException& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("Special.pat\" in it is a"));
        }
        EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"});
        EXPECT_EQ(Cvx::ReadTextFile(folder + "/Normal.pat"), "old pat");
        fs::remove_all(folder + "/fonts");
    }
}

// A link that leads nowhere yet is not written through: the training makes its file inside the new set, and a link of
// this kind that the training does not write stays as it was.
TEST_F(ReplacedFolder, ALinkThatLeadsNowhereIsNotWrittenThrough) {
    fs::remove(folder + "/Normal.pat");
    fs::create_symlink("../missing.pat", folder + "/Normal.pat");
    fs::create_symlink("../nowhere.pat", folder + "/Other.pat");
    EXPECT_THROW(
        Train(folder, [](std::string_view at) { at == "one written" ? throw std::runtime_error("full") : void(); }),
        std::runtime_error);
    EXPECT_FALSE(fs::exists(fs::symlink_status(place.File("missing.pat"))));
    EXPECT_EXIT(Train(folder, [](std::string_view at) { at == "one written" ? _exit(9) : void(); }),
                testing::ExitedWithCode(9), "");
    EXPECT_FALSE(fs::exists(fs::symlink_status(place.File("missing.pat"))));

    Train(folder, [](std::string_view) {});
    EXPECT_FALSE(fs::is_symlink(folder + "/Normal.pat"));
    EXPECT_EQ(Cvx::ReadTextFile(folder + "/Normal.pat"), "new pat");
    EXPECT_FALSE(fs::exists(fs::symlink_status(place.File("missing.pat"))));
    EXPECT_TRUE(fs::is_symlink(folder + "/Other.pat"));
    EXPECT_EQ(fs::read_symlink(folder + "/Other.pat"), "../nowhere.pat");
}

// The set's folders and files keep their owner, group and whole mode: a set of a group's, its folders set-group, stays
// the group's, and a file that the training rewrites keeps its set-group bit as one that it copies does.
TEST_F(ReplacedFolder, KeepsTheSetsOwnerGroupAndModes) {
    const bool isRoot = geteuid() == 0;
    const uid_t owner = geteuid();
    const gid_t group = isRoot ? 8765 : getegid();
    fs::create_directory(folder + "/fonts");
    Cvx::WriteTextFile(folder + "/fonts/Serif.pat", "old serif");
    for (const auto& [name, mode] : std::vector<std::pair<std::string, mode_t>>{{"", 02755},
                                                                                {"/fonts", 02750},
                                                                                {"/Normal.pat", 02664},
                                                                                {"/Bold.pat", 04640},
                                                                                {"/fonts/Serif.pat", 01600}}) {
        ASSERT_EQ(chown((folder + name).c_str(), owner, group), 0);
        ASSERT_EQ(chmod((folder + name).c_str(), mode), 0);
    }
    // Until the commit the new set is the trainer's alone, with the set's group for the files made in it: whoever may
    // write into the set could otherwise put links in the new one for the training's saves to follow.
    Train(folder, [&](std::string_view at) {
        for (const std::string& name : NamesIn(place.Path())) {
            struct stat status {};
            if (at == "one written" && name.ends_with(".new") && stat(place.File(name).c_str(), &status) == 0) {
                EXPECT_EQ(status.st_uid, geteuid());
                EXPECT_EQ(status.st_gid, group);
                EXPECT_EQ(status.st_mode & 07777, S_ISGID | S_IRWXU);
            }
        }
    });
    for (const auto& [name, mode] : std::vector<std::pair<std::string, mode_t>>{{"", 02755},
                                                                                {"/fonts", 02750},
                                                                                {"/Normal.pat", 02664},
                                                                                {"/Bold.pat", 04640},
                                                                                {"/fonts/Serif.pat", 01600}}) {
        SCOPED_TRACE(name);
        struct stat status {};
        ASSERT_EQ(stat((folder + name).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode);
        EXPECT_EQ(status.st_uid, owner);
        EXPECT_EQ(status.st_gid, group);
    }
    EXPECT_EQ(Cvx::ReadTextFile(folder + "/Normal.pat"), "new pat");
}

// Whoever may rename what is in the folder above the set may move the new set while it is trained and put a link to
// another folder in its place: the saves still reach the new set, nothing is written where the link leads, and the set
// is left as it was, and named.
// While it trains, or in the moment before the exchange after the last look at it.
TEST_F(ReplacedFolder, ANewSetMovedWhileItIsTrainedIsWrittenWhereItIsAndNotCommitted) {
    for (const std::string step : {"copied", "checked"}) {
        SCOPED_TRACE(step);
        const std::string elsewhere = place.File("elsewhere"), moved = place.File("moved");
        fs::create_directory(elsewhere);
        std::string message;
        try {
            Train(folder, [&](std::string_view at) {
                for (const std::string& name : NamesIn(place.Path())) {
                    if (at == step && name.ends_with(".new")) {
                        fs::rename(place.File(name), moved);
                        fs::create_directory_symlink(elsewhere, place.File(name));
                    }
                }
            });
            ADD_FAILURE() << "no error";
        } catch (const Cvx::CCheckException& error) {
            message = error.what();
        }
        EXPECT_THAT(message, testing::HasSubstr("\"" + folder + "\": the new set"));
        EXPECT_THAT(message, testing::HasSubstr("was moved or replaced while it was trained"));
        EXPECT_EQ(NamesIn(elsewhere), std::vector<std::string>{});
        EXPECT_FALSE(fs::is_symlink(folder));
        EXPECT_EQ(ContentsOf(folder), OldSet);
        EXPECT_EQ(ContentsOf(moved), NewSet);
        for (const std::string& name : NamesIn(place.Path()))
            if (name != "patterns")
                fs::remove_all(place.File(name));
    }
}

// What is added to the set, changed or removed in it while it is trained would be lost at the exchange: the set is
// left as it is, and the new one kept beside it, both named.
TEST_F(ReplacedFolder, ASetThatChangesWhileItIsTrainedIsLeftAndTheNewOneKeptBesideIt) {
    fs::create_directory(folder + "/notes");
    const std::vector<std::tuple<std::string, std::string, std::function<void()>>> cases = {
        {"a note added", "\"note.txt\" was added", [&] { Cvx::WriteTextFile(folder + "/note.txt", "a note"); }},
        {"a note added below", "\"notes/a.txt\" was added",
         [&] { Cvx::WriteTextFile(folder + "/notes/a.txt", "a note"); }},
        {"a file that the training keeps, appended to", "\"Bold.pat\" was changed",
         [&] { std::ofstream(folder + "/Bold.pat", std::ios::app) << " more"; }},
        {"a file removed", "\"Bold.pat\" was removed", [&] { fs::remove(folder + "/Bold.pat"); }},
    };
    for (const auto& [name, named, change] : cases) {
        SCOPED_TRACE(name);
        const Contents before = ContentsOf(folder);
        std::string message;
        try {
            Train(folder, [&](std::string_view at) { at == "one written" ? change() : void(); });
            ADD_FAILURE() << "no error";
        } catch (const Cvx::CCheckException& error) {
            message = error.what();
        }
        EXPECT_THAT(message, testing::HasSubstr("\"" + folder + "\": " + named + " while it was trained"));
        const std::vector<std::string> names = NamesIn(place.Path());
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names[0], "patterns");
        EXPECT_THAT(names[1], testing::MatchesRegex("patterns\\.draveth-[a-z2-7]{12}\\.trained"));
        EXPECT_THAT(message, testing::HasSubstr("kept beside it as \"" + place.File(names[1]) + "\""));
        Contents trained = before;
        trained["Normal.pat"] = "new pat", trained["Normal.spt"] = "new spt";
        EXPECT_EQ(ContentsOf(place.File(names[1])), trained);
        EXPECT_EQ(Cvx::ReadTextFile(folder + "/Normal.pat"), "old pat");
        // The next run takes the set as it is now, and leaves the kept one.
        Train(folder, [](std::string_view) {});
        EXPECT_EQ(NamesIn(place.Path()), names);
        fs::remove_all(place.File(names[1]));
        fs::remove_all(folder + "/notes"), fs::remove(folder + "/note.txt");
        fs::create_directory(folder + "/notes");
        for (const auto& [file, text] : OldSet)
            Cvx::WriteTextFile(folder + "/" + file, text);
    }
}

// Links are copied as links, with their owner: one to a file that the training does not write, to a pipe, to a file
// only root may read, or that leads nowhere, stays what it was and leads where it led.
TEST_F(ReplacedFolder, LinksStayLinksWithTheirOwners) {
    const bool isRoot = geteuid() == 0;
    const uid_t owner = isRoot ? 4321 : geteuid();
    const gid_t group = isRoot ? 8765 : getegid();
    ASSERT_EQ(mkfifo(place.File("queue").c_str(), 0600), 0);
    Cvx::WriteTextFile(place.File("secret"), "only root's");
    ASSERT_EQ(chmod(place.File("secret").c_str(), 0600), 0);
    const std::vector<std::pair<std::string, std::string>> links = {
        {"Shared.pat", "../secret"}, {"Queue.pat", "../queue"}, {"Missing.pat", "../missing.pat"}, {"Self", "."}};
    for (const auto& [name, text] : links) {
        fs::create_symlink(text, folder + "/" + name);
        ASSERT_EQ(lchown((folder + "/" + name).c_str(), owner, group), 0);
    }
    Train(folder, [](std::string_view) {});
    for (const auto& [name, text] : links) {
        SCOPED_TRACE(name);
        struct stat status {};
        ASSERT_EQ(lstat((folder + "/" + name).c_str(), &status), 0);
        EXPECT_TRUE(S_ISLNK(status.st_mode));
        EXPECT_EQ(fs::read_symlink(folder + "/" + name), text);
        EXPECT_EQ(status.st_uid, owner);
        EXPECT_EQ(status.st_gid, group);
    }
    EXPECT_EQ(Cvx::ReadTextFile(place.File("secret")), "only root's");
    EXPECT_EQ(Cvx::ReadTextFile(folder + "/Normal.pat"), "new pat");
}

// The root, which "-o $DIR/" names when DIR is empty, is no folder that a set beside it could replace; nothing is made.
TEST_F(ReplacedFolder, TheRootIsRefusedBeforeAnythingIsWritten) {
    const std::vector<std::string> before = NamesIn("/");
    for (const std::string root : {"/", "//", "/."}) {
        SCOPED_TRACE(root);
        try {
            CReplacedFolder patterns(root);
            ADD_FAILURE() << "no error";
        } catch (const Cvx::CCheckException& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("it is the root folder"));
        }
        EXPECT_EQ(NamesIn("/"), before);
    }
}

// A set in a folder deeper than the longest path is named from a folder near it, and replaced all the same.
TEST_F(ReplacedFolder, ASetDeeperThanTheLongestPathIsReplaced) {
    const Testing::CDeepFolder deep(place.Path());
    for (int run = 0; run < 2; run++)
        Train("patterns", [](std::string_view) {});
    EXPECT_EQ(ContentsOf("patterns"), (Contents{{"Normal.pat", "new pat"}, {"Normal.spt", "new spt"}}));
    EXPECT_EQ(NamesIn("."), std::vector<std::string>{"patterns"});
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

std::string MessageOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const Cvx::CCheckException& error) {
        return error.what();
    }
    return "no error";
}

/// An access list that lets the user `user` write, as setfacl -m u:USER:rwx makes it.
bool LetWrite(const std::string& path, uint32_t user) {
    const auto entry = [](uint16_t tag, uint16_t permissions, uint32_t id) {
        std::string bytes(8, '\0');
        std::memcpy(bytes.data(), &tag, 2), std::memcpy(bytes.data() + 2, &permissions, 2);
        std::memcpy(bytes.data() + 4, &id, 4);
        return bytes;
    };
    const uint32_t none = ~uint32_t{0};
    std::string list("\x02\0\0\0", 4);
    list += entry(0x01, 7, none) + entry(0x02, 7, user) + entry(0x04, 5, none) + entry(0x10, 7, none) +
            entry(0x20, 5, none);
    return setxattr(path.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) == 0;
}

// A set is replaced only where no other user can change the folders that the run works in: the set, each folder in it,
// and the folder above it, which may let others write only with the sticky bit. What lets them in is named, with the
// folder, before anything is written.
TEST_F(ReplacedFolder, FoldersThatOthersMayChangeAreRefusedBeforeAnythingIsWritten) {
    fs::create_directory(folder + "/fonts");
    const uid_t other = geteuid() == 4321 ? 4322 : 4321;
    const std::vector<std::tuple<std::string, std::string, mode_t, std::string>> cases = {
        {"a set that every user may write in", folder, 0777, "lets every user write in it"},
        {"a folder in the set that every user may write in", folder + "/fonts", 0773, "lets every user write in it"},
        {"a folder above that every user may write in", place.Path(), 0777, "lets every user write in it"},
        {"a folder in the set that a user may write in by its access list", folder + "/fonts", 0,
         "lets user " + std::to_string(other) + " write in it by its access list"},
    };
    for (const auto& [name, changed, mode, named] : cases) {
        SCOPED_TRACE(name);
        struct stat before {};
        ASSERT_EQ(stat(changed.c_str(), &before), 0);
        if (mode != 0)
            ASSERT_EQ(chmod(changed.c_str(), mode), 0);
        else if (!LetWrite(changed, other))
            continue;
        const std::string message = MessageOf([&] { Train(folder, [](std::string_view) {}); });
        EXPECT_THAT(message, testing::HasSubstr("\"" + changed + "\" " + named));
        EXPECT_THAT(message, testing::HasSubstr("run as the folder's owner"));
        EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"});
        EXPECT_EQ(Cvx::ReadTextFile(folder + "/Normal.pat"), "old pat");
        removexattr(changed.c_str(), "system.posix_acl_access");
        chmod(changed.c_str(), before.st_mode & 07777);
    }
    // A folder of everyone's keeps them to their own entries with the sticky bit, as /tmp does.
    ASSERT_EQ(chmod(place.Path().c_str(), 01777), 0);
    Train(folder, [](std::string_view) {});
    EXPECT_EQ(Cvx::ReadTextFile(folder + "/Normal.pat"), "new pat");
    // Another user's set, or folder above, is theirs to replace.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(folder.c_str(), 4321, 4321), 0);
        EXPECT_THAT(MessageOf([&] { Train(folder, [](std::string_view) {}); }),
                    testing::HasSubstr("\"" + folder + "\" belongs to user 4321"));
        ASSERT_EQ(chown(folder.c_str(), 0, 0), 0);
        ASSERT_EQ(chmod(place.Path().c_str(), 0755), 0);
        ASSERT_EQ(chown(place.Path().c_str(), 4321, 4321), 0);
        EXPECT_THAT(MessageOf([&] { Train(folder, [](std::string_view) {}); }),
                    testing::HasSubstr("\"" + place.Path() + "\" belongs to user 4321"));
        EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"});
    }
}

// A removal removes the folder that the run made or copied, by its open folder, never what stands under its name: a
// user's folder put there by an exchange of names stays whole, whether the training fails or the old set goes.
TEST_F(ReplacedFolder, OnlyTheFoldersTheRunHeldAreRemoved) {
    const std::string mine = place.File("mine");
    for (const std::string step : {"one written", "exchanged"}) {
        SCOPED_TRACE(step);
        fs::create_directory(mine);
        Cvx::WriteTextFile(mine + "/kept", "a user's file");
        const auto swap = [&](std::string_view at) {
            if (at != step)
                return;
            for (const std::string& name : NamesIn(place.Path()))
                if (name.ends_with(".new")) {
                    ASSERT_EQ(renameat2(AT_FDCWD, place.File(name).c_str(), AT_FDCWD, mine.c_str(), RENAME_EXCHANGE),
                              0);
                }
            if (at == "one written")
                throw std::runtime_error("full");
        };
        try {
            Train(folder, swap);
        } catch (const std::exception&) {
        }
        std::string kept;
        for (const std::string& name : NamesIn(place.Path()))
            if (fs::exists(place.File(name + "/kept")))
                kept = Cvx::ReadTextFile(place.File(name + "/kept"));
        EXPECT_EQ(kept, "a user's file");
        for (const std::string& name : NamesIn(place.Path()))
            if (name != "patterns")
                fs::remove_all(place.File(name));
    }
}

// What is saved into the set after its last comparison, or into the old set after the exchange, is not removed with
// it: the old set is kept beside the new one, and named.
TEST_F(ReplacedFolder, AFileSavedIntoTheOldSetAfterItWasComparedIsKept) {
    for (const std::string step : {"checked", "exchanged"}) {
        SCOPED_TRACE(step);
        const auto save = [&](std::string_view at) {
            if (at != step)
                return;
            for (const std::string& name : NamesIn(place.Path()))
                if (at == "exchanged" ? name.ends_with(".new") : name == "patterns")
                    Cvx::WriteTextFile(place.File(name + "/late.txt"), "saved late");
        };
        const std::string message = MessageOf([&] { Train(folder, save); });
        EXPECT_THAT(message, testing::HasSubstr("in the old one \"late.txt\" was added after it was compared"));
        EXPECT_EQ(ContentsOf(folder), NewSet);
        const std::vector<std::string> names = NamesIn(place.Path());
        ASSERT_EQ(names.size(), 2u);
        EXPECT_THAT(names[1], testing::MatchesRegex("patterns\\.draveth-[a-z2-7]{12}\\.old"));
        EXPECT_EQ(Cvx::ReadTextFile(place.File(names[1] + "/late.txt")), "saved late");
        fs::remove_all(place.File(names[1]));
        for (const auto& [name, text] : OldSet)
            Cvx::WriteTextFile(folder + "/" + name, text);
    }
}

// The set folder's own mode and group, changed while it trains, are what the new set takes; a set made anew is the
// trainer's alone until the commit, and then has the mode that a folder made by the user has.
TEST_F(ReplacedFolder, TheSetFoldersOwnEntryIsTakenAsItIsAtTheCommit) {
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    const gid_t group = geteuid() == 0 ? 8765 : getegid();
    Train(folder, [&](std::string_view at) {
        if (at == "one written")
            chmod(folder.c_str(), 0700), (void)!chown(folder.c_str(), -1, group);
    });
    struct stat status {};
    ASSERT_EQ(stat(folder.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0700);
    EXPECT_EQ(status.st_gid, group);

    const std::string fresh = place.File("fresh");
    const mode_t mask = umask(0);
    umask(mask);
    Train(fresh, [&](std::string_view at) {
        for (const std::string& name : NamesIn(place.Path()))
            if (at == "made" && name.starts_with(".fresh.") && stat(place.File(name).c_str(), &status) == 0) {
                EXPECT_EQ(status.st_mode & 07777, 0700);
            }
    });
    ASSERT_EQ(stat(fresh.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0777 & ~mask);
}

// A set's name may be as long as a folder's entry; the names beside it are cut to fit, and a kept set is still named
// as kept, which no later run removes.
TEST_F(ReplacedFolder, SetsWithTheLongestNamesAreReplacedAndKept) {
    for (const size_t length : {227, 229, 230, 255}) {
        SCOPED_TRACE(length);
        const std::string longFolder = place.File(std::string(length, 'p'));
        fs::rename(folder, longFolder);
        Train(longFolder, [](std::string_view) {});
        EXPECT_EQ(ContentsOf(longFolder), NewSet);
        const std::string message = MessageOf([&] {
            Train(longFolder, [&](std::string_view at) {
                at == "one written" ? Cvx::WriteTextFile(longFolder + "/note.txt", "a note") : void();
            });
        });
        EXPECT_THAT(message, testing::HasSubstr("\"note.txt\" was added while it was trained"));
        Train(longFolder, [](std::string_view) {});
        std::vector<std::string> names = NamesIn(place.Path());
        std::erase(names, std::string(length, 'p'));
        ASSERT_EQ(names.size(), 1u);
        EXPECT_THAT(names[0], testing::MatchesRegex("p+\\.draveth-[a-z2-7]{12}\\.trained"));
        fs::remove_all(place.File(names[0]));
        fs::remove(longFolder + "/note.txt");
        fs::rename(longFolder, folder);
    }
}

// The run's own report sent into the set goes on into the new one, whole, and does not count as a change.
TEST_F(ReplacedFolder, TheRunsOwnReportInTheSetGoesIntoTheNewOne) {
    const int saved = dup(1);
    const int report = open((folder + "/report.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(report, 0);
    dup2(report, 1);
    close(report);
    std::string message;
    try {
        Train(folder, [](std::string_view at) { (void)!write(1, at.data(), at.size()); });
    } catch (const std::exception& error) {
        message = error.what();
    }
    (void)!write(1, "end", 3);
    dup2(saved, 1);
    close(saved);
    EXPECT_EQ(message, "");
    EXPECT_EQ(Cvx::ReadTextFile(folder + "/report.txt"), "madecopiedone writtencheckedexchangedold set removedend");
    EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"});
}

// A file's holes are copied as holes, its extended attributes and access list with it, also of a file that the
// training rewrites; an immutable file, which neither a copy nor a removal could keep, is named before anything else.
TEST_F(ReplacedFolder, CopiesKeepHolesAndAttributes) {
    const std::string sparse = folder + "/Sparse.dat";
    { std::ofstream(sparse) << "start"; }
    fs::resize_file(sparse, 64 << 20);
    std::ofstream(sparse, std::ios::in | std::ios::out | std::ios::ate) << "end";
    const std::vector<std::string> marked = {"", "/Sparse.dat", "/Normal.pat"};
    bool hasAttributes = true;
    for (const std::string& name : marked)
        hasAttributes = hasAttributes && setxattr((folder + name).c_str(), "user.origin", "kept", 4, 0) == 0;
    Train(folder, [](std::string_view) {});
    struct stat status {};
    ASSERT_EQ(stat(sparse.c_str(), &status), 0);
    EXPECT_EQ(status.st_size, (64 << 20) + 3);
    EXPECT_LT(status.st_blocks * 512, 1 << 20);
    std::ifstream in(sparse);
    std::string start(5, '\0');
    in.read(start.data(), 5);
    EXPECT_EQ(start, "start");
    for (const std::string& name : marked) {
        SCOPED_TRACE(name);
        std::array<char, 16> value{};
        const ssize_t size = getxattr((folder + name).c_str(), "user.origin", value.data(), value.size());
        if (hasAttributes) {
            EXPECT_EQ(std::string(value.data(), std::max<ssize_t>(size, 0)), "kept");
        }
    }
    EXPECT_EQ(Cvx::ReadTextFile(folder + "/Normal.pat"), "new pat");

    if (geteuid() == 0) {
        const int file = open((folder + "/Bold.pat").c_str(), O_RDONLY | O_CLOEXEC);
        int flags = FS_IMMUTABLE_FL;
        if (ioctl(file, FS_IOC_SETFLAGS, &flags) == 0) {
            EXPECT_THAT(MessageOf([&] { Train(folder, [](std::string_view) {}); }),
                        testing::HasSubstr("\"Bold.pat\" in it is immutable or append-only"));
            EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"});
            flags = 0;
            ioctl(file, FS_IOC_SETFLAGS, &flags);
        }
        close(file);
    }
}

// A deep set is walked with a few descriptors, not some for each level.
TEST_F(ReplacedFolder, ADeepSetTakesFewDescriptors) {
    std::string deep = folder;
    for (int level = 0; level < 300; level++)
        deep += "/d", fs::create_directory(deep);
    Cvx::WriteTextFile(deep + "/Deep.pat", "deep");
    rlimit limit{}, before{};
    getrlimit(RLIMIT_NOFILE, &before);
    limit = before;
    limit.rlim_cur = 64;
    setrlimit(RLIMIT_NOFILE, &limit);
    std::string message;
    try {
        Train(folder, [](std::string_view) {});
    } catch (const std::exception& error) {
        message = error.what();
    }
    setrlimit(RLIMIT_NOFILE, &before);
    EXPECT_EQ(message, "");
    EXPECT_EQ(Cvx::ReadTextFile(deep + "/Deep.pat"), "deep");
    EXPECT_EQ(Cvx::ReadTextFile(folder + "/Normal.pat"), "new pat");
    EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"});
}

// An empty name is no folder, and a failed save is named by the set's file as the user knows it.
TEST_F(ReplacedFolder, MessagesNameWhatTheUserKnows) {
    EXPECT_EQ(MessageOf([] { CReplacedFolder patterns(""); }), "Cannot replace the folder \"\": no folder was named.");
    CReplacedFolder patterns(folder);
    EXPECT_EQ(patterns.Shown("Cannot write \"" + patterns.NewSet() + "/Normal.pat\": No space left on device."),
              "Cannot write \"" + folder + "/Normal.pat\": No space left on device.");
}

}  // namespace
}  // namespace Draveth::Patterns

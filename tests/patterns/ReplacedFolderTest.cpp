#include "FolderAccess.h"
#include "ReplacedFolder.h"
#include "SetWalk.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <tuple>
#include <utility>

#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"
#include "platform/corvix/Text.h"
#include "support/DeepFolder.h"
#include "support/RefusedCall.h"
#include "support/TemporaryFolder.h"

namespace Draveth::Patterns {
namespace {

namespace fs = std::filesystem;
using Contents = std::map<std::string, std::string>;

const Contents OldSet = {{"Normal.pat", "old pat"}, {"Normal.spt", "old spt"}, {"Bold.pat", "old bold"}};
const Contents NewSet = {{"Normal.pat", "new pat"}, {"Normal.spt", "new spt"}, {"Bold.pat", "old bold"}};

/// A set that also holds a folder of fonts.
Contents WithFontsFolder(Contents set) {
    set["fonts"] = "a folder";
    return set;
}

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

std::string MessageOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const Cvx::CCheckException& error) {
        return error.what();
    }
    return "no error";
}

// The warnings that `run` gives, then its message, or that of the memory that ran out in it.
std::string WarnedAndMessageOf(const std::function<void()>& run) {
    std::string warned, error;
    const Cvx::WarningSink was =
        Cvx::SetWarningSink([&](std::string_view text) { warned += std::string(text) + "\n"; });
    try {
        error = MessageOf(run);
    } catch (const std::bad_alloc& failure) {
        error = failure.what();
    }
    Cvx::SetWarningSink(was);
    return warned + error;
}

/// Trains into `folder` with a call refused by `refuse` from the step `step` on, or from the start where that is
/// empty, the run stopped there when `isStopped`: what the run warned and ended with.
std::string TrainRefusing(const std::string& folder, const std::string& step, bool isStopped,
                          const std::function<bool()>& refuse) {
    if (step.empty() && !refuse())
        return "cannot refuse the call";
    return WarnedAndMessageOf([&] {
        Train(folder, [&](std::string_view at) {
            if (at == step && !refuse())
                throw std::runtime_error("cannot refuse the call");
            if (at == step && isStopped)
                throw std::bad_alloc();
        });
    });
}

/// The text with "<here>" put as the folder `here`.
std::string PlacedIn(std::string text, const std::string& here) {
    if (const size_t at = text.find("<here>"); at != std::string::npos)
        text.replace(at, std::string_view("<here>").size(), here);
    return text;
}

// The warnings and message of a run in a child process whose standard output is the set's own "report.txt", which
// holds "report line" as the run trains.
std::string MessageOfRunReportingInSet(const std::string& folder, const CReplacedFolder::StepHook& stop) {
    Cvx::WriteTextFile(folder + "/report.txt", "");
    return Testing::InChildProcess([&] {
        const int report = open((folder + "/report.txt").c_str(), O_WRONLY | O_CLOEXEC);
        dup2(report, 1);
        (void)!write(1, "report line\n", 12);
        return WarnedAndMessageOf([&] { Train(folder, stop); });
    });
}

// Moves the new set, under its name for the exchange, to `away`, and puts a folder of the user's under that name, as
// another process of the user's may; answers the name.
std::string PutFolderInNewSetsPlace(const Testing::CTemporaryFolder& place, const std::string& away) {
    std::string swap;
    for (const std::string& name : NamesIn(place.Path()))
        if (name.ends_with(".swap"))
            swap = place.File(name);
    fs::rename(swap, away);
    fs::create_directory(swap);
    return swap;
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
                                                                                      {"set aside", OldSet},
                                                                                      {"exchanged", NewSet},
                                                                                      {"moved aside Bold.pat", NewSet},
                                                                                      {"old set removed", NewSet}}) {
        SCOPED_TRACE(step);
        EXPECT_EXIT(Train(folder, [&](std::string_view at) { at == step ? _exit(9) : void(); }),
                    testing::ExitedWithCode(9), "");
        EXPECT_EQ(ContentsOf(folder), expected);
        // The next run finds the old or the new set, and leaves nothing beside it but what a run killed at the
        // exchange left: the new set, or the old one, which may have had work saved into it since. That is kept under
        // a name that no run removes, and named, with nothing written, until the user has seen to it.
        // One killed as it removes the old set leaves that under the same name, the entry it was comparing in a
        // folder of the run's own there.
        const bool isRemoving = step.starts_with("moved aside");
        if (step == "set aside" || step == "exchanged" || isRemoving) {
            const std::vector<std::string> names = NamesIn(place.Path());
            ASSERT_EQ(names.size(), 2u);
            EXPECT_THAT(names[1], testing::MatchesRegex("patterns\\.draveth-[a-z2-7]{12}\\.swap"));
            Cvx::WriteTextFile(place.File(names[1]) + "/late.txt", "late work");
            EXPECT_THAT(MessageOf([&] { Train(folder, [](std::string_view) {}); }),
                        testing::HasSubstr("\"" + place.File(names[1]) + "\" beside it was left by a run stopped"));
            EXPECT_EQ(NamesIn(place.Path()), names);
            Contents kept = step == "set aside" ? NewSet : OldSet;
            kept["late.txt"] = "late work";
            if (isRemoving) {
                const std::vector<std::string> left = NamesIn(place.File(names[1]));
                const auto moved =
                    std::ranges::find_if(left, [](const std::string& name) { return name.ends_with(".removed"); });
                ASSERT_NE(moved, left.end());
                kept.erase("Bold.pat");
                kept[*moved] = "a folder";
                EXPECT_EQ(ContentsOf(place.File(names[1] + "/" + *moved)), (Contents{{"0", "old bold"}}));
            }
            EXPECT_EQ(ContentsOf(place.File(names[1])), kept);
            fs::remove_all(place.File(names[1]));
        }
        Train(folder, [](std::string_view) {});
        EXPECT_EQ(ContentsOf(folder), NewSet);
        EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"});
        for (const auto& [name, text] : OldSet)
            Cvx::WriteTextFile(folder + "/" + name, text);
    }
}

// A run started while another puts its new set in place finds what is under the name of the exchange locked, the new
// set and then the old one, and says that it is a live run's, not a stopped one's that the user should remove.
TEST_F(ReplacedFolder, ARunDuringAnotherRunsExchangeTellsThatRunFromAStoppedOne) {
    for (const std::string step : {"set aside", "exchanged"}) {
        SCOPED_TRACE(step);
        std::string second;
        Train(folder, [&](std::string_view at) {
            if (at == step)
                second = MessageOf([&] { Train(folder, [](std::string_view) {}); });
        });
        EXPECT_THAT(second, testing::HasSubstr("beside it is locked: it is another run's, which is putting its new set "
                                               "in place now, or another process holds a lock on it"));
        EXPECT_EQ(ContentsOf(folder), NewSet);
        EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"});
        for (const auto& [name, text] : OldSet)
            Cvx::WriteTextFile(folder + "/" + name, text);
    }
}

// A run that cannot test the lock on what is under the name of the exchange cannot tell a live run's from a stopped
// one's: it says so, rather than have the user remove what may be the live run's only copy of a set.
TEST_F(ReplacedFolder, ARunThatCannotTestTheExchangesLockDoesNotCallItStopped) {
    for (const std::string step : {"set aside", "exchanged"}) {
        SCOPED_TRACE(step);
        const std::string second = Testing::InChildProcess([&] {
            std::string message;
            Train(folder, [&](std::string_view at) {
                if (at != step)
                    return;
                Testing::RefuseCallWith(SYS_flock, 1, LOCK_EX, ENOLCK);
                message = MessageOf([&] { Train(folder, [](std::string_view) {}); });
            });
            return message;
        });
        EXPECT_THAT(second, testing::HasSubstr("cannot be told whether a run is putting its new set in place there"));
        EXPECT_THAT(second, testing::HasSubstr(std::strerror(ENOLCK)));
        EXPECT_THAT(second, testing::Not(testing::HasSubstr("remove it")));
        EXPECT_EQ(ContentsOf(folder), NewSet);
        EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"});
        for (const auto& [name, text] : OldSet)
            Cvx::WriteTextFile(folder + "/" + name, text);
    }
}

// What is under the name of the exchange is looked at, then opened: one gone or swapped for a link or a file in
// between is no run's set and is passed over, while one that cannot be opened for another reason may be a live run's.
// A lock held on it may be another process's, not a run's, and the text says so.
TEST_F(ReplacedFolder, WhatIsUnderTheExchangesNameIsCalledLiveOnlyWhereItMayBe) {
    const std::string swap = place.File("patterns.draveth-abcdefghijkl.swap");
    fs::create_directory(swap);
    Cvx::WriteTextFile(swap + "/Normal.pat", "old pat");
    for (const auto& [refused, told] : std::vector<std::pair<int, std::string>>{
             {ENOENT, "no error"},
             {ELOOP, "no error"},
             {ENOTDIR, "no error"},
             {EACCES, "could not be opened (" + std::string(std::strerror(EACCES)) +
                          "), so it cannot be told whether a run is putting its new set in place there"},
             // No refusal: the folder is held locked by a process that is no run.
             {0,
              "beside it is locked: it is another run's, which is putting its new set in place now, or another "
              "process holds a lock on it, so it was left alone; train again once that run has ended, and if it "
              "is still refused then, look into what holds it."}}) {
        SCOPED_TRACE(refused);
        const std::string message = Testing::InChildProcess([&] {
            const int parent = open(place.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            const int held = open(swap.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (refused != 0)
                Testing::RefuseCallWith(SYS_openat, 2, O_NOFOLLOW, refused);
            else
                flock(held, LOCK_SH);
            CSetBounds bounds;
            bounds.shown = folder;
            return MessageOf([&] { RemoveStoppedRuns(parent, place.Path(), "patterns", bounds); });
        });
        EXPECT_THAT(message, testing::HasSubstr(told));
        EXPECT_TRUE(fs::is_directory(swap));
    }
}

// Without its lock on the old set, a run started during the exchange could take this live run's for a stopped one's:
// the run keeps its new set aside and leaves the set as it is. A lock that another process holds on the set is said
// to be that, as no run takes one there.
TEST_F(ReplacedFolder, ARunThatCannotLockTheOldSetForTheExchangeLeavesIt) {
    for (const auto& [held, told] : std::vector<std::pair<bool, std::string>>{
             {false, "the set could not be locked for the exchange (" + std::string(std::strerror(ENOLCK)) + ")"},
             {true, "the set could not be locked for the exchange, as another process holds a lock on it"}}) {
        SCOPED_TRACE(held);
        const std::string message = Testing::InChildProcess([&] {
            const int set = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (held)
                flock(set, LOCK_EX);
            return MessageOf([&] {
                Train(folder, [&](std::string_view at) {
                    if (!held && at == "exchange probed")
                        Testing::RefuseCallWith(SYS_flock, 1, LOCK_SH, ENOLCK);
                });
            });
        });
        EXPECT_THAT(message, testing::HasSubstr(told));
        EXPECT_EQ(ContentsOf(folder), OldSet);
        const std::vector<std::string> names = NamesIn(place.Path());
        ASSERT_EQ(names.size(), 2u);
        EXPECT_THAT(names[1], testing::MatchesRegex("patterns\\.draveth-[a-z2-7]{12}\\.trained"));
        EXPECT_THAT(message, testing::HasSubstr("the new set is kept beside it as \"" + place.File(names[1]) + "\""));
        EXPECT_EQ(ContentsOf(place.File(names[1])), NewSet);
        fs::remove_all(place.File(names[1]));
    }
}

// An exchange with what took the set's place that cannot be undone leaves the new set in place: the message says so,
// and names where what it took the place of is left, not that the set was left as it is, where a folder of the
// user's is there, and otherwise says what is. One made with what took the new set's place leaves the set under the
// exchange's name, and the message names it there.
TEST_F(ReplacedFolder, AWrongExchangeThatCannotBeUndoneSaysWhereEachIs) {
    const std::string moved = place.File("moved"), gone = place.File("gone");
    const Contents theirs = {{"theirs", "another's"}};
    for (const std::string refusal : {"refused", "gone", "new set moved"}) {
        SCOPED_TRACE(refusal);
        const bool isNewSetMoved = refusal == "new set moved";
        std::string swap;
        const std::string message = Testing::InChildProcess([&] {
            return MessageOf([&] {
                Train(folder, [&](std::string_view at) {
                    for (const std::string& name : NamesIn(place.Path()))
                        if (name.ends_with(".swap"))
                            swap = place.File(name);
                    if (at == "set aside") {
                        const std::string& taken = isNewSetMoved ? swap : folder;
                        fs::rename(taken, moved);
                        fs::create_directory(taken);
                        Cvx::WriteTextFile(taken + "/theirs", "another's");
                    } else if (at == "names exchanged" && refusal == "gone") {
                        fs::rename(swap, gone);
                    } else if (at == "names exchanged") {
                        Testing::RefuseCallWith(SYS_renameat2, 4, RENAME_EXCHANGE, EBUSY);
                    }
                });
            });
        });
        swap.clear();
        for (const std::string& name : NamesIn(place.Path()))
            if (name.ends_with(".swap"))
                swap = place.File(name);
        const std::string undone = "could not be undone (" + std::string(std::strerror(EBUSY)) + ")";
        if (refusal == "refused") {
            ASSERT_FALSE(swap.empty());
            EXPECT_THAT(message, testing::HasSubstr(undone +
                                                    ": the new set stays in the set's place, and what it took "
                                                    "the place of is left beside it as \"" +
                                                    swap + "\""));
            EXPECT_EQ(ContentsOf(swap), theirs);
        } else if (refusal == "gone") {
            EXPECT_TRUE(swap.empty());
            EXPECT_THAT(message, testing::HasSubstr("could not be undone (" + std::string(std::strerror(ENOENT)) +
                                                    "): the new set stays in the set's place, and what it took the "
                                                    "place of went under the name of the exchange"));
            EXPECT_THAT(message, testing::HasSubstr("which now holds nothing, which the next run does not name"));
            EXPECT_EQ(ContentsOf(gone), theirs);
        } else {
            ASSERT_FALSE(swap.empty());
            EXPECT_THAT(message, testing::HasSubstr("that exchange " + undone + ", so the set is now \"" + swap +
                                                    "\", under the name of the exchange, which the next run names"));
            EXPECT_THAT(message, testing::Not(testing::HasSubstr("left as it is")));
            EXPECT_EQ(ContentsOf(swap), OldSet);
        }
        EXPECT_EQ(ContentsOf(folder), isNewSetMoved ? theirs : NewSet);
        EXPECT_EQ(ContentsOf(moved), isNewSetMoved ? NewSet : OldSet);
        for (const std::string& name : NamesIn(place.Path()))
            fs::remove_all(place.File(name));
        fs::create_directory(folder);
        for (const auto& [name, text] : OldSet)
            Cvx::WriteTextFile(folder + "/" + name, text);
    }
}

// A new set moved from its name before the set is moved onto it to probe the file system leaves the name free, or to
// an empty folder, which would take the set out of its place: the set is not moved, and the run says why.
TEST_F(ReplacedFolder, ANewSetMovedBeforeTheProbeKeepsTheSetInPlace) {
    const std::string away = place.File("away");
    fs::create_directory(away);
    const std::string message = MessageOf([&] {
        Train(folder, [&](std::string_view at) {
            if (at != "exchange probed")
                return;
            for (const std::string& name : NamesIn(place.Path()))
                if (name.ends_with(".new")) {
                    fs::rename(place.File(name), away + "/" + name);
                    fs::create_directory(place.File(name));
                }
        });
    });
    EXPECT_THAT(message,
                testing::HasSubstr("was moved or replaced while it was trained, so the set was left as it is"));
    EXPECT_EQ(ContentsOf(folder), OldSet);
}

// The set is moved onto a folder with a folder in it to probe the file system, which leaves it in place. Should that
// folder's name be freed meanwhile, the set moves there, under the name of the exchange: a run killed before the set
// goes back leaves it for the next to name and keep, never to remove, and a live run that cannot move it back keeps it
// there and names it.
TEST_F(ReplacedFolder, ASetMovedByTheProbeIsNeverLeftWhereARunRemovesIt) {
    const std::string away = place.File("away");
    for (const bool isKilled : {true, false}) {
        SCOPED_TRACE(isKilled);
        const std::string message = Testing::InChildProcess([&] {
            std::string told = WarnedAndMessageOf([&] {
                Train(folder, [&](std::string_view at) {
                    if (at != "probe made")
                        return;
                    for (const std::string& name : NamesIn(place.Path()))
                        if (name.ends_with(".swap"))
                            fs::rename(place.File(name), away);
                    isKilled ? (void)Testing::StopAtCall(SYS_renameat2)
                             : (void)Testing::RefuseCallWith(SYS_renameat2, 4, RENAME_NOREPLACE, EBUSY);
                });
            });
            return told + "\n" + MessageOf([&] { const CReplacedFolder second(folder); });
        });
        fs::remove_all(away);
        std::string swap;
        for (const std::string& name : NamesIn(place.Path()))
            if (name.ends_with(".swap"))
                swap = place.File(name);
        ASSERT_FALSE(swap.empty());
        EXPECT_EQ(ContentsOf(swap), OldSet);
        if (!isKilled) {
            EXPECT_THAT(message, testing::HasSubstr("could not go back: the system refused it (" +
                                                    std::string(std::strerror(EBUSY)) +
                                                    "), so it is kept beside it as \"" + swap + "\""));
            // Where every later run names it, not renamed to where none would.
            EXPECT_THAT(message, testing::Not(testing::HasSubstr("could not be renamed")));
        }
        EXPECT_THAT(MessageOf([&] { Train(folder, [](std::string_view) {}); }),
                    testing::HasSubstr("\"" + swap + "\" beside it was left by a run stopped"));
        EXPECT_EQ(ContentsOf(swap), OldSet);
        EXPECT_FALSE(fs::exists(folder));
        fs::rename(swap, folder);
        Train(folder, [](std::string_view) {});
        EXPECT_EQ(ContentsOf(folder), NewSet);
        EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"});
        for (const auto& [name, text] : OldSet)
            Cvx::WriteTextFile(folder + "/" + name, text);
    }
}

// An empty set left under the exchange's name, by a probe that moved it and could not move it back or by an exchange
// with what took the new set's place that could not be undone, is named there, and the next run names it and keeps it:
// an empty folder there is no probe's, which holds its marker whenever it has that name.
TEST_F(ReplacedFolder, AnEmptySetLeftUnderTheExchangesNameIsKeptAndNamedByTheNextRun) {
    const std::string away = place.File("away");
    for (const bool isProbe : {true, false}) {
        SCOPED_TRACE(isProbe ? "moved by the probe" : "exchange not undone");
        for (const auto& [name, text] : OldSet)
            fs::remove(folder + "/" + name);
        const std::string message = Testing::InChildProcess([&] {
            return WarnedAndMessageOf([&] {
                Train(folder, [&](std::string_view at) {
                    if (isProbe && at == "probe made")
                        for (const std::string& name : NamesIn(place.Path()))
                            if (name.ends_with(".swap"))
                                fs::rename(place.File(name), away);
                    // Its name taken meanwhile, so that it cannot go back.
                    if (isProbe && at == "set moved by the probe")
                        fs::create_directory(folder);
                    if (!isProbe && at == "set aside")
                        PutFolderInNewSetsPlace(place, away);
                    if (!isProbe && at == "names exchanged")
                        Testing::RefuseCallWith(SYS_renameat2, 4, RENAME_EXCHANGE, EBUSY);
                });
            });
        });
        fs::remove_all(away);
        fs::remove(folder);
        std::string swap;
        for (const std::string& name : NamesIn(place.Path()))
            if (name.ends_with(".swap"))
                swap = place.File(name);
        ASSERT_FALSE(swap.empty()) << message;
        EXPECT_THAT(message,
                    testing::HasSubstr(isProbe ? "the name it left was taken meanwhile" : "could not be undone"));
        EXPECT_THAT(message, testing::HasSubstr("\"" + swap + "\""));
        EXPECT_THAT(MessageOf([&] { const CReplacedFolder second(folder); }),
                    testing::HasSubstr("\"" + swap + "\" beside it was left by a run stopped"));
        EXPECT_TRUE(fs::is_directory(swap));
        for (const std::string& name : NamesIn(place.Path()))
            fs::remove_all(place.File(name));
        fs::create_directory(folder);
    }
}

// The folder that the probe moves the set onto holds no set, and has the exchange's name only while it holds its
// marker: a run started at any step of the probe passes over it, and one killed there leaves a marked folder under
// that name or one under a name of its own, which the next run removes without a word before it trains.
TEST_F(ReplacedFolder, TheProbesFolderNeitherStopsARunNorOutlivesOneKilledAtIt) {
    for (const std::string step :
         {"probe folder made", "probe marked", "probe made", "probe named its own again", "probe unmarked"}) {
        SCOPED_TRACE(step);
        // The second run's message, kept outside the folder that holds the set, as the first is killed.
        const Testing::CTemporaryFolder notes;
        const std::string told = notes.File("second.txt");
        const std::string killed = Testing::InChildProcess([&] {
            Train(folder, [&](std::string_view at) {
                if (at != step)
                    return;
                Cvx::WriteTextFile(told, WarnedAndMessageOf([&] { const CReplacedFolder another(folder); }));
                _exit(9);
            });
            return std::string("not killed");
        });
        EXPECT_EQ(killed, "");
        EXPECT_EQ(Cvx::ReadTextFile(told), "no error");
        // The new set, and the probe's folder: marked under the exchange's name, or under a name of its own.
        const std::vector<std::string> left = NamesIn(place.Path());
        for (const std::string& name : left) {
            if (name.ends_with(".swap")) {
                EXPECT_EQ(NamesIn(place.File(name)), std::vector<std::string>{".draveth-probe"}) << name;
            } else if (name != "patterns") {
                EXPECT_THAT(name, testing::MatchesRegex("\\.patterns\\.draveth-[a-z2-7]{12}\\.(new|probe)"));
            }
        }
        EXPECT_EQ(std::ranges::count_if(left, [](const std::string& name) { return name.ends_with(".swap"); }),
                  step == "probe made" ? 1 : 0);
        EXPECT_EQ(WarnedAndMessageOf([&] { Train(folder, [](std::string_view) {}); }), "no error");
        EXPECT_EQ(ContentsOf(folder), NewSet);
        EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"});
        for (const auto& [name, text] : OldSet)
            Cvx::WriteTextFile(folder + "/" + name, text);
    }
    // Only an empty marker makes the folder the probe's: one with anything in it is named as ever, locked or not.
    const std::string swap = place.File("patterns.draveth-abcdefghijkl.swap");
    fs::create_directories(swap + "/.draveth-probe");
    Cvx::WriteTextFile(swap + "/.draveth-probe/notes.txt", "saved");
    for (const bool isLocked : {true, false}) {
        SCOPED_TRACE(isLocked);
        const std::string message = Testing::InChildProcess([&] {
            const int held = open(swap.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (isLocked)
                flock(held, LOCK_SH);
            return MessageOf([&] { const CReplacedFolder another(folder); });
        });
        EXPECT_THAT(message,
                    testing::HasSubstr(isLocked ? "beside it is locked" : "beside it was left by a run stopped"));
        EXPECT_EQ(Cvx::ReadTextFile(swap + "/.draveth-probe/notes.txt"), "saved");
    }
}

// The probe's folder is given a private name back by name: a folder of the user's put under the exchange's name just
// before goes back there, where every later run names it, and nothing of it is lost.
TEST_F(ReplacedFolder, AFolderPutInThePlaceOfTheProbesFolderIsNotTakenForIt) {
    const std::string away = place.File("away"), work = place.File("work");
    fs::create_directory(work);
    Cvx::WriteTextFile(work + "/thesis.txt", "months of work");
    std::string swap;
    const std::string message = Testing::InChildProcess([&] {
        return WarnedAndMessageOf([&] {
            Train(folder, [&](std::string_view at) {
                if (at != "probe to be named its own" || fs::exists(work + "/thesis.txt") == false)
                    return;
                for (const std::string& name : NamesIn(place.Path()))
                    if (name.ends_with(".swap"))
                        swap = place.File(name);
                fs::rename(swap, away);
                fs::rename(work, swap);
            });
        });
    });
    std::string exchanged;
    for (const std::string& name : NamesIn(place.Path()))
        if (name.ends_with(".swap"))
            exchanged = place.File(name);
    ASSERT_FALSE(exchanged.empty()) << message;
    EXPECT_EQ(Cvx::ReadTextFile(exchanged + "/thesis.txt"), "months of work");
    EXPECT_THAT(message, testing::HasSubstr("was renamed by this run and is now \"" + exchanged + "\""));
    EXPECT_THAT(MessageOf([&] { Train(folder, [](std::string_view) {}); }),
                testing::HasSubstr("\"" + exchanged + "\" beside it was left by a run stopped"));
    EXPECT_EQ(Cvx::ReadTextFile(exchanged + "/thesis.txt"), "months of work");
    EXPECT_TRUE(fs::is_directory(away + "/.draveth-probe"));
}

// A folder of the user's that went with the rename back is kept under the probe's private name wherever it stays
// there: a run killed before it looks, or one that can give it no other name, leaves it for every later run to name.
// One that someone moved on from there is said to be gone.
TEST_F(ReplacedFolder, AFolderThatWentWithTheProbesRenameIsNeverRemoved) {
    const std::string work = place.File("work"), elsewhere = place.File("elsewhere");
    enum class After { Killed, Refused, MovedOn };
    for (const After after : {After::Killed, After::Refused, After::MovedOn}) {
        SCOPED_TRACE(static_cast<int>(after));
        fs::create_directory(work);
        Cvx::WriteTextFile(work + "/thesis.txt", "months of work");
        const std::string message = Testing::InChildProcess([&] {
            return WarnedAndMessageOf([&] {
                Train(folder, [&](std::string_view at) {
                    if (at == "probe to be named its own" && fs::exists(work)) {
                        for (const std::string& name : NamesIn(place.Path())) {
                            if (name.ends_with(".swap")) {
                                fs::rename(place.File(name), place.File("away"));
                                fs::rename(work, place.File(name));
                            }
                        }
                    }
                    if (at != "probe renamed" || fs::exists(place.File("away")) == false)
                        return;
                    if (after == After::Killed)
                        _exit(9);
                    if (after == After::Refused)
                        Testing::RefuseCallWith(SYS_renameat2, 4, RENAME_NOREPLACE, EEXIST);
                    for (const std::string& name : NamesIn(place.Path())) {
                        if (after == After::MovedOn && name.ends_with(".probe") &&
                            fs::exists(place.File(name) + "/thesis.txt"))
                            fs::rename(place.File(name), elsewhere);
                    }
                });
            });
        });
        std::string kept;
        for (const std::string& name : NamesIn(place.Path())) {
            if (name.ends_with(".probe"))
                kept = place.File(name);
            else if (name != "patterns" && name != "elsewhere")
                fs::remove_all(place.File(name));
        }
        if (after == After::MovedOn) {
            EXPECT_EQ(kept, "");
            EXPECT_THAT(message, testing::HasSubstr("by this run, and has gone from there since"));
            EXPECT_EQ(Cvx::ReadTextFile(elsewhere + "/thesis.txt"), "months of work");
            fs::remove_all(elsewhere);
            continue;
        }
        ASSERT_FALSE(kept.empty()) << message;
        if (after == After::Refused) {
            EXPECT_THAT(message,
                        testing::HasSubstr("renamed \"" + kept + "\" by this run, and could not be given back"));
        }
        for (int run = 0; run < 2; run++) {
            EXPECT_THAT(MessageOf([&] { Train(folder, [](std::string_view) {}); }),
                        testing::HasSubstr("\"" + kept + "\" beside it has the name that a run gives"));
        }
        EXPECT_EQ(Cvx::ReadTextFile(kept + "/thesis.txt"), "months of work");
        fs::remove_all(kept);
    }
}

// A live run that ends its probe between another run's listing of the probe's folder and its look into the marker
// leaves nothing there: the other run trains on, whether the ended run still holds its lock or has let go of it.
TEST_F(ReplacedFolder, AProbeThatEndsWhileItsFolderIsLookedAtStopsNoRun) {
    const std::string swap = place.File("patterns.draveth-abcdefghijkl.swap");
    for (const bool isLetGo : {false, true}) {
        SCOPED_TRACE(isLetGo);
        fs::create_directories(swap + "/.draveth-probe");
        const std::string message = Testing::InChildProcess([&] {
            int held = open(swap.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            flock(held, LOCK_SH);
            return MessageOf([&] {
                const CReplacedFolder another(folder, [&](std::string_view at) {
                    if (at != "exchange folder listed" || !fs::exists(swap))
                        return;
                    fs::remove(swap + "/.draveth-probe");
                    fs::remove(swap);
                    if (isLetGo)
                        close(std::exchange(held, -1));
                });
            });
        });
        EXPECT_EQ(message, "no error");
        EXPECT_FALSE(fs::exists(swap));
    }
}

// A folder under the probe's private name that its owner cannot enter is none of a live run's, whose own always
// opens: it is named and kept, not passed over.
TEST_F(ReplacedFolder, AFolderUnderTheProbesNameThatCannotBeOpenedIsNamed) {
    const std::string probe = place.File(".patterns.draveth-abcdefghijkl.probe");
    fs::create_directory(probe);
    Cvx::WriteTextFile(probe + "/thesis.txt", "months of work");
    const std::string message = Testing::InChildProcess([&] {
        // Root enters any folder: the run is made as a user whose folders these are.
        if (geteuid() == 0) {
            for (const auto& entry : fs::recursive_directory_iterator(place.Path()))
                lchown(entry.path().c_str(), 65534, 65534);
            if (chown(place.Path().c_str(), 65534, 65534) != 0 || setresgid(65534, 65534, 65534) != 0 ||
                setresuid(65534, 65534, 65534) != 0)
                return std::string("cannot become another user");
        }
        chmod(probe.c_str(), 0);
        return MessageOf([&] { const CReplacedFolder another(folder); });
    });
    EXPECT_THAT(message, testing::HasSubstr("\"" + probe + "\" beside it has the name that a run gives"));
    chmod(probe.c_str(), S_IRWXU);
    EXPECT_EQ(Cvx::ReadTextFile(probe + "/thesis.txt"), "months of work");
}

// Descriptors that run out while stopped probes' folders are looked into tell nothing of them: none is named as
// holding what no probe's folder holds.
TEST_F(ReplacedFolder, DescriptorsThatRunOutNameNoProbesFolderAsHeld) {
    for (int index = 0; index < 300; index++) {
        std::string drawn(12, 'a');
        drawn[10] = static_cast<char>('a' + index / 26);
        drawn[11] = static_cast<char>('a' + index % 26);
        fs::create_directory(place.File(".patterns.draveth-" + drawn + ".probe"));
    }
    const std::string message = Testing::InChildProcess([&] {
        const rlimit few{200, 200};
        setrlimit(RLIMIT_NOFILE, &few);
        return MessageOf([&] { const CReplacedFolder another(folder); });
    });
    EXPECT_THAT(message, testing::Not(testing::HasSubstr("has the name that a run gives")));
}

// Many stopped probes' exchange folders, each held locked until all are looked at, use up the descriptors: the one
// that then cannot be listed may be a live run's, and is named for that, with nothing of any removed.
TEST_F(ReplacedFolder, DescriptorsThatRunOutNameTheExchangeFolderThatCouldNotBeListed) {
    std::vector<std::string> swaps;
    for (int index = 0; index < 300; index++) {
        std::string drawn(12, 'a');
        drawn[10] = static_cast<char>('a' + index / 26);
        drawn[11] = static_cast<char>('a' + index % 26);
        swaps.push_back(place.File("patterns.draveth-" + drawn + ".swap"));
        fs::create_directories(swaps.back() + "/.draveth-probe");
    }
    const std::string message = Testing::InChildProcess([&] {
        const rlimit few{200, 200};
        setrlimit(RLIMIT_NOFILE, &few);
        return MessageOf([&] { const CReplacedFolder another(folder); });
    });
    EXPECT_THAT(message, testing::HasSubstr("beside it has the name a run gives a set as it puts its new set in place, "
                                            "and could not be listed (" +
                                            std::string(std::strerror(EMFILE)) + ")"));
    EXPECT_EQ(
        std::ranges::count_if(swaps, [](const std::string& swap) { return fs::exists(swap + "/.draveth-probe"); }),
        300);
    EXPECT_EQ(ContentsOf(folder), OldSet);
}

// The fcntl commands of Linux's own, among them the duplicate that is closed in a program run, the only one of them
// that a run uses.
constexpr uint32_t LinuxOwnCommands = 1024;

// A second descriptor of a folder that cannot be had, as none is left, ends the run or the removal on that: not on
// the closed descriptor that it would otherwise go on with, nor by passing over a check of the folders on the way.
// Nothing saved goes, and what stays is named.
TEST_F(ReplacedFolder, ASecondDescriptorThatCannotBeHadIsNamedForWhyAndLosesNothing) {
    const std::string outOfDescriptors = std::strerror(EMFILE);
    // From the step, or from the start, no second descriptor is given; a run `isStopped` there ends before its commit.
    // What it leaves: the set as `left`, or nothing beside it where that is empty, and one folder beside it under a
    // name with `keptEnd`, which it names.
    struct CCase {
        std::string path, step;
        bool isStopped;
        std::string told;
        Contents left;
        std::string keptEnd;
    };
    const Contents oldSet = WithFontsFolder(OldSet);
    const Contents newSet = WithFontsFolder(NewSet);
    const Contents none;
    // A path from the working folder has its folders above looked at too; the others are named from the root, and
    // are shown in what is told as "<here>".
    for (const auto& [path, step, isStopped, told, left, keptEnd] : std::vector<CCase>{
             {"./patterns", "", false, "passes through \".\", which cannot be looked at (" + outOfDescriptors, oldSet,
              ""},
             {"made/anew/patterns", "", false,
              "passes through \"<here>/made\", which cannot be looked at (" + outOfDescriptors, none, ""},
             {"patterns", "found", false, "Cannot read \"<here>/patterns\": " + outOfDescriptors, oldSet, ""},
             {"patterns", "made", false,
              "could not be wholly removed as the run ended (could not be read (" + outOfDescriptors + "))", oldSet,
              ".new"},
             {"patterns", "copied", true,
              "/fonts\" of the new set of \"<here>/patterns\" could not be given back its owner's rights, to be "
              "removed as the run ended (" +
                  outOfDescriptors + ")",
              oldSet, ".new"},
             {"patterns", "compared again", false,
              ".old\", could not be wholly removed: could not be read (" + outOfDescriptors + ")", newSet, ".old"},
         }) {
        SCOPED_TRACE(path + " " + step);
        const Testing::CTemporaryFolder here;
        fs::create_directory(here.File("patterns"));
        for (const auto& [name, text] : OldSet)
            Cvx::WriteTextFile(here.File("patterns/" + name), text);
        fs::create_directory(here.File("patterns/fonts"));
        Cvx::WriteTextFile(here.File("patterns/fonts/Serif.pat"), "serif");
        fs::permissions(here.File("patterns/fonts"), fs::perms(0555));
        const std::string message = Testing::InChildProcess([&] {
            const auto refuse = [] { return Testing::RefuseCallWith(SYS_fcntl, 1, LinuxOwnCommands, EMFILE); };
            if (chdir(here.Path().c_str()) != 0)
                return std::string("cannot refuse the call");
            return TrainRefusing(path.starts_with("./") ? path : here.File(path), step, isStopped, refuse);
        });
        EXPECT_THAT(message, testing::HasSubstr(PlacedIn(told, here.Path())));
        EXPECT_THAT(message, testing::Not(testing::HasSubstr(std::strerror(EBADF))));
        const auto reopen = [&] {
            for (const auto& entry : fs::recursive_directory_iterator(here.Path()))
                if (entry.is_directory())
                    fs::permissions(entry.path(), fs::perms(0755));
        };
        if (left.empty()) {
            EXPECT_EQ(NamesIn(here.Path()), std::vector<std::string>{"patterns"});
            reopen();
            continue;
        }
        EXPECT_EQ(ContentsOf(here.File("patterns")), left);
        EXPECT_EQ(Cvx::ReadTextFile(here.File("patterns/fonts/Serif.pat")), "serif");
        std::vector<std::string> names = NamesIn(here.Path());
        std::erase(names, "patterns");
        ASSERT_EQ(names.size(), keptEnd.empty() ? 0U : 1U);
        if (!keptEnd.empty()) {
            EXPECT_TRUE(names.front().ends_with(keptEnd)) << names.front();
            EXPECT_THAT(message, testing::HasSubstr(names.front()));
        }
        if (keptEnd == ".old") {
            EXPECT_EQ(ContentsOf(here.File(names.front())), oldSet);
            EXPECT_EQ(Cvx::ReadTextFile(here.File(names.front() + "/fonts/Serif.pat")), "serif");
        }
        reopen();
    }
}

// A folder that the run made and then could not open, for want of descriptors or memory, goes again, and a closed
// copy deep in the new set that cannot be reached for that want is named with it. Each case is run as another user
// with `mask` as its umask, and from `step`, or from the start, opening a folder with any of `flags` fails with
// `error`; a run `isStopped` there ends before its commit. What it leaves: the set whole, the new one where the old
// is kept, and beside it nothing, or one folder under a name with `keptEnd`, which it names, holding nothing of the
// run's own.
TEST_F(ReplacedFolder, AFolderMadeThatCannotBeOpenedGoesAndAClosedCopyNotReachedIsNamed) {
    struct CCase {
        std::string path, step;
        int flags, error;
        mode_t mask;
        bool isStopped;
        std::string told;
        std::string keptEnd;
    };
    const Contents oldSet = WithFontsFolder(OldSet);
    const Contents newSet = WithFontsFolder(NewSet);
    const std::string noDescriptors = std::strerror(EMFILE);
    for (const auto& [path, step, flags, error, mask, isStopped, told, keptEnd] : std::vector<CCase>{
             // The folder made above a new set, which its maker may only pass through, cannot be held.
             {"made/patterns", "", O_PATH, ENFILE, 0477, false,
              "passes through \"<here>/made\", which cannot be looked at (" + std::string(std::strerror(ENFILE)), ""},
             // The old set's folder for what is compared as it goes cannot be opened.
             {"patterns", "compared again", O_NOFOLLOW, EMFILE, 022, false,
              ".old\", could not be wholly removed: could not be emptied: no folder of the run's own could be made in "
              "it (" +
                  noDescriptors,
              ".old"},
             // The way to a closed copy inside another folder of the new set cannot be opened.
             {"patterns", "copied", O_NOFOLLOW, EMFILE, 022, true,
              "/fonts/deep\" of the new set of \"<here>/patterns\" could not be given back its owner's rights, to be "
              "removed as the run ended (" +
                  noDescriptors,
              ".new"},
         }) {
        SCOPED_TRACE(path + " " + step);
        const Testing::CTemporaryFolder here;
        fs::create_directory(here.File("patterns"));
        for (const auto& [name, text] : OldSet)
            Cvx::WriteTextFile(here.File("patterns/" + name), text);
        fs::create_directories(here.File("patterns/fonts/deep"));
        Cvx::WriteTextFile(here.File("patterns/fonts/deep/Serif.pat"), "serif");
        const std::string message = Testing::InChildProcess([&] {
            for (const auto& entry : fs::recursive_directory_iterator(here.Path()))
                lchown(entry.path().c_str(), 65534, 65534);
            fs::permissions(here.File("patterns/fonts/deep"), fs::perms(0555));
            if (chown(here.Path().c_str(), 65534, 65534) != 0 || setresgid(65534, 65534, 65534) != 0 ||
                setresuid(65534, 65534, 65534) != 0)
                return std::string("cannot become another user");
            umask(mask);
            const auto refuse = [&] { return Testing::RefuseCallWith(SYS_openat, 2, flags, error); };
            return TrainRefusing(here.File(path), step, isStopped, refuse);
        });
        EXPECT_THAT(message, testing::HasSubstr(PlacedIn(told, here.Path())));
        fs::permissions(here.File("patterns/fonts/deep"), fs::perms(0755));
        EXPECT_EQ(ContentsOf(here.File("patterns")), keptEnd == ".old" ? newSet : oldSet);
        EXPECT_EQ(Cvx::ReadTextFile(here.File("patterns/fonts/deep/Serif.pat")), "serif");
        std::vector<std::string> names = NamesIn(here.Path());
        std::erase(names, "patterns");
        EXPECT_EQ(names.size(), keptEnd.empty() ? 0U : 1U) << message;
        if (names.size() != 1)
            continue;
        EXPECT_TRUE(names.front().ends_with(keptEnd)) << names.front();
        EXPECT_THAT(message, testing::HasSubstr(names.front()));
        const std::string kept = here.File(names.front());
        for (const auto& entry : fs::recursive_directory_iterator(kept))
            if (entry.is_directory())
                fs::permissions(entry.path(), fs::perms(0755));
        // Nothing of the run's own is left in it: only what it was given to remove, as the old set was.
        if (keptEnd == ".old")
            EXPECT_EQ(ContentsOf(kept), oldSet);
        else
            EXPECT_THAT(ContentsOf(kept), testing::Each(testing::Key(testing::Not(testing::EndsWith(".removed")))));
    }
}

// Descriptors that run out at any point of a run as another user, one that has a stopped run's new set to tidy away,
// are named as such, and leave the set whole, the old or the new.
TEST_F(ReplacedFolder, DescriptorsThatRunOutAnywhereAreNamedAndLeaveTheSetWhole) {
    const std::string leftover = place.File(".patterns.draveth-abcdefghijkl.new");
    for (const bool isRelative : {false, true}) {
        for (rlim_t limit = 4; limit <= 16; limit++) {
            SCOPED_TRACE(std::to_string(isRelative) + " " + std::to_string(limit));
            fs::create_directories(leftover + "/fonts");
            Cvx::WriteTextFile(leftover + "/fonts/Serif.pat", "serif");
            const std::string message = Testing::InChildProcess([&] {
                for (const auto& entry : fs::recursive_directory_iterator(place.Path()))
                    lchown(entry.path().c_str(), 65534, 65534);
                if (chown(place.Path().c_str(), 65534, 65534) != 0 || setresgid(65534, 65534, 65534) != 0 ||
                    setresuid(65534, 65534, 65534) != 0 || (isRelative && chdir(place.Path().c_str()) != 0))
                    return std::string("cannot become another user");
                const rlimit few{limit, limit};
                setrlimit(RLIMIT_NOFILE, &few);
                return WarnedAndMessageOf([&] { Train(isRelative ? "patterns" : folder, [](std::string_view) {}); });
            });
            EXPECT_THAT(message, testing::Not(testing::HasSubstr(std::strerror(EBADF))));
            const Contents set = ContentsOf(folder);
            if (message == "no error") {
                EXPECT_EQ(set, NewSet);
            } else {
                EXPECT_THAT(message, testing::HasSubstr(std::strerror(EMFILE)));
                EXPECT_TRUE(set == OldSet || set == NewSet);
            }
            for (const auto& [name, text] : OldSet)
                Cvx::WriteTextFile(folder + "/" + name, text);
        }
    }
}

// A new set that its maker cannot enter, as a umask that takes the owner's rights leaves it, is refused at once on its
// own failure, and leaves no folder for each name drawn.
TEST_F(ReplacedFolder, ANewSetThatCannotBeOpenedIsRemovedAndRefused) {
    const std::string message = Testing::InChildProcess([&] {
        if (geteuid() == 0) {
            for (const auto& entry : fs::recursive_directory_iterator(place.Path()))
                lchown(entry.path().c_str(), 65534, 65534);
            if (chown(place.Path().c_str(), 65534, 65534) != 0 || setresgid(65534, 65534, 65534) != 0 ||
                setresuid(65534, 65534, 65534) != 0)
                return std::string("cannot become another user");
        }
        umask(0477);
        return MessageOf([&] { const CReplacedFolder another(folder); });
    });
    EXPECT_THAT(message, testing::HasSubstr(std::strerror(EACCES)));
    EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"});
}

// A stopped probe's folder, with its empty marker, goes without a word, and one that cannot be removed is named where
// it stays. An empty folder under the exchange's name is never the probe's, which has that name only while it is
// marked: it may be an empty set stopped at the exchange, and is named and kept, as a live run's where it is locked.
TEST_F(ReplacedFolder, AStoppedProbesFolderGoesAndAnEmptyFolderUnderTheExchangesNameIsKept) {
    const std::string swap = place.File("patterns.draveth-abcdefghijkl.swap");
    const std::string stays = "What a stopped run left beside \"" + folder + "\", \"" + swap +
                              "\", could not be wholly removed (" + std::strerror(EBUSY) + ")";
    const std::string stopped = "\"" + swap + "\" beside it was left by a run stopped";
    const std::string live = "\"" + swap + "\" beside it is locked";
    struct CCase {
        bool isMarked, isRefused, isLocked;
        std::string told;
        bool isKept;
    };
    for (const auto& [isMarked, isRefused, isLocked, told, isKept] :
         std::vector<CCase>{{true, false, false, "no error", false},
                            {true, true, false, stays, true},
                            {false, false, false, stopped, true},
                            {false, true, false, stopped, true},
                            {false, false, true, live, true}}) {
        SCOPED_TRACE(std::string(isMarked ? "marked" : "empty") + (isRefused ? ", refused" : "") +
                     (isLocked ? ", locked" : ""));
        fs::create_directories(isMarked ? swap + "/.draveth-probe" : swap);
        const std::string message = Testing::InChildProcess([&] {
            if (isLocked)
                flock(open(swap.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), LOCK_SH);
            if (isRefused)
                Testing::RefuseCallWith(SYS_unlinkat, 2, AT_REMOVEDIR, EBUSY);
            return WarnedAndMessageOf([&] { const CReplacedFolder patterns(folder); });
        });
        EXPECT_THAT(message, testing::HasSubstr(told));
        EXPECT_THAT(message, testing::Not(testing::HasSubstr("was removed")));
        EXPECT_EQ(fs::exists(swap), isKept);
        EXPECT_EQ(ContentsOf(folder), OldSet);
        for (const std::string& name : NamesIn(place.Path()))
            if (name != "patterns")
                fs::remove_all(place.File(name));
    }
}

// Another user who may write in the folder above while the run lives may move the old set away from the name it takes
// at the exchange, and put a folder of their own there: the message names where the old set is, when the folder above
// still holds it, and otherwise says that the name no longer holds it, never pointing at the other user's folder.
TEST_F(ReplacedFolder, AnOldSetMovedFromTheExchangesNameIsNotNamedThere) {
    const std::string away = place.File("away");
    fs::create_directory(away);
    for (const std::string& moved : {away + "/old", place.File("elsewhere")}) {
        SCOPED_TRACE(moved);
        std::string swap;
        const std::string message = MessageOf([&] {
            Train(folder, [&](std::string_view at) {
                for (const std::string& name : NamesIn(place.Path()))
                    if (at == "exchanged" && name.ends_with(".swap"))
                        swap = place.File(name);
                if (at != "exchanged" || swap.empty())
                    return;
                fs::rename(swap, moved);
                fs::create_directory(swap);
                Cvx::WriteTextFile(swap + "/theirs", "another user's");
            });
        });
        EXPECT_THAT(message, testing::Not(testing::HasSubstr("as \"" + swap)));
        EXPECT_THAT(message,
                    testing::HasSubstr(moved.starts_with(away) ? "\"" + swap + "\", where it was, no longer holds it"
                                                               : "left as \"" + moved + "\""));
        EXPECT_EQ(ContentsOf(moved), OldSet);
        EXPECT_EQ(ContentsOf(folder), NewSet);
        fs::remove_all(swap);
        fs::remove_all(moved);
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
    // Under the name that a run stopped at the exchange leaves: a user's file, and another user's folder, which are no
    // run's of this user's.
    const std::string swapFile = place.File("patterns.draveth-cccccccccccc.swap");
    const std::string swapFolder = place.File("patterns.draveth-dddddddddddd.swap");
    Cvx::WriteTextFile(swapFile, "a user's file");
    if (geteuid() == 0) {
        fs::create_directory(swapFolder);
        ASSERT_EQ(chown(swapFolder.c_str(), 4321, 4321), 0);
    }

    Train(folder, [](std::string_view) {});
    EXPECT_TRUE(fs::is_regular_file(swapFile));
    EXPECT_EQ(fs::is_directory(swapFolder), geteuid() == 0);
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
// Also in the moment before the exchange, after the new set took the name that it has there.
TEST_F(ReplacedFolder, WhatTakesTheSetsPlaceDuringTrainingIsLeftAndNamed) {
    const std::string moved = place.File("patterns.old");
    for (const auto& [step, kind] : std::vector<std::pair<std::string, std::string>>{{"one written", "a file"},
                                                                                     {"one written", "a pipe"},
                                                                                     {"one written", "another folder"},
                                                                                     {"set aside", "a file"},
                                                                                     {"set aside", "another folder"}}) {
        SCOPED_TRACE(step + ", " + kind);
        const auto replace = [&](std::string_view at) {
            if (at != step)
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

// Another user's link put on the path after the run has looked at it, where a folder is missing above a set made anew,
// leads it nowhere: each folder is reached from the one above it as that was checked, and never through a link, so
// the run, root's too, makes nothing where the link leads and names it.
TEST_F(ReplacedFolder, ALinkPutOnThePathAfterItWasLookedAtIsNotFollowed) {
    const std::string shared = place.File("shared"), precious = place.File("precious");
    fs::create_directory(shared);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    fs::create_directory(precious);
    Cvx::WriteTextFile(precious + "/kept", "root's file");
    for (const std::string& set : {shared + "/x8/patterns", shared + "/x8/deeper/patterns"}) {
        SCOPED_TRACE(set);
        const auto link = [&](std::string_view at) {
            if (at != "found")
                return;
            fs::create_directory_symlink(precious, shared + "/x8");
            EXPECT_EQ(lchown((shared + "/x8").c_str(), 4322, 4322), 0);
        };
        EXPECT_THAT(MessageOf([&] { Train(set, link); }),
                    testing::HasSubstr("\"" + shared + "/x8\", which became a link after it was followed"));
        EXPECT_EQ(NamesIn(precious), std::vector<std::string>{"kept"});
        EXPECT_EQ(NamesIn(shared), std::vector<std::string>{"x8"});
        fs::remove(shared + "/x8");
    }
}

/// An access list that lets the user `user` write, as setfacl -m u:USER:rwx makes it, with `others` more users that
/// may only read; as a default list, what is made in the folder takes it. With `permissions` 5, the user may only read.
bool LetWrite(const std::string& path, uint32_t user, int others = 0, const char* list = "system.posix_acl_access",
              uint16_t permissions = 7) {
    const auto entry = [](uint16_t tag, uint16_t permissions, uint32_t id) {
        std::string bytes(8, '\0');
        std::memcpy(bytes.data(), &tag, 2), std::memcpy(bytes.data() + 2, &permissions, 2);
        std::memcpy(bytes.data() + 4, &id, 4);
        return bytes;
    };
    const uint32_t none = ~uint32_t{0};
    std::string bytes("\x02\0\0\0", 4);
    bytes += entry(0x01, 7, none) + entry(0x02, permissions, user);
    for (int other = 0; other < others; other++)
        bytes += entry(0x02, 5, 50000 + other);
    bytes += entry(0x04, 5, none) + entry(0x10, 7, none) + entry(0x20, 5, none);
    return setxattr(path.c_str(), list, bytes.data(), bytes.size(), 0) == 0;
}

// A set is replaced only where no other user can change the folders that the run works in: the set, each folder in it,
// and the folder above it, which may let others write only with the sticky bit. What lets them in is named, with the
// folder, before anything is written.
TEST_F(ReplacedFolder, FoldersThatOthersMayChangeAreRefusedBeforeAnythingIsWritten) {
    fs::create_directory(folder + "/fonts");
    const uid_t other = geteuid() == 4321 ? 4322 : 4321;
    const std::string listed = "lets user " + std::to_string(other) + " write in it by its access list";
    // A mode, or an access list with that many other users in it.
    const std::vector<std::tuple<std::string, std::string, mode_t, int, std::string>> cases = {
        {"a set that every user may write in", folder, 0777, 0, "lets every user write in it"},
        {"a folder in the set that every user may write in", folder + "/fonts", 0773, 0, "lets every user write in it"},
        {"a folder above that every user may write in", place.Path(), 0777, 0, "lets every user write in it"},
        {"a folder in the set that a user may write in by its access list", folder + "/fonts", 0, 0, listed},
        {"a set that a user may write in by a long access list", folder, 0, 100, listed},
    };
    for (const auto& [name, changed, mode, others, named] : cases) {
        SCOPED_TRACE(name);
        struct stat before {};
        ASSERT_EQ(stat(changed.c_str(), &before), 0);
        if (mode != 0)
            ASSERT_EQ(chmod(changed.c_str(), mode), 0);
        else if (!LetWrite(changed, other, others))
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

// A leftover under a stopped run's name that holds what the user's runs never put there, another user's file or a
// folder that others may write in, is no stopped run's: it is kept whole and named, and nothing is written.
TEST_F(ReplacedFolder, ALeftoverHoldingWhatNoRunMadeIsKeptAndNamed) {
    const std::string drawn = place.File(".patterns.draveth-aaaaaaaaaaaa.new"),
                      old = place.File(".patterns.999999996.new");
    const bool isRoot = geteuid() == 0;
    std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"a folder in it that every user may write in", drawn, "\"work\" in it lets every user write in it"},
        {"one of the old form", old, "\"work\" in it lets every user write in it"},
    };
    if (isRoot)
        cases.emplace_back("another user's file in it", drawn, "\"work/thesis.txt\" in it belongs to user 4321");
    // A stopped run's own leftover, listed first, is not removed by a run that then refuses.
    const std::string first = place.File(".patterns.draveth-222222222222.new");
    for (const auto& [name, leftover, named] : cases) {
        SCOPED_TRACE(name);
        fs::create_directories(first);
        Cvx::WriteTextFile(first + "/Normal.pat", "half trained");
        fs::create_directories(leftover + "/work");
        Cvx::WriteTextFile(leftover + "/work/thesis.txt", "another's work");
        if (named.find("belongs") != std::string::npos)
            ASSERT_EQ(chown((leftover + "/work/thesis.txt").c_str(), 4321, 4321), 0);
        else
            ASSERT_EQ(chmod((leftover + "/work").c_str(), 0777), 0);
        const std::string message = MessageOf([&] { Train(folder, [](std::string_view) {}); });
        EXPECT_THAT(message,
                    testing::HasSubstr("\"" + leftover +
                                       "\" beside it has the name of what a stopped run leaves, but " + named));
        EXPECT_EQ(Cvx::ReadTextFile(leftover + "/work/thesis.txt"), "another's work");
        EXPECT_EQ(ContentsOf(folder), OldSet);
        EXPECT_EQ(NamesIn(place.Path()).size(), 3u);
        EXPECT_EQ(Cvx::ReadTextFile(first + "/Normal.pat"), "half trained");
        fs::remove_all(leftover);
    }
    // Without them, it is a stopped run's, and goes.
    fs::create_directories(drawn + "/work");
    Cvx::WriteTextFile(drawn + "/work/Normal.pat", "half trained");
    Train(folder, [](std::string_view) {});
    EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"});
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
// it: the old set is kept beside the new one, and named; so is what reaches the old set after its last comparison,
// removed only where it is as it was copied.
TEST_F(ReplacedFolder, AFileSavedIntoTheOldSetAfterItWasComparedIsKept) {
    const std::string added = "\"late.txt\" was added after it was compared";
    const std::vector<std::tuple<std::string, std::string, std::string, std::string>> cases = {
        {"checked", "late.txt", "in the old one " + added, "saved late"},
        {"exchanged", "late.txt", "in the old one " + added, "saved late"},
        {"compared again", "late.txt",
         "could not be wholly removed: \"late.txt\" in it was added after it was compared", "saved late"},
        {"compared again", "Bold.pat",
         "could not be wholly removed: \"Bold.pat\" in it was changed after it was compared", "old bold saved late"},
    };
    for (const auto& [step, file, named, kept] : cases) {
        SCOPED_TRACE(step + " " + file);
        const auto save = [&](std::string_view at) {
            if (at != step)
                return;
            for (const std::string& name : NamesIn(place.Path()))
                if ((at == "checked") == (name == "patterns"))
                    std::ofstream(place.File(name + "/" + file), std::ios::app)
                        << (file == "Bold.pat" ? " " : "") << "saved late";
        };
        const std::string message = MessageOf([&] { Train(folder, save); });
        EXPECT_THAT(message, testing::HasSubstr(named));
        EXPECT_EQ(ContentsOf(folder), NewSet);
        const std::vector<std::string> names = NamesIn(place.Path());
        ASSERT_EQ(names.size(), 2u);
        EXPECT_THAT(names[1], testing::MatchesRegex("patterns\\.draveth-[a-z2-7]{12}\\.old"));
        EXPECT_THAT(message, testing::HasSubstr(names[1]));
        EXPECT_EQ(Cvx::ReadTextFile(place.File(names[1] + "/" + file)), kept);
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

// The new set takes the set folder's access list and mode so that no moment gives more than the end: the group's own
// entry, not the list's mask, is the group's right until the list is in place.
TEST_F(ReplacedFolder, TheSetFoldersAccessListGivesTheGroupNoMoreOnTheWay) {
    const uid_t other = geteuid() == 4321 ? 4322 : 4321;
    // Another user may read, and the mask is rwx where the group's own entry is r-x.
    if (!LetWrite(folder, other, 0, "system.posix_acl_access", 5))
        GTEST_SKIP() << "no access lists here";
    Testing::InChildProcess([&] {
        Train(folder,
              [](std::string_view at) { at == "one written" ? (void)Testing::StopAtCall(SYS_fsetxattr) : void(); });
        return std::string();
    });
    std::vector<mode_t> groupRights;
    for (const std::string& name : NamesIn(place.Path()))
        if (name.ends_with(".new"))
            groupRights.push_back(static_cast<mode_t>(fs::status(place.File(name)).permissions()) & S_IRWXG);
    EXPECT_THAT(groupRights, testing::ElementsAre(testing::Le(S_IRGRP | S_IXGRP)));
    EXPECT_EQ(ContentsOf(folder), OldSet);
    Train(folder, [](std::string_view) {});
    EXPECT_EQ(ContentsOf(folder), NewSet);
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::group_all, fs::perms::group_all);
    EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"});
}

// A change to the set folder's own entry after the new set was given it, just before the exchange or after it, would
// be lost with the old set: the old one is kept with the change, and named.
TEST_F(ReplacedFolder, ASetFolderChangedAfterTheNewSetTookItsEntryIsKept) {
    const auto oldSet = [&] {
        for (const std::string& name : NamesIn(place.Path()))
            if (fs::is_regular_file(place.File(name + "/Normal.pat")) &&
                Cvx::ReadTextFile(place.File(name + "/Normal.pat")) == "old pat")
                return place.File(name);
        return std::string();
    };
    const std::vector<std::tuple<std::string, std::function<bool()>, std::function<void(const std::string&)>,
                                 std::function<bool(const std::string&)>>>
        changes = {
            {"its mode", [&] { return chmod(folder.c_str(), 0755) == 0; },
             [](const std::string& set) { chmod(set.c_str(), 0700); },
             [](const std::string& set) {
                 struct stat status {};
                 return stat(set.c_str(), &status) == 0 && (status.st_mode & 07777) == 0700;
             }},
            {"an access list that lets another user read, removed",
             [&] { return LetWrite(folder, 4321, 0, "system.posix_acl_access", 5); },
             [](const std::string& set) { removexattr(set.c_str(), "system.posix_acl_access"); },
             [](const std::string& set) { return getxattr(set.c_str(), "system.posix_acl_access", nullptr, 0) < 0; }},
        };
    for (const auto& [change, before, make, isMade] : changes) {
        for (const std::string step : {"checked", "set aside", "exchanged", "compared again", "looked at Normal.pat"}) {
            SCOPED_TRACE(change + " after " + step);
            if (!before())
                continue;
            const std::string message =
                MessageOf([&] { Train(folder, [&](std::string_view at) { at == step ? make(oldSet()) : void(); }); });
            EXPECT_THAT(message, testing::HasSubstr("own mode, owner, access list or attributes were changed after "
                                                    "it was compared"));
            EXPECT_EQ(ContentsOf(folder), NewSet);
            const std::vector<std::string> names = NamesIn(place.Path());
            ASSERT_EQ(names.size(), 2u);
            EXPECT_THAT(names[1], testing::MatchesRegex("patterns\\.draveth-[a-z2-7]{12}\\.old"));
            EXPECT_TRUE(isMade(place.File(names[1])));
            fs::remove_all(place.File(names[1]));
            for (const auto& [name, text] : OldSet)
                Cvx::WriteTextFile(folder + "/" + name, text);
        }
    }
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
        Train(folder, [](std::string_view at) {
            if (!at.starts_with("looked at ") && !at.starts_with("moved aside "))
                (void)!write(1, at.data(), at.size());
        });
    } catch (const std::exception& error) {
        message = error.what();
    }
    (void)!write(1, "end", 3);
    dup2(saved, 1);
    close(saved);
    EXPECT_EQ(message, "");
    EXPECT_EQ(Cvx::ReadTextFile(folder + "/report.txt"),
              "foundexchange probedprobe folder madeprobe markedprobe madeprobe to be named its ownprobe renamedprobe "
              "named its own "
              "againprobe "
              "unmarkedmade"
              "copiedone writtenset asideoutputs movedcheckednames exchangedexchangedcompared againold set removedend");
    EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"});
}

// A run killed once its report is in the new set, before the exchange, leaves the report kept with the new set: the
// next run names that set rather than removing it, report and all.
TEST_F(ReplacedFolder, ARunKilledWithItsReportInTheNewSetLeavesTheReportToTheNext) {
    for (const std::string step : {"outputs moved", "checked"}) {
        SCOPED_TRACE(step);
        Testing::InChildProcess([&] {
            const int report = open((folder + "/report.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            dup2(report, 1);
            (void)!write(1, "the report", 10);
            Train(folder, [&](std::string_view at) { at == step ? _exit(9) : void(); });
            return std::string("not killed");
        });
        const std::string next = Testing::InChildProcess(
            [&] { return WarnedAndMessageOf([&] { const CReplacedFolder patterns(folder); }); });
        std::vector<std::string> kept = NamesIn(place.Path());
        std::erase(kept, std::string("patterns"));
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_THAT(next, testing::HasSubstr("\"" + place.File(kept[0]) + "\""));
        EXPECT_EQ(Cvx::ReadTextFile(place.File(kept[0]) + "/report.txt"), "the report");
        EXPECT_EQ(ContentsOf(folder), OldSet);
        fs::remove_all(place.File(kept[0]));
    }
}

// The probe of the exchange is removed only while its name holds it: a folder put under that name meanwhile stays.
TEST_F(ReplacedFolder, OnlyTheProbeItselfIsRemoved) {
    struct stat put {};
    // Both drawn folders are locked by the run; the probe is made as the umask gives, and the new set made private, so
    // a umask that takes the owner's search right tells the probe, under the new set's name now.
    struct CUmask {
        mode_t was = umask(S_IXUSR);
        ~CUmask() { umask(was); }
    };
    std::optional<CUmask> masked(std::in_place);
    Train(folder, [&](std::string_view at) {
        if (at != "exchange probed")
            return;
        for (const std::string& name : NamesIn(place.Path())) {
            const std::string path = place.File(name);
            struct stat found {};
            if (name == "patterns" || stat(path.c_str(), &found) != 0 || (found.st_mode & S_IXUSR) != 0)
                continue;
            fs::rename(path, place.File("probe"));
            fs::create_directory(path);
            stat(path.c_str(), &put);
        }
    });
    masked.reset();
    ASSERT_NE(put.st_ino, 0u);
    const std::vector<std::string> names = NamesIn(place.Path());
    EXPECT_TRUE(std::ranges::any_of(names, [&](const std::string& name) {
        struct stat found {};
        return stat(place.File(name).c_str(), &found) == 0 && found.st_ino == put.st_ino;
    }));
    EXPECT_EQ(ContentsOf(folder), NewSet);
}

// A second run on the set, started while the first probes the exchange, passes over the probe as a live run's rather
// than removing it as a stopped one's, and the first goes on to put its new set in place.
TEST_F(ReplacedFolder, AnotherRunLeavesTheProbeOfTheExchangeAlone) {
    std::string second = "not run";
    Train(folder, [&](std::string_view at) {
        if (at == "exchange probed")
            second = WarnedAndMessageOf([&] { const CReplacedFolder patterns(folder); });
    });
    EXPECT_EQ(second, "no error");
    EXPECT_EQ(ContentsOf(folder), NewSet);
    EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"});
}

// A probe of the exchange that goes one way and not back leaves the new set under the probe's name: the run removes it
// from there as it ends, with the empty probe, and does not tell it as moved by someone else. Only a refusal tells of a
// file system that cannot exchange; a folder gone from under its name is the ordinary failure.
TEST_F(ReplacedFolder, AnExchangeProbedOnlyOneWayLeavesNothingBehind) {
    for (const int error : {EINVAL, ENOENT}) {
        SCOPED_TRACE(error);
        const std::string message = Testing::InChildProcess([&] {
            return WarnedAndMessageOf([&] {
                Train(folder, [&](std::string_view at) {
                    at == "exchange probed" ? (void)Testing::RefuseCallWith(SYS_renameat2, 4, RENAME_EXCHANGE, error)
                                            : void();
                });
            });
        });
        EXPECT_THAT(message, testing::HasSubstr(std::strerror(error)));
        EXPECT_EQ(message.find("cannot exchange two folders in one step") != std::string::npos, error != ENOENT);
        EXPECT_THAT(message, testing::Not(testing::HasSubstr("no longer where the run left it")));
        EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"});
        EXPECT_EQ(ContentsOf(folder), OldSet);
    }
}

// A log that takes both outputs ("> log.txt 2>&1") is one file, moved into the new set once.
TEST_F(ReplacedFolder, TheRunsLogOfBothOutputsInTheSetGoesIntoTheNewOne) {
    const std::string message = Testing::InChildProcess([&] {
        const int log = open((folder + "/log.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        dup2(log, 1);
        dup2(log, 2);
        (void)!write(1, "out ", 4);
        (void)!write(2, "err ", 4);
        const std::string error = MessageOf([&] { Train(folder, [](std::string_view) {}); });
        (void)!write(1, "end", 3);
        return error;
    });
    EXPECT_EQ(message, "no error");
    EXPECT_EQ(Cvx::ReadTextFile(folder + "/log.txt"), "out err end");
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

/// Makes `levels` folders "d", one in the other, in `folder`, and gives the deepest open.
int MakeDeep(const std::string& folder, int levels) {
    int at = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int level = 0; level < levels && at >= 0; level++) {
        mkdirat(at, "d", 0755);
        const int inner = openat(at, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        close(at);
        at = inner;
    }
    return at;
}

// A deep set is walked with a few descriptors, not some for each level, and without a call a level, which would
// overflow the stack.
TEST_F(ReplacedFolder, ADeepSetTakesFewDescriptors) {
    constexpr int Levels = 20000;
    const int deepest = MakeDeep(folder, Levels);
    ASSERT_GE(deepest, 0);
    const int file = openat(deepest, "Deep.pat", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_EQ(write(file, "deep", 4), 4);
    close(file), close(deepest);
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
    const int copied = MakeDeep(folder, Levels);
    std::array<char, 8> text{};
    const int read = openat(copied, "Deep.pat", O_RDONLY | O_CLOEXEC);
    EXPECT_EQ(pread(read, text.data(), text.size(), 0), 4);
    EXPECT_EQ(std::string(text.data()), "deep");
    close(read);
    // Removed from the bottom up, as a path this deep cannot be.
    unlinkat(copied, "Deep.pat", 0);
    for (int at = copied, level = 0; level < Levels; level++) {
        const int above = openat(at, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        close(at);
        unlinkat(above, "d", AT_REMOVEDIR);
        at = above;
        if (level == Levels - 1)
            close(at);
    }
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

// What stops a run before its commit takes with it the folders that it made above a set made anew; a first set whose
// place a folder took while it was trained is kept beside it.
TEST_F(ReplacedFolder, AFirstSetLeavesNothingWhenItFailsAndIsKeptWhenItsPlaceIsTaken) {
    EXPECT_THROW(Train(place.File("more/deeper/patterns"),
                       [](std::string_view at) { at == "one written" ? throw std::runtime_error("full") : void(); }),
                 std::runtime_error);
    EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"});

    const std::string fresh = place.File("fresh");
    const std::string message = MessageOf([&] {
        Train(fresh, [&](std::string_view at) {
            if (at == "one written")
                fs::create_directory(fresh), Cvx::WriteTextFile(fresh + "/mine", "a user's file");
        });
    });
    EXPECT_THAT(message, testing::HasSubstr("it became another folder while it was trained"));
    EXPECT_EQ(ContentsOf(fresh), (Contents{{"mine", "a user's file"}}));
    const std::vector<std::string> names = NamesIn(place.Path());
    ASSERT_EQ(names.size(), 3u);
    EXPECT_THAT(names[1], testing::MatchesRegex("fresh\\.draveth-[a-z2-7]{12}\\.trained"));
    EXPECT_THAT(message, testing::HasSubstr(names[1]));
    EXPECT_EQ(ContentsOf(place.File(names[1])), (Contents{{"Normal.pat", "new pat"}, {"Normal.spt", "new spt"}}));
}

// An old set that cannot be wholly removed, as one that a file was saved into while it was removed, is kept under a
// name that no run removes, not left under that of a stopped run's new set.
TEST_F(ReplacedFolder, AnOldSetThatCannotBeWhollyRemovedIsKept) {
    fs::create_directory(folder + "/fonts");
    Cvx::WriteTextFile(folder + "/fonts/Serif.pat", "serif");
    std::string old;
    int held = -1;
    const std::string message = MessageOf([&] {
        Train(folder, [&](std::string_view at) {
            if (at != "compared again")
                return;
            for (const std::string& name : NamesIn(place.Path()))
                if (name != "patterns")
                    old = place.File(name);
            // Root may remove what is in a folder of any mode, but not an immutable file.
            chmod((old + "/fonts").c_str(), 0500);
            held = open((old + "/fonts/Serif.pat").c_str(), O_RDONLY | O_CLOEXEC);
            int flags = FS_IMMUTABLE_FL;
            if (geteuid() == 0 && ioctl(held, FS_IOC_SETFLAGS, &flags) != 0)
                flags = 0;
        });
    });
    const std::vector<std::string> names = NamesIn(place.Path());
    int flags = 0;
    ioctl(held, FS_IOC_SETFLAGS, &flags);
    close(held);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_THAT(names[1], testing::MatchesRegex("patterns\\.draveth-[a-z2-7]{12}\\.old"));
    EXPECT_THAT(message, testing::HasSubstr("left as \"" + place.File(names[1]) + "\", could not be wholly removed"));
    EXPECT_EQ(
        ContentsOf(folder),
        (Contents{
            {"Normal.pat", "new pat"}, {"Normal.spt", "new spt"}, {"Bold.pat", "old bold"}, {"fonts", "a folder"}}));
    chmod(place.File(names[1] + "/fonts").c_str(), 0700);
    Train(folder, [](std::string_view) {});
    EXPECT_EQ(NamesIn(place.Path()), names);
    EXPECT_EQ(Cvx::ReadTextFile(place.File(names[1] + "/fonts/Serif.pat")), "serif");
}

// The new set is the trainer's alone until the commit, whatever the umask, and is filled even where the umask takes
// the owner's own right to write; it takes no access list from the folder above: the set has the old one's, and a set
// made anew none beyond its mode.
TEST_F(ReplacedFolder, TheNewSetIsPrivateWhateverTheUmaskAndTheFolderAbove) {
    fs::create_directory(folder + "/fonts");
    Cvx::WriteTextFile(folder + "/fonts/Serif.pat", "serif");
    const uid_t other = geteuid() == 4321 ? 4322 : 4321;
    const bool hasDefault = LetWrite(place.Path(), other, 0, "system.posix_acl_default");
    const mode_t mask = umask(0277);
    std::vector<mode_t> modes;
    const auto look = [&](std::string_view at) {
        if (at != "copied")
            return;
        for (const std::string& name : NamesIn(place.Path()))
            if (name.ends_with(".new"))
                modes.push_back(fs::status(place.File(name)).permissions() == fs::perms::owner_all);
    };
    const std::string message = MessageOf([&] { Train(folder, look); });
    const std::string fresh = place.File("fresh");
    umask(0);
    const std::string freshMessage = MessageOf([&] { Train(fresh, [](std::string_view) {}); });
    // The folders made above a set made anew are made as it is, never open to others' entries even for a moment.
    std::vector<fs::perms> above;
    const std::string deeper = place.File("above/deeper");
    const std::string aboveMessage = MessageOf([&] {
        Train(deeper + "/fresh", [&](std::string_view at) {
            if (at == "made")
                above = {fs::status(place.File("above")).permissions(), fs::status(deeper).permissions()};
        });
    });
    umask(mask);
    EXPECT_EQ(aboveMessage, "no error");
    EXPECT_EQ(above, std::vector<fs::perms>(2, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                                   fs::perms::others_read | fs::perms::others_exec));
    EXPECT_EQ(message, "no error");
    EXPECT_EQ(modes, std::vector<mode_t>{1});
    EXPECT_EQ(Cvx::ReadTextFile(folder + "/fonts/Serif.pat"), "serif");
    EXPECT_EQ(freshMessage, "no error");
    if (hasDefault) {
        for (const std::string& made :
             {folder, folder + "/Normal.pat", folder + "/fonts", fresh, fresh + "/Normal.pat"}) {
            SCOPED_TRACE(made);
            EXPECT_LT(getxattr(made.c_str(), "system.posix_acl_access", nullptr, 0), 0);
            EXPECT_LT(getxattr(made.c_str(), "system.posix_acl_default", nullptr, 0), 0);
        }
    }
    // A set made anew with a umask of 0 is not left for every user to write in, which the next run would refuse,
    // nor for a moment on the way: a mode that lets everyone write is never given.
    EXPECT_EQ(MessageOf([&] { Train(fresh, [](std::string_view) {}); }), "no error");
    fs::remove_all(fresh);
    const std::string made = Testing::InChildProcess([&] {
        umask(0);
        Testing::RefuseCallWith(SYS_fchmod, 1, S_IWOTH);
        const std::string message = MessageOf([&] { Train(fresh, [](std::string_view) {}); });
        struct stat status {};
        return message + " " + std::to_string(stat(fresh.c_str(), &status) == 0 ? status.st_mode & 07777 : 07777);
    });
    EXPECT_EQ(made, "no error " + std::to_string(0755));
}

// A set made anew takes the mode that the umask gives, which the run reads and never sets: set for a moment, it would
// be that of every file that another thread makes in the moment.
TEST_F(ReplacedFolder, ASetMadeAnewTakesTheUmaskWithoutSettingIt) {
    const std::string fresh = place.File("fresh");
    const mode_t mask = umask(027);
    const std::string made = Testing::WithCallRefused(SYS_umask, [&] {
        const std::string message = MessageOf([&] { Train(fresh, [](std::string_view) {}); });
        struct stat status {};
        return message + " " + std::to_string(stat(fresh.c_str(), &status) == 0 ? status.st_mode & 07777 : 07777);
    });
    umask(mask);
    EXPECT_EQ(made, "no error " + std::to_string(0750));
}

// A replacement that could not reach the disk is not taken for done: a new set whose files or folder could not be
// synced leaves the set as it is, with the new one beside it; an exchange that could not be synced, which the system
// may undo when it stops, keeps the old set beside the new one, not emptied.
TEST_F(ReplacedFolder, WhatCouldNotReachTheDiskIsKept) {
    for (const auto& [refusedAt, inPlace, keptEnd, kept] :
         std::vector<std::tuple<std::string, Contents, std::string, Contents>>{{"commit", OldSet, ".trained", NewSet},
                                                                               // The folder of a save into the new set.
                                                                               {"save", OldSet, ".trained", NewSet},
                                                                               {"checked", NewSet, ".old", OldSet}}) {
        SCOPED_TRACE(refusedAt);
        const std::string message = Testing::InChildProcess([&] {
            return MessageOf([&] {
                CReplacedFolder patterns(folder, [&](std::string_view step) {
                    if (step == refusedAt)
                        Testing::RefuseCall(SYS_fsync);
                });
                Cvx::WriteTextFile(Unlinked(patterns.NewSet() + "/Normal.pat"), "new pat");
                if (refusedAt == "save")
                    Cvx::SetBeforeReplacing([](const std::string&) { Testing::RefuseCall(SYS_fsync); });
                Cvx::WriteTextFile(Unlinked(patterns.NewSet() + "/Normal.spt"), "new spt");
                if (refusedAt == "commit")
                    Testing::RefuseCall(SYS_fsync);
                patterns.Commit();
            });
        });
        EXPECT_THAT(message, testing::HasSubstr("could not be written to the disk"));
        EXPECT_EQ(ContentsOf(folder), inPlace);
        std::vector<std::string> beside;
        for (const std::string& name : NamesIn(place.Path()))
            if (name.ends_with(keptEnd))
                beside.push_back(name);
        ASSERT_EQ(beside.size(), 1u);
        EXPECT_EQ(ContentsOf(place.File(beside.front())), kept);
        fs::remove_all(place.File(beside.front()));
    }
}

// A replacement that fails at its end, as an exchange refused for want of a right or the run's own report that cannot
// be moved into the new set, leaves the set as it is, with the report, and keeps the new one beside it, named.
TEST_F(ReplacedFolder, AReplacementThatFailsAtTheEndKeepsTheNewSetAndTheReport) {
    for (const auto& [refused, why, isCopyKept] : std::vector<std::tuple<std::string, std::string, bool>>{
             {"exchange", "the exchange with the new set failed (Operation not permitted)", false},
             {"report's move", "the run's own output \"report.txt\" could not be moved into the new set", true},
             // A mode that cannot be given, as a file system gone read-only refuses it.
             {"mode", "\"" + folder + "\" could not be given its mode in the new set (Operation not permitted)", false},
             // A failure of another kind, as memory that runs out, whose message does not name the new set: a
             // warning does.
             {"memory", "std::bad_alloc", false},
             // So does one after the last look at the new set, where the name of the exchange is drawn.
             {"memory at the last look", "std::bad_alloc", false},
             // As a full disk refuses an attribute, after the report went into the new set, or before. These come
             // last, as a file system that refuses attributes of users skips them.
             {"", "the attribute \"user.note\" of \"" + folder + "\" could not be given", false},
             {"/Normal.pat", "the attribute \"user.note\" of \"" + folder + "/Normal.pat\" could not be given",
              true}}) {
        SCOPED_TRACE(refused);
        const bool isAttribute = refused.empty() || refused.starts_with('/');
        if (isAttribute && setxattr((folder + refused).c_str(), "user.note", "kept", 4, 0) != 0)
            GTEST_SKIP() << "the file system refuses attributes of users (" << std::strerror(errno) << ")";
        Cvx::WriteTextFile(folder + "/report.txt", "");
        const std::string message = Testing::InChildProcess([&] {
            const int report = open((folder + "/report.txt").c_str(), O_WRONLY | O_CLOEXEC);
            dup2(report, 1);
            (void)!write(1, "report line\n", 12);
            std::string warned, error;
            Cvx::SetWarningSink([&](std::string_view text) { warned += std::string(text) + "\n"; });
            try {
                error = MessageOf([&] {
                    CReplacedFolder patterns(folder, [&](std::string_view at) {
                        const bool isThrown = (refused == "memory" && at == "outputs moved") ||
                                              (refused == "memory at the last look" && at == "checked");
                        isThrown ? throw std::bad_alloc() : void();
                    });
                    Cvx::WriteTextFile(Unlinked(patterns.NewSet() + "/Normal.pat"), "new pat");
                    Cvx::WriteTextFile(Unlinked(patterns.NewSet() + "/Normal.spt"), "new spt");
                    if (refused == "exchange")
                        Testing::RefuseCallWith(SYS_renameat2, 4, RENAME_EXCHANGE);
                    else if (refused == "mode")
                        Testing::RefuseCall(SYS_fchmod);
                    else if (!refused.starts_with("memory"))
                        Testing::RefuseCall(isAttribute ? SYS_fsetxattr : SYS_renameat);
                    patterns.Commit();
                });
            } catch (const std::bad_alloc& failure) {
                error = failure.what();
            }
            return warned + error;
        });
        EXPECT_THAT(message, testing::HasSubstr(why));
        Contents inPlace = OldSet, kept = NewSet;
        inPlace["report.txt"] = "report line\n";
        // The copy took the report as it was when the run began, and is kept where the report was not moved over it.
        if (isCopyKept)
            kept["report.txt"] = "report line\n";
        EXPECT_EQ(ContentsOf(folder), inPlace);
        const std::vector<std::string> names = NamesIn(place.Path());
        ASSERT_EQ(names.size(), 2u);
        EXPECT_THAT(names[1], testing::MatchesRegex("patterns\\.draveth-[a-z2-7]{12}\\.trained"));
        EXPECT_THAT(message, testing::HasSubstr("kept beside it as \"" + place.File(names[1]) + "\""));
        EXPECT_EQ(ContentsOf(place.File(names[1])), kept);
        fs::remove_all(place.File(names[1]));
        fs::remove(folder + "/report.txt");
        if (isAttribute)
            removexattr((folder + refused).c_str(), "user.note");
    }
}

// Memory that runs out as the report goes back into the set, for the warning that it could not, leaves the report in
// the new set: that is kept beside the set with it, and named, never removed as the run ends.
TEST_F(ReplacedFolder, AFailureAsTheReportGoesBackKeepsTheNewSetWithIt) {
    const std::string message = MessageOfRunReportingInSet(folder, [](std::string_view at) {
        at == "checked" || at == "putting back report.txt" ? throw std::bad_alloc() : void();
    });
    EXPECT_THAT(message, testing::HasSubstr("std::bad_alloc"));
    EXPECT_EQ(ContentsOf(folder), OldSet);
    const std::vector<std::string> names = NamesIn(place.Path());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_THAT(names[1], testing::MatchesRegex("patterns\\.draveth-[a-z2-7]{12}\\.trained"));
    EXPECT_THAT(message,
                testing::HasSubstr("what it did not put back stays in the new set, which is kept beside it as \"" +
                                   place.File(names[1]) + "\""));
    Contents kept = NewSet;
    kept["report.txt"] = "report line\n";
    EXPECT_EQ(ContentsOf(place.File(names[1])), kept);
}

// A set made anew that fails at its end says so as it is: no set was there to be left as it was, nothing was put in
// its place, and the new set is kept beside that place, named.
TEST_F(ReplacedFolder, ASetMadeAnewThatFailsAtTheEndIsKeptBesideItsPlace) {
    const std::string fresh = place.File("fresh");
    // A rename into the place that the system refuses refuses the kept name too: the new set stays under its own,
    // marked so that the next run keeps it.
    const Contents trained = {{"Normal.pat", "new pat"}}, marked = {{"Normal.pat", "new pat"}, {".draveth-kept", ""}};
    for (const auto& [refused, why, keptAs, kept] :
         std::vector<std::tuple<std::string, std::string, std::string, Contents>>{
             {"mode", "could not be given the mode it is made with (Operation not permitted)", "trained", trained},
             {"sync", "could not be written to the disk (Operation not permitted), so nothing was put in its place",
              "trained", trained},
             {"memory", "as the run failed as it put the new set there", "trained", trained},
             {"rename", "the new set could not be renamed into its place (Operation not permitted), so nothing was put",
              "new", marked},
             {"unsupported rename",
              "its file system would not rename the new set into its place (Invalid argument), so nothing was put",
              "new", marked}}) {
        SCOPED_TRACE(refused);
        const std::string message = Testing::InChildProcess([&] {
            return WarnedAndMessageOf([&] {
                CReplacedFolder patterns(fresh, [&](std::string_view at) {
                    refused == "memory" && at == "checked" ? throw std::bad_alloc() : void();
                });
                Cvx::WriteTextFile(Unlinked(patterns.NewSet() + "/Normal.pat"), "new pat");
                if (refused == "mode")
                    Testing::RefuseCall(SYS_fchmod);
                else if (refused == "sync")
                    Testing::RefuseCall(SYS_fsync);
                else if (refused == "rename")
                    Testing::RefuseCallWith(SYS_renameat2, 4, RENAME_NOREPLACE);
                else if (refused == "unsupported rename")
                    Testing::RefuseCallWith(SYS_renameat2, 4, RENAME_NOREPLACE, EINVAL);
                patterns.Commit();
            });
        });
        EXPECT_THAT(message, testing::HasSubstr(why));
        EXPECT_THAT(message, testing::Not(testing::HasSubstr("left as it is")));
        EXPECT_THAT(message, testing::Not(testing::HasSubstr("exchange")));
        EXPECT_FALSE(fs::exists(fresh));
        std::vector<std::string> beside;
        for (const std::string& name : NamesIn(place.Path()))
            if (name != "patterns")
                beside.push_back(name);
        ASSERT_EQ(beside.size(), 1u);
        EXPECT_THAT(beside[0], testing::MatchesRegex("\\.?fresh\\.draveth-[a-z2-7]{12}\\." + keptAs));
        EXPECT_THAT(message, testing::ContainsRegex("[Nn]othing was put"));
        EXPECT_THAT(message, testing::HasSubstr("kept beside that place as \"" + place.File(beside[0]) + "\""));
        EXPECT_EQ(ContentsOf(place.File(beside[0])), kept);
        fs::remove_all(place.File(beside[0]));
    }
}

// An old set that another user moved away after the report went into the new set does not take the report back
// with it, where no message would name it: the report stays in the new set, which is kept and named.
TEST_F(ReplacedFolder, AReportIsNotPutBackIntoAnOldSetMovedAway) {
    const std::string moved = place.File("moved");
    Cvx::WriteTextFile(folder + "/report.txt", "");
    const std::string message = Testing::InChildProcess([&] {
        const int report = open((folder + "/report.txt").c_str(), O_WRONLY | O_CLOEXEC);
        dup2(report, 1);
        std::string warned;
        Cvx::SetWarningSink([&](std::string_view text) { warned += std::string(text) + "\n"; });
        const std::string error = MessageOf(
            [&] { Train(folder, [&](std::string_view at) { at == "checked" ? fs::rename(folder, moved) : void(); }); });
        return warned + error;
    });
    EXPECT_THAT(message, testing::HasSubstr("\"report.txt\" could not be put back into the pattern set \"" + folder +
                                            "\" (the set is no longer in its place)"));
    EXPECT_EQ(ContentsOf(moved), OldSet);
    const std::vector<std::string> names = NamesIn(place.Path());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_THAT(names[1], testing::MatchesRegex("patterns\\.draveth-[a-z2-7]{12}\\.trained"));
    EXPECT_THAT(message, testing::HasSubstr("kept beside it as \"" + place.File(names[1]) + "\""));
    Contents kept = NewSet;
    kept["report.txt"] = "";
    EXPECT_EQ(ContentsOf(place.File(names[1])), kept);
}

// A failure that is none of the set's, after the run's report went into the new set, says the set was left as it is
// only where the report went back into it.
TEST_F(ReplacedFolder, AFailureAfterTheReportWentIntoTheNewSetSaysWhetherItCameBack) {
    const std::string moved = place.File("moved");
    for (const bool isSetMoved : {false, true}) {
        SCOPED_TRACE(isSetMoved);
        Cvx::WriteTextFile(folder + "/report.txt", "");
        const std::string message = Testing::InChildProcess([&] {
            const int report = open((folder + "/report.txt").c_str(), O_WRONLY | O_CLOEXEC);
            dup2(report, 1);
            std::string warned;
            Cvx::SetWarningSink([&](std::string_view text) { warned += std::string(text) + "\n"; });
            try {
                Train(folder, [&](std::string_view at) {
                    if (at != "outputs moved")
                        return;
                    if (isSetMoved)
                        fs::rename(folder, moved);
                    throw std::runtime_error("full");
                });
            } catch (const std::exception& error) {
                warned += error.what();
            }
            return warned;
        });
        const std::string wholly = "The pattern set \"" + folder + "\" was left as it is, as the run failed";
        const std::string butOutput = "The pattern set \"" + folder +
                                      "\" was left as it is but for the run's own output, which could not go back "
                                      "into it, as said above, as the run failed";
        EXPECT_THAT(message, testing::HasSubstr(isSetMoved ? butOutput : wholly));
        EXPECT_THAT(message, testing::Not(testing::HasSubstr(isSetMoved ? wholly : butOutput)));
        EXPECT_THAT(message, testing::EndsWith("full"));
        const std::vector<std::string> names = NamesIn(place.Path());
        const auto kept =
            std::ranges::find_if(names, [](const std::string& name) { return name.ends_with(".trained"); });
        ASSERT_NE(kept, names.end());
        EXPECT_EQ(fs::exists(place.File(*kept) + "/report.txt"), isSetMoved);
        EXPECT_EQ(ContentsOf(isSetMoved ? moved : folder).count("report.txt"), isSetMoved ? 0u : 1u);
        fs::remove_all(place.File(*kept));
        if (isSetMoved)
            fs::rename(moved, folder);
    }
}

// The set's own failures after the run's report went into the new set, as a disk that will not sync the new set or a
// mode that it refuses, say the set was left as it is only where the report went back into it; where a file saved
// under its name since keeps it out, the report stays in the new set, and every text says so.
TEST_F(ReplacedFolder, TheSetsOwnFailureAfterTheReportWentIntoTheNewSetSaysWhetherItCameBack) {
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    for (const auto& [call, refused, why] : std::vector<std::tuple<std::string, long, std::string>>{
             {"sync", SYS_fsync,
              "the new set could not be written to the disk (Operation not permitted), so the set was left "
              "as it is"},
             {"mode", SYS_fchmod,
              "\"" + folder + "\" could not be given its mode in the new set (Operation not permitted)"}}) {
        for (const bool isSavedMeanwhile : {false, true}) {
            SCOPED_TRACE(call + (isSavedMeanwhile ? " saved meanwhile" : ""));
            const std::string message = MessageOfRunReportingInSet(folder, [&](std::string_view at) {
                if (at != "outputs moved")
                    return;
                if (isSavedMeanwhile)
                    Cvx::WriteTextFile(folder + "/report.txt", "saved meanwhile");
                Testing::RefuseCall(refused);
            });
            EXPECT_THAT(message, testing::HasSubstr(why));
            const std::string butOutput =
                "left as it is but for the run's own output, which could not go back into it, as said above; the new "
                "set is kept beside it as";
            EXPECT_EQ(message.find(butOutput) != std::string::npos, isSavedMeanwhile);
            // Said once, and never of the set wholly where the report is not in it.
            EXPECT_THAT(message, testing::Not(testing::ContainsRegex("left as it is.*left as it is")));
            EXPECT_EQ(message.find("left as it is;") != std::string::npos, !isSavedMeanwhile);
            EXPECT_EQ(Cvx::ReadTextFile(folder + "/report.txt"),
                      isSavedMeanwhile ? "saved meanwhile" : "report line\n");
            const std::vector<std::string> names = NamesIn(place.Path());
            ASSERT_EQ(names.size(), 2u);
            EXPECT_THAT(names[1], testing::MatchesRegex("patterns\\.draveth-[a-z2-7]{12}\\.trained"));
            EXPECT_EQ(fs::exists(place.File(names[1]) + "/report.txt"), isSavedMeanwhile);
            if (isSavedMeanwhile) {
                EXPECT_EQ(Cvx::ReadTextFile(place.File(names[1]) + "/report.txt"), "report line\n");
            }
            fs::remove_all(place.File(names[1]));
            fs::remove(folder + "/report.txt");
        }
    }
}

// A report that cannot go back out of a new set that was moved where the run no longer sees it is not said to be kept
// beside the set: the warning says only that it is in the new set, and the error that follows that the set moved.
TEST_F(ReplacedFolder, AReportLeftInANewSetMovedAwayIsNotSaidToBeKeptBesideTheSet) {
    const Testing::CTemporaryFolder other;
    const std::string moved = other.File("moved");
    const std::string message = MessageOfRunReportingInSet(folder, [&](std::string_view at) {
        if (at != "checked")
            return;
        for (const std::string& name : NamesIn(place.Path()))
            if (name != "patterns")
                fs::rename(place.File(name), moved);
        Cvx::WriteTextFile(folder + "/report.txt", "saved meanwhile");
    });
    EXPECT_THAT(message,
                testing::HasSubstr("\"report.txt\" could not be put back into the pattern set \"" + folder + "\" (" +
                                   std::strerror(EEXIST) + "): it is in the new set, wherever that is now."));
    EXPECT_THAT(message, testing::HasSubstr("was moved or replaced while it was trained"));
    EXPECT_THAT(message, testing::Not(testing::HasSubstr("kept beside it")));
    EXPECT_EQ(Cvx::ReadTextFile(moved + "/report.txt"), "report line\n");
    EXPECT_EQ(Cvx::ReadTextFile(folder + "/report.txt"), "saved meanwhile");
}

// A new set moved away after the run's report went into it, with a folder put under its name, has the exchange take
// that folder, which is undone: the report goes back into the set where it can, and the text says where each is.
TEST_F(ReplacedFolder, AnExchangeUndoneAfterTheReportWentIntoTheNewSetSaysWhereTheReportIs) {
    const std::string away = place.File("away");
    for (const bool isSavedMeanwhile : {false, true}) {
        SCOPED_TRACE(isSavedMeanwhile);
        std::string swap;
        const std::string message = MessageOfRunReportingInSet(folder, [&](std::string_view at) {
            if (at != "checked")
                return;
            swap = PutFolderInNewSetsPlace(place, away);
            if (isSavedMeanwhile)
                Cvx::WriteTextFile(folder + "/report.txt", "saved meanwhile");
        });
        const std::string undone = "was undone, so it was left as it is";
        EXPECT_THAT(message, testing::HasSubstr(undone + (isSavedMeanwhile ? " but for the run's own output" : ";")));
        EXPECT_THAT(message, testing::HasSubstr("the new set is kept beside it as \"" + away + "\""));
        EXPECT_THAT(message, testing::Not(testing::HasSubstr("so the set was left as it is.")));
        EXPECT_EQ(message.find("it is in the new set, which is kept beside it") != std::string::npos, isSavedMeanwhile);
        EXPECT_EQ(Cvx::ReadTextFile(folder + "/report.txt"), isSavedMeanwhile ? "saved meanwhile" : "report line\n");
        EXPECT_EQ(fs::exists(away + "/report.txt"), isSavedMeanwhile);
        for (const std::string& name : NamesIn(place.Path()))
            if (name != "patterns")
                fs::remove_all(place.File(name));
        fs::remove(folder + "/report.txt");
    }
}

// The same exchange that cannot be undone leaves the set under the exchange's name, and the run's report in the new
// set, which cannot go back into the set out of its place: the text names all three, and one moved where the run
// cannot see it is said to be so, never that the set was left as it is.
TEST_F(ReplacedFolder, AnExchangeNotUndoneAfterTheReportWentIntoTheNewSetNamesTheNewSet) {
    fs::create_directory(place.File("sub"));
    for (const std::string& away : {place.File("away"), place.File("sub/away")}) {
        SCOPED_TRACE(away);
        const bool isSeen = !away.ends_with("sub/away");
        const std::string message = MessageOfRunReportingInSet(folder, [&](std::string_view at) {
            if (at == "names exchanged")
                Testing::RefuseCallWith(SYS_renameat2, 4, RENAME_EXCHANGE, EBUSY);
            if (at == "checked")
                PutFolderInNewSetsPlace(place, away);
        });
        // The hook ran in the run's own process.
        std::string swap;
        for (const std::string& name : NamesIn(place.Path()))
            if (name.ends_with(".swap"))
                swap = place.File(name);
        ASSERT_FALSE(swap.empty()) << message;
        EXPECT_THAT(message, testing::HasSubstr("could not be undone (" + std::string(std::strerror(EBUSY)) +
                                                "), so the set is now \"" + swap + "\""));
        EXPECT_THAT(message, testing::HasSubstr(isSeen ? "the run's own output went into the new set, which is kept "
                                                         "beside it as \"" +
                                                             away + "\""
                                                       : "the run's own output went into the new set, which is no "
                                                         "longer where this run can see it"));
        EXPECT_THAT(message, testing::Not(testing::HasSubstr("left as it is")));
        EXPECT_EQ(Cvx::ReadTextFile(away + "/report.txt"), "report line\n");
        EXPECT_EQ(ContentsOf(swap), OldSet);
        for (const std::string& name : NamesIn(place.Path()))
            if (name != "sub")
                fs::remove_all(place.File(name));
        fs::remove_all(away);
        fs::create_directory(folder);
        for (const auto& [name, text] : OldSet)
            Cvx::WriteTextFile(folder + "/" + name, text);
    }
}

// The file that keeps a new set from the next run, and the folder that marks the exchange probe's, are the run's own:
// a set that holds an entry of either name, of any kind, which the copy would carry into every new set, or which would
// have a set stopped at the exchange taken for the probe's folder, is named before anything is written.
TEST_F(ReplacedFolder, ASetHoldingTheMarkOfAKeptSetIsLeftAsItIs) {
    for (const std::string mark : {".draveth-kept", ".draveth-probe"}) {
        SCOPED_TRACE(mark);
        fs::create_directory(folder + "/" + mark);
        EXPECT_THAT(MessageOf([&] { Train(folder, [](std::string_view) {}); }),
                    testing::HasSubstr("it holds an entry \"" + mark + "\""));
        fs::remove(folder + "/" + mark);
        Cvx::WriteTextFile(folder + "/" + mark, "mine");
        EXPECT_THAT(MessageOf([&] { Train(folder, [](std::string_view) {}); }),
                    testing::HasSubstr("it holds an entry \"" + mark + "\""));
        EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"});
        Contents held = OldSet;
        held[mark] = "mine";
        EXPECT_EQ(ContentsOf(folder), held);
        fs::remove(folder + "/" + mark);
    }
}

// A copy that cannot be given its mode would go into place with other rights than its original's, and the run be taken
// for done: it ends the run before anything is trained, the set left as it is and the new one removed. A copy that has
// its mode already, as every copy on vfat, whose mount gives the modes, is not given it again: there the set trains
// where every mode is refused, and the new set is warned of as one that keeps the mode it was made with.
TEST_F(ReplacedFolder, ACopyThatCannotBeGivenItsModeEndsTheRunUnlessItHasItAlready) {
    ASSERT_EQ(chmod(folder.c_str(), 0700), 0);
    for (const auto& [mode, refused, told] : std::vector<std::tuple<mode_t, uint32_t, std::string>>{
             {0644, S_IROTH,
              "Cannot replace the pattern set: \"" + folder +
                  "/Bold.pat\" could not be given its mode in the new set (Operation not permitted)"},
             {0600, 07777, "could not be given the mode it is trained in (Operation not permitted)"}}) {
        SCOPED_TRACE(mode);
        for (const auto& [name, text] : OldSet)
            ASSERT_EQ(chmod((folder + "/" + name).c_str(), name == "Bold.pat" ? mode : 0600), 0);
        const std::string message = Testing::InChildProcess([&] {
            std::string warned;
            Cvx::SetWarningSink([&](std::string_view text) { warned += std::string(text) + "\n"; });
            Testing::RefuseCallWith(SYS_fchmod, 1, refused);
            return warned + MessageOf([&] { Train(folder, [](std::string_view) {}); });
        });
        EXPECT_THAT(message, testing::HasSubstr(told));
        EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"});
        EXPECT_EQ(ContentsOf(folder), mode == 0644 ? OldSet : NewSet);
        EXPECT_EQ(message.ends_with("no error"), mode != 0644);
        struct stat status {};
        ASSERT_EQ(stat((folder + "/Bold.pat").c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode);
        for (const auto& [name, text] : OldSet)
            Cvx::WriteTextFile(folder + "/" + name, text);
    }
}

// A new set that cannot take the name of the exchange does not go into place under its own, where the old set would
// take that name, which the next run removes; one that cannot be renamed at all is left where it is, marked as a
// trained set, which the next run keeps and names rather than removes.
TEST_F(ReplacedFolder, ANewSetThatCannotBeRenamedIsNotExchangedUnderItsOwnName) {
    const std::string message = Testing::InChildProcess([&] {
        std::string warned;
        Cvx::SetWarningSink([&](std::string_view text) { warned += std::string(text) + "\n"; });
        const std::string error = MessageOf([&] {
            Train(folder, [](std::string_view at) {
                at == "checked" ? (void)Testing::RefuseCallWith(SYS_renameat2, 4, RENAME_NOREPLACE) : void();
            });
        });
        return warned + error;
    });
    EXPECT_THAT(message, testing::HasSubstr("the new set could not be given its name for the exchange (Operation not "
                                            "permitted), so it was left as it is"));
    EXPECT_EQ(ContentsOf(folder), OldSet);
    const std::vector<std::string> names = NamesIn(place.Path());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_THAT(message, testing::HasSubstr("\"" + place.File(names[0]) + "\" could not be renamed"));
    EXPECT_THAT(message, testing::HasSubstr("which keeps the next run from removing it"));
    EXPECT_THAT(message, testing::HasSubstr("kept beside it as \"" + place.File(names[0]) + "\""));
    Contents kept = NewSet;
    kept[".draveth-kept"] = "";
    EXPECT_EQ(ContentsOf(place.File(names[0])), kept);
    EXPECT_THAT(MessageOf([&] { Train(folder, [](std::string_view) {}); }),
                testing::HasSubstr("\"" + place.File(names[0]) + "\" beside it holds a set that a run kept aside"));
    EXPECT_EQ(NamesIn(place.Path()), names);
    EXPECT_EQ(ContentsOf(place.File(names[0])), kept);
}

// A new set that cannot be renamed because no name can be drawn, at the commit and again when it is kept aside, or
// because memory runs out then, is marked and named as well; a mark that cannot be synced is told of as one that keeps
// the set unless the system stops, and an entry of its name found there as one that the run did not make.
TEST_F(ReplacedFolder, ANewSetKeptUnderItsOwnNameIsMarkedWhenNoNameCanBeDrawnOrTheMarkSynced) {
    for (const auto& [refused, told, failed] : std::vector<std::tuple<std::string, std::string, std::string>>{
             // The name was to be the set's, and both texts say so.
             {"draw",
              "could not be given a name that no run removes, as the system gave no random bytes to draw one "
              "(Operation not permitted), so it is left where it is",
              "Cannot replace the pattern set \"" + folder +
                  "\": no name could be drawn for the exchange, as the system gave no random bytes (Operation not "
                  "permitted), so it was left as it is"},
             {"memory", "could not be given a name that no run removes (std::bad_alloc)",
              "The pattern set \"" + folder + "\" was left as it is, as the run failed"},
             {"sync",
              "keeps the next run from removing it, unless the system stops before that file reaches the "
              "disk",
              "the new set could not be given its name for the exchange (Operation not permitted), so it was left"},
             // An entry of the marker's name that another put into the new set, here a folder, is told as such.
             {"found",
              "with an entry named \".draveth-kept\" in it that this run did not make, which keeps the next run from "
              "removing the set while it stays there, if it is on the disk",
              "the new set could not be given its name for the exchange (Operation not permitted), so it was left"}}) {
        SCOPED_TRACE(refused);
        const std::string message = Testing::InChildProcess([&] {
            std::string warned, error;
            Cvx::SetWarningSink([&](std::string_view text) { warned += std::string(text) + "\n"; });
            try {
                error = MessageOf([&] {
                    Train(folder, [&](std::string_view at) {
                        if (refused == "memory" && (at == "checked" || at == "kept name drawn"))
                            throw std::bad_alloc();
                        if (at != "checked")
                            return;
                        if (refused == "draw") {
                            Testing::RefuseCall(SYS_getrandom);
                        } else if (refused != "memory") {
                            for (const std::string& name : NamesIn(place.Path()))
                                if (refused == "found" && name.ends_with(".new"))
                                    fs::create_directory(place.File(name) + "/.draveth-kept");
                            Testing::RefuseCallWith(SYS_renameat2, 4, RENAME_NOREPLACE);
                            if (refused == "sync")
                                Testing::RefuseCall(SYS_fsync);
                        }
                    });
                });
            } catch (const std::bad_alloc& failure) {
                error = failure.what();
            }
            return warned + error;
        });
        EXPECT_THAT(message, testing::HasSubstr(told));
        EXPECT_THAT(message, testing::HasSubstr(failed));
        EXPECT_EQ(ContentsOf(folder), OldSet);
        const std::vector<std::string> names = NamesIn(place.Path());
        ASSERT_EQ(names.size(), 2u);
        EXPECT_THAT(message, testing::HasSubstr("kept beside it as \"" + place.File(names[0]) + "\""));
        // A mark that may not be on the disk, or that this run did not make, keeps the set only while it stays.
        const bool isMarkedForSure = refused == "draw" || refused == "memory";
        EXPECT_EQ(message.find("\" while the file \".draveth-kept\" stays in it") == std::string::npos,
                  isMarkedForSure);
        Contents kept = NewSet;
        kept[".draveth-kept"] = refused == "found" ? "a folder" : "";
        EXPECT_EQ(ContentsOf(place.File(names[0])), kept);
        EXPECT_THAT(MessageOf([&] { Train(folder, [](std::string_view) {}); }),
                    testing::HasSubstr("\"" + place.File(names[0]) + "\" beside it holds a set that a run kept aside"));
        EXPECT_EQ(ContentsOf(place.File(names[0])), kept);
        fs::remove_all(place.File(names[0]));
    }
}

// A new set that can be neither renamed to be kept nor marked, as on a full disk, stays under the name that the next
// run removes: the error says so too, not that it is kept, and the next run does remove it.
TEST_F(ReplacedFolder, ANewSetThatCanBeNeitherRenamedNorMarkedIsNotSaidToBeKept) {
    const std::string message = Testing::InChildProcess([&] {
        return WarnedAndMessageOf([&] {
            Train(folder, [&](std::string_view at) {
                if (at != "checked")
                    return;
                Testing::RefuseCallWith(SYS_renameat2, 4, RENAME_NOREPLACE);
                Testing::RefuseCallWith(SYS_openat, 2, O_EXCL, ENOSPC);
            });
        });
    });
    EXPECT_EQ(ContentsOf(folder), OldSet);
    const std::vector<std::string> names = NamesIn(place.Path());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_THAT(message, testing::HasSubstr("under the name of what a stopped run leaves, which the next run removes"));
    EXPECT_THAT(message, testing::HasSubstr("the new set is left beside it as \"" + place.File(names[0]) +
                                            "\" only until the next run, which removes it"));
    EXPECT_THAT(message, testing::Not(testing::HasSubstr("kept beside it")));
    Train(folder, [](std::string_view) {});
    EXPECT_EQ(NamesIn(place.Path()), (std::vector<std::string>{"patterns"}));
}

// An old set kept aside after the exchange that cannot be renamed, or for which no name can be drawn, stays under the
// name of the exchange, which the error names and a warning says why; the next run names it and trains nothing.
TEST_F(ReplacedFolder, AnOldSetThatCannotBeRenamedAsideStaysUnderTheNameOfTheExchange) {
    for (const auto& [refused, why] : std::vector<std::pair<std::string, std::string>>{
             {"rename", "could not be renamed \""},
             {"draw", "could not be given a name that no run removes, as the system gave no random bytes"}}) {
        SCOPED_TRACE(refused);
        std::string swap;
        const std::string message = Testing::InChildProcess([&] {
            std::string warned;
            Cvx::SetWarningSink([&](std::string_view text) { warned += std::string(text) + "\n"; });
            const std::string error = MessageOf([&] {
                Train(folder, [&](std::string_view at) {
                    if (at != "exchanged")
                        return;
                    for (const std::string& name : NamesIn(place.Path()))
                        if (name.ends_with(".swap"))
                            Cvx::WriteTextFile(place.File(name) + "/late.txt", "late work");
                    refused == "rename" ? (void)Testing::RefuseCallWith(SYS_renameat2, 4, RENAME_NOREPLACE)
                                        : (void)Testing::RefuseCall(SYS_getrandom);
                });
            });
            return warned + error;
        });
        EXPECT_EQ(ContentsOf(folder), NewSet);
        const std::vector<std::string> names = NamesIn(place.Path());
        ASSERT_EQ(names.size(), 2u);
        ASSERT_THAT(names[1], testing::MatchesRegex("patterns\\.draveth-[a-z2-7]{12}\\.swap"));
        const std::string kept = place.File(names[1]);
        EXPECT_THAT(message, testing::HasSubstr("\"" + kept + "\" " + why));
        EXPECT_THAT(message, testing::HasSubstr("so it is left where it is, under the name it was given for the "
                                                "exchange, which no run removes either"));
        EXPECT_THAT(message, testing::HasSubstr("so the old set is kept beside it as \"" + kept + "\""));
        Contents old = OldSet;
        old["late.txt"] = "late work";
        EXPECT_EQ(ContentsOf(kept), old);
        EXPECT_THAT(MessageOf([&] { Train(folder, [](std::string_view) {}); }),
                    testing::HasSubstr("\"" + kept + "\" beside it was left by a run stopped"));
        EXPECT_EQ(ContentsOf(kept), old);
        fs::remove_all(kept);
        for (const auto& [name, text] : OldSet)
            Cvx::WriteTextFile(folder + "/" + name, text);
    }
}

// A failure of the run's own as the old set is removed, after the exchange, as memory that runs out or a name that
// cannot be drawn, says that the set was replaced and where the old one is: kept under a name that no run removes, or,
// where none can be drawn, under the exchange's.
TEST_F(ReplacedFolder, AFailureAsTheOldSetIsRemovedSaysWhereItIs) {
    for (const auto& [failed, end, why] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"memory", "old", "std::bad_alloc."}, {"draw", "swap", "no random bytes (Operation not permitted)."}}) {
        SCOPED_TRACE(failed);
        const std::string message = Testing::InChildProcess([&] {
            return WarnedAndMessageOf([&] {
                Train(folder, [&](std::string_view at) {
                    if (failed == "memory" && at == "looked at Bold.pat")
                        throw std::bad_alloc();
                    if (failed == "draw" && at == "compared again")
                        Testing::RefuseCall(SYS_getrandom);
                });
            });
        });
        EXPECT_EQ(ContentsOf(folder), NewSet);
        const std::vector<std::string> names = NamesIn(place.Path());
        ASSERT_EQ(names.size(), 2u);
        ASSERT_THAT(names[1], testing::MatchesRegex("patterns\\.draveth-[a-z2-7]{12}\\." + end));
        const std::string kept = place.File(names[1]);
        EXPECT_THAT(message,
                    testing::HasSubstr("The pattern set \"" + folder + "\" was replaced, but the old one, left as \"" +
                                       kept + "\", could not be wholly removed: "));
        EXPECT_THAT(message, testing::HasSubstr(why));
        fs::remove_all(kept);
        Train(folder, [](std::string_view) {});
        EXPECT_EQ(NamesIn(place.Path()), (std::vector<std::string>{"patterns"}));
    }
}

// A first set made in a set-group folder of a group of others' takes the group, but not its right to write, which
// would keep the next run from replacing it.
TEST_F(ReplacedFolder, AFirstSetInASetGroupFolderIsReplacedAgain) {
    if (geteuid() != 0)
        GTEST_SKIP() << "gives a folder to a group of others'";
    const std::string shared = place.File("shared");
    fs::create_directory(shared);
    ASSERT_EQ(chown(shared.c_str(), 0, 8765), 0);
    ASSERT_EQ(chmod(shared.c_str(), 02755), 0);
    const mode_t mask = umask(002);
    const std::string first = MessageOf([&] { Train(shared + "/patterns", [](std::string_view) {}); });
    const std::string second = MessageOf([&] { Train(shared + "/patterns", [](std::string_view) {}); });
    umask(mask);
    EXPECT_EQ(first, "no error");
    EXPECT_EQ(second, "no error");
    struct stat status {};
    ASSERT_EQ(stat((shared + "/patterns").c_str(), &status), 0);
    EXPECT_EQ(status.st_gid, 8765u);
    EXPECT_EQ(status.st_mode & 07777, 02755u);
}

// A link on the set's path is followed only if it is this user's or root's: another user's, put in a folder that
// everyone may write in, would lead the run to a folder of that user's choosing.
TEST_F(ReplacedFolder, AnotherUsersLinkOnThePathIsRefused) {
    if (geteuid() != 0)
        GTEST_SKIP() << "gives a link to another user";
    const std::string chosen = place.File("chosen");
    fs::create_directory(chosen);
    Cvx::WriteTextFile(chosen + "/Normal.pat", "precious");
    fs::create_directory_symlink(chosen, place.File("last"));
    fs::create_directory_symlink(place.Path(), place.File("earlier"));
    for (const auto& [link, named] : std::vector<std::pair<std::string, std::string>>{
             {place.File("last"), place.File("last")}, {place.File("earlier/chosen"), place.File("earlier")}}) {
        SCOPED_TRACE(named);
        ASSERT_EQ(lchown(named.c_str(), 4321, 4321), 0);
        EXPECT_THAT(MessageOf([&] { Train(link, [](std::string_view) {}); }),
                    testing::HasSubstr("\"" + named + "\" on its path is a link of user 4321"));
        EXPECT_EQ(ContentsOf(chosen), (Contents{{"Normal.pat", "precious"}}));
        ASSERT_EQ(lchown(named.c_str(), 0, 0), 0);
    }
    EXPECT_EQ(NamesIn(place.Path()), (std::vector<std::string>{"chosen", "earlier", "last", "patterns"}));
    Train(place.File("last"), [](std::string_view) {});
    EXPECT_EQ(Cvx::ReadTextFile(chosen + "/Normal.pat"), "new pat");
}

// Another user who may rename entries in a folder on the path may swap a link of theirs with the trainer's own, over
// and over: each link is judged by the owner of the very link whose text is followed, so the run is led either where
// its own link leads or nowhere, never where the other's does.
TEST_F(ReplacedFolder, ALinkSwappedForAnotherUsersIsNeverFollowed) {
    if (geteuid() != 0)
        GTEST_SKIP() << "gives a link to another user";
    const std::string shared = place.File("shared"), mine = place.File("mine"), theirs = place.File("theirs");
    for (const std::string& made : {shared, mine, theirs})
        fs::create_directory(made);
    fs::create_directory_symlink(mine, shared + "/link");
    fs::create_directory_symlink(theirs, shared + "/other");
    ASSERT_EQ(lchown((shared + "/other").c_str(), 4321, 4321), 0);
    std::atomic<bool> isDone = false;
    std::thread swapper([&] {
        while (!isDone)
            renameat2(AT_FDCWD, (shared + "/link").c_str(), AT_FDCWD, (shared + "/other").c_str(), RENAME_EXCHANGE);
    });
    int led = 0, refused = 0, misled = 0;
    for (int run = 0; run < 2000; run++) {
        try {
            const std::string path = FollowOwnLinks(shared + "/link", "set");
            (path == mine ? led : misled)++;
        } catch (const Cvx::CCheckException& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("is a link of user 4321"));
            refused++;
        }
    }
    isDone = true;
    swapper.join();
    EXPECT_EQ(misled, 0) << led << " led where the trainer's link leads, " << refused << " refused";
}

// Every folder on the way to the folder above is one that no other user can rename an entry in, or another could swap
// a folder on the path for a link between the run's lookups, and lead it to another set of the user's, or have it make
// and remove folders elsewhere. What lets others in is named before anything is written; the sticky bit keeps them to
// their own entries.
TEST_F(ReplacedFolder, APathThroughAFolderThatOthersMayChangeIsRefused) {
    const std::string shared = place.File("shared");
    fs::create_directories(shared + "/proj/patterns");
    Cvx::WriteTextFile(shared + "/proj/patterns/Normal.pat", "old pat");
    ASSERT_EQ(chmod(shared.c_str(), 0777), 0);
    for (const std::string& set : {shared + "/proj/patterns", shared + "/proj/new/deeper/patterns"}) {
        SCOPED_TRACE(set);
        EXPECT_THAT(
            MessageOf([&] { Train(set, [](std::string_view) {}); }),
            testing::HasSubstr("its path passes through \"" + shared + "\", which lets every user write in it"));
        EXPECT_EQ(NamesIn(shared + "/proj"), std::vector<std::string>{"patterns"});
        EXPECT_EQ(Cvx::ReadTextFile(shared + "/proj/patterns/Normal.pat"), "old pat");
    }
    // From the working folder, its own folders above count too.
    const fs::path working = fs::current_path();
    fs::current_path(shared + "/proj");
    EXPECT_THAT(MessageOf([&] { Train("new/patterns", [](std::string_view) {}); }),
                testing::HasSubstr("passes through \"..\", which lets every user write in it"));
    fs::current_path(working);
    EXPECT_EQ(NamesIn(shared + "/proj"), std::vector<std::string>{"patterns"});
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    Train(shared + "/proj/new/patterns", [](std::string_view) {});
    EXPECT_EQ(Cvx::ReadTextFile(shared + "/proj/new/patterns/Normal.pat"), "new pat");
}

// A copy that fails is named by the set's file that it copied, not by the new set, which goes with the failure; the
// flags that the user may set on a file or folder go with its copy.
TEST_F(ReplacedFolder, ACopyIsNamedByTheSetsFileAndKeepsItsFlags) {
    Cvx::WriteTextFile(folder + "/Large.dat", std::string(8192, 'x'));
    rlimit limit{}, before{};
    getrlimit(RLIMIT_FSIZE, &before);
    limit = before;
    limit.rlim_cur = 4096;
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string message = MessageOf([&] { Train(folder, [](std::string_view) {}); });
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signal);
    EXPECT_EQ(message, "Cannot copy \"" + folder + "/Large.dat\": File too large.");
    EXPECT_EQ(NamesIn(place.Path()), std::vector<std::string>{"patterns"});

    fs::create_directory(folder + "/fonts");
    const auto flagsOf = [](const std::string& path) {
        const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        int flags = 0;
        const bool isRead = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
        close(file);
        return isRead ? flags & (FS_NODUMP_FL | FS_NOATIME_FL) : -1;
    };
    const auto mark = [](const std::string& path, int flags) {
        const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        const bool isSet = ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
        close(file);
        return isSet;
    };
    if (!mark(folder + "/Large.dat", FS_NODUMP_FL) || !mark(folder + "/fonts", FS_NOATIME_FL) ||
        !mark(folder + "/Normal.pat", FS_NODUMP_FL))
        return;
    Train(folder, [](std::string_view) {});
    EXPECT_EQ(flagsOf(folder + "/Large.dat"), FS_NODUMP_FL);
    EXPECT_EQ(flagsOf(folder + "/fonts"), FS_NOATIME_FL);
    EXPECT_EQ(flagsOf(folder + "/Normal.pat"), FS_NODUMP_FL);
}

/// What `run` does as the user `user`, in a process of that user's: its message, or "no error".
std::string MessageAs(uid_t user, const std::function<void()>& run) {
    return Testing::InChildProcess([&] {
        if (setgroups(0, nullptr) != 0 || setgid(user) != 0 || setuid(user) != 0)
            return std::string("cannot become the user");
        try {
            return MessageOf(run);
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
    });
}

/// What `run` gives in a process that does not see the system's links to open folders, as where /proc is not mounted,
/// or "cannot hide /proc".
std::string WithoutProc(const std::function<std::string()>& run) {
    return Testing::InChildProcess([&] {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", "/proc", "tmpfs", 0, nullptr) != 0)
            return std::string("cannot hide /proc");
        return run();
    });
}

/// Moves the set `folder` into a folder "home" of the user `user` beside it, and gives the user both and all the set
/// holds; gives the set's new path.
std::string GiveSet(const std::string& folder, uid_t user) {
    const fs::path home = fs::path(folder).parent_path() / "home", set = home / "patterns";
    chmod(home.parent_path().c_str(), 0755);
    fs::create_directory(home);
    fs::rename(folder, set);
    for (const fs::path& path : {home, set, set / "Normal.pat", set / "Normal.spt", set / "Bold.pat"})
        EXPECT_EQ(lchown(path.c_str(), user, user), 0);
    return set;
}

// Another user's program in the set, set-user-id or set-group-id, would be copied as the trainer's, who cannot give it
// its owner, with the bit: it would run as the trainer. It is named before anything is written; the trainer's own
// program keeps its bits, and another user's plain file is copied as the trainer's.
TEST_F(ReplacedFolder, AnotherUsersSetIdProgramIsRefusedBeforeAnythingIsWritten) {
    if (geteuid() != 0)
        GTEST_SKIP() << "trains as a user with another user's file in the set";
    constexpr uid_t User = 4321, Other = 4322;
    const std::string folder = GiveSet(this->folder, User), home = place.File("home");
    const std::string program = folder + "/Tool";
    Cvx::WriteTextFile(program, "#!/bin/sh\n");
    const auto train = [&] { Train(folder, [](std::string_view) {}); };
    const std::string others = "\"Tool\" in it is set-user-id or set-group-id as user ";
    for (const auto& [owner, group, mode, named] : std::vector<std::tuple<uid_t, gid_t, mode_t, std::string>>{
             {Other, Other, 04755, others + "4322 and the group 4322"},
             {Other, User, 02755, others + "4322 and the group 4321"},
             {Other, Other, 06711, others + "4322 and the group 4322"},
             // The user's own, of a group that the user is not in: the bit is the user's own to clear.
             {User, Other, 02755,
              "\"Tool\" in it is yours but set-group-id as the group 4322, which you are not in"}}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(chown(program.c_str(), owner, group), 0);
        ASSERT_EQ(chmod(program.c_str(), mode), 0);
        EXPECT_THAT(MessageAs(User, train), testing::HasSubstr(named));
        struct stat status {};
        ASSERT_EQ(stat(program.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode);
        EXPECT_EQ(status.st_uid, owner);
        EXPECT_EQ(NamesIn(home), std::vector<std::string>{"patterns"});
        EXPECT_EQ(Cvx::ReadTextFile(folder + "/Normal.pat"), "old pat");
    }
    ASSERT_EQ(chown(program.c_str(), User, User), 0);
    ASSERT_EQ(chmod(program.c_str(), 06755), 0);
    Cvx::WriteTextFile(folder + "/Shared.pat", "another user's");
    ASSERT_EQ(chown((folder + "/Shared.pat").c_str(), Other, Other), 0);
    EXPECT_EQ(MessageAs(User, train), "no error");
    for (const auto& [name, owner, mode] :
         std::vector<std::tuple<std::string, uid_t, mode_t>>{{"/Tool", User, 06755}, {"/Shared.pat", User, 0604}}) {
        SCOPED_TRACE(name);
        struct stat status {};
        ASSERT_EQ(stat((folder + name).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode);
        EXPECT_EQ(status.st_uid, owner);
    }
    EXPECT_EQ(Cvx::ReadTextFile(folder + "/Normal.pat"), "new pat");
}

// Where the check before the copy could be wrong, as for root in a namespace of users, the copy of a set-id file
// whose owner or group it cannot give drops the bits and is refused by name: it never runs as another user.
TEST_F(ReplacedFolder, ACopyThatCannotKeepItsOwnerLosesItsSetIdBits) {
    if (geteuid() != 0)
        GTEST_SKIP() << "copies as a user a file described as another user's";
    constexpr uid_t User = 4321, Other = 4322;
    const std::string folder = GiveSet(this->folder, User), copy = place.File("copy");
    fs::create_directory(copy);
    ASSERT_EQ(chown(copy.c_str(), User, User), 0);
    Cvx::WriteTextFile(folder + "/Tool", "#!/bin/sh\n");
    ASSERT_EQ(chown((folder + "/Tool").c_str(), User, User), 0);
    for (const auto& [owner, group, mode] : std::vector<std::tuple<uid_t, gid_t, mode_t>>{
             {Other, Other, 04755}, {User, Other, 02755}, {Other, User, 06755}}) {
        SCOPED_TRACE(mode);
        fs::remove(copy + "/Tool");
        const std::string message = MessageAs(User, [&] {
            const CDescriptor from(open(folder.c_str(), O_RDONLY | O_DIRECTORY)),
                to(open(copy.c_str(), O_RDONLY | O_DIRECTORY));
            CSetEntry entry;
            entry.name = "Tool", entry.mode = S_IFREG | mode, entry.owner = owner, entry.group = group;
            CopyFile(*from, *to, "Tool", entry, "Tool", {.shown = folder});
        });
        EXPECT_THAT(message, testing::HasSubstr("\"Tool\" in it is "));
        EXPECT_THAT(message, testing::HasSubstr("set-group-id as "));
        struct stat status {};
        ASSERT_EQ(stat((copy + "/Tool").c_str(), &status), 0);
        // Nor does its group, the trainer's in place of the original's, get that group's rights.
        EXPECT_EQ(status.st_mode & 07777, mode & (group == User ? 0777 : 0707));
        EXPECT_EQ(status.st_uid, User);
    }
}

// The run lists the folder that holds the set and writes in it: one of the user's own that the user cannot list or
// write in, or of root's that the user may only write in, is named as such, not as a folder that could not be made.
TEST_F(ReplacedFolder, AFolderAboveThatCannotBeListedOrWrittenInIsNamed) {
    if (geteuid() != 0)
        GTEST_SKIP() << "trains as a user in folders of the user's and of root's";
    constexpr uid_t User = 4321;
    const std::string set = GiveSet(folder, User), home = place.File("home");
    const std::string closed = home + "/x", sticky = place.File("sticky");
    fs::create_directories(closed + "/p");
    fs::create_directories(sticky + "/patterns");
    for (const std::string& made : {closed, closed + "/p", sticky + "/patterns"})
        ASSERT_EQ(chown(made.c_str(), User, User), 0);
    ASSERT_EQ(chmod(sticky.c_str(), 01733), 0);
    for (const auto& [named, above, mode, why] : std::vector<std::tuple<std::string, std::string, mode_t, std::string>>{
             {set, home, 0500, "written in by you (Permission denied)"},
             {set, home, 0311, "listed by you (Permission denied)"},
             {closed + "/p", closed, 0100, "listed by you (Permission denied)"},
             {sticky + "/patterns", sticky, 01733, "listed by you (Permission denied)"}}) {
        SCOPED_TRACE(named + " in a folder of mode " + Cvx::Format("%o", mode));
        const std::vector<std::string> names = NamesIn(above);
        ASSERT_EQ(chmod(above.c_str(), mode), 0);
        EXPECT_THAT(MessageAs(User, [&] { Train(named, [](std::string_view) {}); }),
                    testing::HasSubstr("the folder that holds it, \"" + above + "\", cannot be " + why));
        ASSERT_EQ(chmod(above.c_str(), 0755), 0);
        EXPECT_EQ(NamesIn(above), names);
    }
}

// A run killed once its new set took the set's own mode, 0555, leaves a folder that its owner may not empty: the next
// run gives it back the rights it was made with, the trainer's alone, and removes it.
TEST_F(ReplacedFolder, ANewSetClosedAtItsTopByAKilledRunGoesWithTheNext) {
    if (geteuid() != 0)
        GTEST_SKIP() << "trains as a user, whom a folder closed to its owner keeps out";
    constexpr uid_t User = 4321;
    const std::string set = GiveSet(folder, User), home = place.File("home");
    ASSERT_EQ(chmod(set.c_str(), 0555), 0);
    const auto asUser = [&](const std::function<std::string()>& run) {
        if (setgroups(0, nullptr) != 0 || setgid(User) != 0 || setuid(User) != 0)
            return std::string("cannot become the user");
        return run();
    };
    const std::string killed = Testing::InChildProcess([&] {
        return asUser([&] {
            Train(set, [](std::string_view at) { at == "checked" ? _exit(9) : void(); });
            return std::string("not killed");
        });
    });
    EXPECT_EQ(killed, "");
    std::vector<std::string> left = NamesIn(home);
    std::erase(left, std::string("patterns"));
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(fs::status(home + "/" + left[0]).permissions(), fs::perms(0555));
    const std::string next = Testing::InChildProcess(
        [&] { return asUser([&] { return WarnedAndMessageOf([&] { const CReplacedFolder patterns(set); }); }); });
    EXPECT_EQ(next, "no error");
    EXPECT_EQ(NamesIn(home), std::vector<std::string>{"patterns"});
    EXPECT_EQ(fs::status(set).permissions(), fs::perms(0555));
}

// A folder of the set that its owner may not write in, as 0555, is copied so once it is filled: a run that ends before
// the commit gives it back the rights it was made with, the trainer's alone, through the folder itself, to remove the
// new set whole, where /proc is not mounted too; a run killed first leaves that to the next. A folder that someone else
// closed in the new set is not opened again, and one that cannot be opened is named: what is left is named where it is.
// A new set that someone moved is left whole where it is, named there, and the name it had is not taken for it.
TEST_F(ReplacedFolder, ANewSetWithFoldersClosedToItsOwnerGoesWhenTheRunEnds) {
    if (geteuid() != 0)
        GTEST_SKIP() << "trains as a user, whom a folder closed to its owner keeps out";
    constexpr uid_t User = 4321;
    const std::string set = GiveSet(folder, User), home = place.File("home");
    // Copied in this order: "closed" is filled and closed before "open" is copied.
    for (const std::string inner : {"closed", "open"}) {
        fs::create_directory(set + "/" + inner);
        Cvx::WriteTextFile(set + "/" + inner + "/Bold.pat", "old bold");
        for (const std::string& path : {set + "/" + inner, set + "/" + inner + "/Bold.pat"})
            ASSERT_EQ(chown(path.c_str(), User, User), 0);
    }
    ASSERT_EQ(chmod((set + "/closed").c_str(), 0555), 0);
    const bool hasAttribute = setxattr((set + "/open/Bold.pat").c_str(), "user.note", "kept", 4, 0) == 0;
    const auto newSetIn = [&] {
        const std::vector<std::string> names = NamesIn(home);
        const auto found = std::ranges::find_if(names, [](const std::string& name) { return name.ends_with(".new"); });
        return found == names.end() ? std::string() : home + "/" + *found;
    };
    for (const std::string ending :
         {"the run ends", "the copy fails", "there is no /proc", "the run is killed", "the next run cannot open it",
          "someone else closed a folder", "the folder cannot be opened again", "the new set is moved",
          "the new set is moved out of sight"}) {
        SCOPED_TRACE(ending);
        if (ending == "the copy fails" && !hasAttribute)
            continue;
        const auto asUser = [&](const std::function<std::string()>& run) {
            if (setgroups(0, nullptr) != 0 || setgid(User) != 0 || setuid(User) != 0)
                return std::string("cannot become the user");
            return run();
        };
        const auto train = [&] {
            // The copy of "open/Bold.pat" ends the run, as a full disk refuses its attribute.
            if (ending == "the copy fails")
                Testing::RefuseCall(SYS_fsetxattr);
            return WarnedAndMessageOf([&] {
                const CReplacedFolder patterns(set, [&](std::string_view at) {
                    if (at != "copied")
                        return;
                    const std::string made = newSetIn();
                    if (ending == "the run is killed" || ending == "the next run cannot open it")
                        _exit(9);
                    if (ending == "someone else closed a folder")
                        chmod((made + "/open").c_str(), 0500);
                    if (ending == "the folder cannot be opened again")
                        Testing::RefuseCall(SYS_fchmod);
                    // Moved away, and another folder put under its name.
                    if (ending == "the new set is moved") {
                        rename(made.c_str(), (home + "/moved").c_str());
                        fs::create_directory(made);
                        Cvx::WriteTextFile(made + "/other.txt", "another's");
                    }
                    if (ending == "the new set is moved out of sight") {
                        fs::create_directory(home + "/away");
                        rename(made.c_str(), (home + "/away/moved").c_str());
                    }
                });
            });
        };
        std::string message = ending == "there is no /proc" ? WithoutProc([&] { return asUser(train); })
                                                            : Testing::InChildProcess([&] { return asUser(train); });
        if (ending == "the run is killed" || ending == "the next run cannot open it") {
            EXPECT_EQ(message, "");
            const std::string left = newSetIn();
            ASSERT_NE(left, "");
            // The next run removes what the killed one left, with no word, or names what it cannot.
            message = Testing::InChildProcess([&] {
                return asUser([&] {
                    if (ending == "the next run cannot open it")
                        Testing::RefuseCall(SYS_fchmod);
                    return WarnedAndMessageOf([&] { const CReplacedFolder patterns(set); });
                });
            });
            if (ending == "the next run cannot open it") {
                EXPECT_THAT(message, testing::HasSubstr("The folder \"" + left +
                                                        "/closed\" that a stopped run left beside \"" + set +
                                                        "\" could not be given back its owner's rights, to be removed "
                                                        "(Operation not permitted)."));
                EXPECT_THAT(message, testing::HasSubstr("What a stopped run left beside \"" + set + "\", \"" + left +
                                                        "\", could not be wholly removed (\"closed/Bold.pat\" in it "
                                                        "could not be moved to be removed (Permission denied)): what "
                                                        "is left of it stays there."));
                EXPECT_EQ(fs::status(left + "/closed").permissions(), fs::perms(0555));
                for (const std::string& name : NamesIn(home))
                    if (name.ends_with(".new")) {
                        fs::permissions(home + "/" + name + "/closed", fs::perms(0700));
                        fs::remove_all(home + "/" + name);
                    }
                continue;
            }
        }
        EXPECT_EQ(fs::status(set + "/closed").permissions(), fs::perms(0555));
        const std::vector<std::string> names = NamesIn(home);
        if (ending == "the run ends" || ending == "the copy fails" || ending == "there is no /proc" ||
            ending == "the run is killed") {
            if (ending == "the copy fails")
                EXPECT_THAT(message, testing::HasSubstr("user.note"));
            else
                EXPECT_EQ(message, "no error");
            EXPECT_EQ(names, std::vector<std::string>{"patterns"});
            continue;
        }
        const std::string left = newSetIn();
        if (ending == "the new set is moved") {
            EXPECT_EQ(names.size(), 3u);
            EXPECT_THAT(message, testing::HasSubstr("The new set of \"" + set +
                                                    "\" is no longer where the run left it, so nothing of it was "
                                                    "removed as the run ended: it is now \"" +
                                                    home + "/moved\"."));
            EXPECT_THAT(message, testing::Not(testing::HasSubstr(left)));
            EXPECT_EQ(ContentsOf(left), (Contents{{"other.txt", "another's"}}));
            // Left whole, and as the copy made it.
            EXPECT_EQ(ContentsOf(home + "/moved/closed"), (Contents{{"Bold.pat", "old bold"}}));
            EXPECT_EQ(fs::status(home + "/moved/closed").permissions(), fs::perms(0555));
            fs::permissions(home + "/moved/closed", fs::perms(0700));
            fs::remove_all(home + "/moved");
            fs::remove_all(left);
            continue;
        }
        if (ending == "the new set is moved out of sight") {
            EXPECT_EQ(names, (std::vector<std::string>{"away", "patterns"}));
            EXPECT_THAT(message, testing::HasSubstr("is no longer where the run left it, as someone who may write in "
                                                    "the folder that holds the set may have moved it, so nothing of "
                                                    "it was removed as the run ended, and where it is now is not "
                                                    "known."));
            EXPECT_EQ(fs::status(home + "/away/moved/closed").permissions(), fs::perms(0555));
            fs::permissions(home + "/away/moved/closed", fs::perms(0700));
            fs::remove_all(home + "/away");
            continue;
        }
        ASSERT_EQ(names.size(), 2u);
        EXPECT_THAT(left, testing::MatchesRegex(".*/\\.patterns\\.draveth-[a-z2-7]{12}\\.new"));
        const std::string closed = ending == "someone else closed a folder" ? "open" : "closed";
        if (ending == "the folder cannot be opened again") {
            EXPECT_THAT(message, testing::HasSubstr("The folder \"" + left + "/closed\" of the new set of \"" + set +
                                                    "\" could not be given back its owner's rights, to be removed as "
                                                    "the run ended (Operation not permitted)."));
        }
        EXPECT_THAT(message,
                    testing::HasSubstr("could not be wholly removed as the run ended (\"" + closed +
                                       "/Bold.pat\" in it could not be removed (Permission denied)), so what is "
                                       "left of it stays as \"" +
                                       left + "\""));
        // Left as it was closed, given no rights back.
        EXPECT_EQ(fs::status(left + "/" + closed).permissions(), fs::perms(closed == "open" ? 0500 : 0555));
        fs::permissions(left + "/" + closed, fs::perms(0700));
        fs::remove_all(left);
    }
}

// A change to a folder's access list or other attributes while the set trains would be undone at the exchange, as a
// change to a file's would: the set is left as it is, and the new one kept beside it.
TEST_F(ReplacedFolder, AFolderOfTheSetWhoseAttributesChangeWhileItTrainsIsLeft) {
    const std::string notes = folder + "/notes";
    const std::vector<std::tuple<std::string, std::function<bool()>, std::function<void()>>> cases = {
        {"an access list that lets another user read, removed",
         [&] { return LetWrite(notes, 4321, 0, "system.posix_acl_access", 5); },
         [&] { removexattr(notes.c_str(), "system.posix_acl_access"); }},
        {"an attribute added", [] { return true; }, [&] { setxattr(notes.c_str(), "user.note", "new", 3, 0); }},
    };
    for (const auto& [name, before, change] : cases) {
        SCOPED_TRACE(name);
        fs::create_directory(notes);
        Cvx::WriteTextFile(notes + "/a.txt", "a note");
        if (!before())
            continue;
        const std::string message =
            MessageOf([&] { Train(folder, [&](std::string_view at) { at == "one written" ? change() : void(); }); });
        const std::vector<std::string> names = NamesIn(place.Path());
        if (name == "an attribute added" && getxattr(notes.c_str(), "user.note", nullptr, 0) < 0)
            continue;
        EXPECT_THAT(message, testing::HasSubstr("\"notes\" was changed while it was trained"));
        ASSERT_EQ(names.size(), 2u);
        EXPECT_THAT(names[1], testing::MatchesRegex("patterns\\.draveth-[a-z2-7]{12}\\.trained"));
        EXPECT_EQ(Cvx::ReadTextFile(folder + "/Normal.pat"), "old pat");
        EXPECT_LT(getxattr(notes.c_str(), "system.posix_acl_access", nullptr, 0), 0);
        fs::remove_all(place.File(names[1]));
        fs::remove_all(notes);
    }
}

// A plain user passes through folders of root's that it may not read, as 0711 ones, by an absolute path and a relative
// one, and every folder above is looked at all the same: one that lets everyone write in it is named. Root's group
// holds root alone, so a folder of root's that it may write in lets no one else in.
TEST_F(ReplacedFolder, RootsFoldersThatAUserMayOnlyPassThroughOrRootsGroupWriteInAreLookedAt) {
    if (geteuid() != 0)
        GTEST_SKIP() << "trains as a user below folders of root's";
    constexpr uid_t User = 4321;
    const std::string wide = place.File("wide"), search = wide + "/search", home = search + "/home";
    fs::create_directories(search);
    ASSERT_EQ(chmod(place.Path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(search.c_str(), 0711), 0);
    GiveSet(folder, User);
    fs::rename(place.File("home"), home);
    const auto train = [&](const std::string& set) {
        return [=] {
            if (!set.starts_with('/') && chdir(home.c_str()) != 0)
                throw std::runtime_error("cannot go to the user's folder");
            Train(set, [](std::string_view) {});
        };
    };
    const std::string everyone = "which lets every user write in it";
    for (const auto& [mode, set, named] : std::vector<std::tuple<mode_t, std::string, std::string>>{
             {0733, home + "/patterns", "passes through \"" + wide + "\", " + everyone},
             {0733, "patterns", "passes through \"../..\", " + everyone},
             {0711, home + "/patterns", ""},
             {0711, "fresh", ""},
             {0775, home + "/patterns", ""}}) {
        SCOPED_TRACE(set + " below " + Cvx::Format("%o", mode));
        ASSERT_EQ(chmod(wide.c_str(), mode), 0);
        const std::string message = MessageAs(User, train(set));
        if (named.empty()) {
            EXPECT_EQ(message, "no error");
            EXPECT_EQ(Cvx::ReadTextFile(home + "/" + fs::path(set).filename().native() + "/Normal.pat"), "new pat");
        } else {
            EXPECT_THAT(message, testing::HasSubstr(named));
        }
        fs::remove_all(home + "/fresh");
    }
    EXPECT_EQ(NamesIn(home), std::vector<std::string>{"patterns"});
    // Without the system's links to open folders, the access list of a folder of root's that the user may only pass
    // through is read by its path, which no one but root can lead elsewhere.
    ASSERT_EQ(chmod(wide.c_str(), 0711), 0);
    if (const std::string message = WithoutProc([&] { return MessageAs(User, train(home + "/patterns")); });
        message != "cannot hide /proc") {
        EXPECT_EQ(message, "no error");
    }
}

// The folders that a run made above a set made anew go with a run that fails where they are, by the folders they were
// made in: a link put on their path leads the removal nowhere else.
TEST_F(ReplacedFolder, FoldersMadeAboveANewSetAreRemovedWhereTheyAre) {
    const std::string elsewhere = place.File("elsewhere");
    fs::create_directories(elsewhere + "/deeper");
    const auto relink = [&](std::string_view at) {
        if (at != "one written")
            return;
        fs::rename(place.File("more"), place.File("moved"));
        fs::create_directory_symlink(elsewhere, place.File("more"));
        throw std::runtime_error("full");
    };
    EXPECT_THROW(Train(place.File("more/deeper/patterns"), relink), std::runtime_error);
    EXPECT_TRUE(fs::is_directory(elsewhere + "/deeper"));
    EXPECT_EQ(NamesIn(place.Path()), (std::vector<std::string>{"elsewhere", "more", "patterns"}));
}

// The names beside a set begin with its own, cut within a letter of UTF-8 only where the name is one, so that a name of
// no whole letter still names the set; a name in the set that holds a line break or other control character is shown
// with an escape, as it could otherwise pass for a line of the program's own.
TEST_F(ReplacedFolder, NamesAreShownAsTheyAre) {
    for (const auto& [name, stem] :
         std::vector<std::pair<std::string, std::string>>{{std::string(255, 'p'), std::string(225, 'p')},
                                                          {std::string(255, '\x80'), std::string(225, '\x80')},
                                                          {[] {
                                                               std::string letters;
                                                               for (int letter = 0; letter < 127; letter++)
                                                                   letters += "\xC3\xA9";
                                                               return letters;
                                                           }(),
                                                           [] {
                                                               std::string letters;
                                                               for (int letter = 0; letter < 112; letter++)
                                                                   letters += "\xC3\xA9";
                                                               return letters;
                                                           }()},
                                                          {"patterns", "patterns"}}) {
        EXPECT_EQ(Stem(name), stem) << Cvx::ForTerminal(name);
    }
    const std::string message = MessageOf([&] {
        Train(folder, [&](std::string_view at) {
            if (at == "one written")
                Cvx::WriteTextFile(folder + "/note\ndraveth-patterns: done", "a note");
        });
    });
    EXPECT_THAT(message, testing::HasSubstr("\"note\\x0Adraveth-patterns: done\" was added while it was trained"));
    EXPECT_EQ(message.find('\n'), std::string::npos);

    // The set's own path, and the names beside it made from it, are shown so too, bytes that are no UTF-8 among them.
    const std::string odd = place.File("dir\ndraveth-patterns: fake\x1B[31m\x80"), set = odd + "/patterns";
    const std::string shown = place.File("dir\\x0Adraveth-patterns: fake\\x1B[31m\\x80");
    fs::create_directory(odd);
    fs::rename(folder, set);
    const auto isEscaped = [](const std::string& text) {
        return std::ranges::none_of(text, [](char letter) {
            return letter == '\n' || letter == '\x1B' || static_cast<unsigned char>(letter) >= 0x80;
        });
    };
    const std::string changed = MessageOf([&] {
        Train(set, [&](std::string_view at) {
            if (at == "one written")
                Cvx::WriteTextFile(set + "/late.txt", "a note");
        });
    });
    EXPECT_THAT(changed, testing::HasSubstr("the pattern set \"" + shown + "/patterns\": \"late.txt\" was added"));
    EXPECT_THAT(changed, testing::HasSubstr("kept beside it as \"" + shown + "/patterns.draveth-"));
    EXPECT_TRUE(isEscaped(changed)) << changed;
    for (const std::string& name : NamesIn(odd))
        if (name != "patterns")
            fs::remove_all(odd + "/" + name);
    const std::string leftover = "/.patterns.draveth-222222222222.new";
    fs::create_directory(odd + leftover);
    Cvx::WriteTextFile(odd + leftover + "/work.txt", "a user's");
    ASSERT_EQ(chmod((odd + leftover).c_str(), 0777), 0);
    const std::string kept = MessageOf([&] { Train(set, [](std::string_view) {}); });
    EXPECT_THAT(kept, testing::HasSubstr("\"" + shown + leftover + "\" beside it"));
    EXPECT_TRUE(isEscaped(kept)) << kept;
}

/// The old set while it is removed, under the name it took just before the exchange.
std::string OldSetBeingRemoved(const std::string& place) {
    for (const std::string& name : NamesIn(place))
        if (name.ends_with(".swap"))
            return place + "/" + name;
    return {};
}

// A save into the old set between an entry's last comparison and its removal is kept with the old set, named: whether
// it renames a new file over the entry or writes into it, changes only its attributes, or comes once the entry was
// moved aside; so is a change to the attributes of a folder in it, made after its last comparison or as it is emptied.
TEST_F(ReplacedFolder, WhatChangesInTheOldSetAsItIsRemovedIsKept) {
    const auto byRename = [](const std::string& file) {
        Cvx::WriteTextFile(file + ".saving", "saved by rename");
        fs::rename(file + ".saving", file);
    };
    const auto note = [](const std::string& path) { setxattr(path.c_str(), "user.note", "late", 4, 0); };
    const auto hasNote = [](const std::string& path) { return getxattr(path.c_str(), "user.note", nullptr, 0) == 4; };
    const std::string changed = "could not be wholly removed: \"Bold.pat\" in it was changed after it was compared";
    const std::string folderChanged = "could not be wholly removed: \"fonts\" in it was changed after it was compared";
    const std::vector<std::tuple<std::string, std::string, std::function<void(const std::string&)>, std::string,
                                 std::function<bool(const std::string&)>>>
        cases = {
            {"a save by rename", "looked at Bold.pat", [&](const std::string& set) { byRename(set + "/Bold.pat"); },
             changed,
             [](const std::string& kept) { return Cvx::ReadTextFile(kept + "/Bold.pat") == "saved by rename"; }},
            {"a save in place", "looked at Bold.pat",
             [](const std::string& set) { std::ofstream(set + "/Bold.pat", std::ios::app) << " saved late"; }, changed,
             [](const std::string& kept) { return Cvx::ReadTextFile(kept + "/Bold.pat") == "old bold saved late"; }},
            {"an attribute", "looked at Bold.pat", [&](const std::string& set) { note(set + "/Bold.pat"); }, changed,
             [&](const std::string& kept) { return hasNote(kept + "/Bold.pat"); }},
            {"a save by rename once it was moved", "moved aside Bold.pat",
             [&](const std::string& set) { byRename(set + "/Bold.pat"); },
             "something was saved into it as it was removed",
             [](const std::string& kept) { return Cvx::ReadTextFile(kept + "/Bold.pat") == "saved by rename"; }},
            {"a folder's attribute after its last comparison", "compared again",
             [&](const std::string& set) { note(set + "/fonts"); }, folderChanged,
             [&](const std::string& kept) { return hasNote(kept + "/fonts"); }},
            {"a folder's attribute as it is emptied", "moved aside fonts/Serif.pat",
             [&](const std::string& set) { note(set + "/fonts"); }, folderChanged,
             [&](const std::string& kept) { return hasNote(kept + "/fonts"); }},
        };
    for (const auto& [name, step, change, named, isKept] : cases) {
        SCOPED_TRACE(name);
        fs::create_directory(folder + "/fonts");
        Cvx::WriteTextFile(folder + "/fonts/Serif.pat", "old serif");
        Cvx::WriteTextFile(folder + "/fonts/Sans.pat", "old sans");
        if (setxattr(folder.c_str(), "user.probe", "", 0, 0) != 0)
            GTEST_SKIP() << "the file system has no attributes of users";
        removexattr(folder.c_str(), "user.probe");
        const std::string message = MessageOf([&] {
            Train(folder, [&](std::string_view at) { at == step ? change(OldSetBeingRemoved(place.Path())) : void(); });
        });
        EXPECT_THAT(message, testing::HasSubstr(named));
        EXPECT_EQ(Cvx::ReadTextFile(folder + "/Normal.pat"), "new pat");
        const std::vector<std::string> names = NamesIn(place.Path());
        ASSERT_EQ(names.size(), 2u);
        EXPECT_THAT(names[1], testing::MatchesRegex("patterns\\.draveth-[a-z2-7]{12}\\.old"));
        EXPECT_THAT(message, testing::HasSubstr(names[1]));
        const std::string kept = place.File(names[1]);
        EXPECT_TRUE(isKept(kept));
        // The run's own folder that the entries were moved into to be compared goes, empty.
        for (const std::string& left : NamesIn(kept))
            EXPECT_FALSE(left.ends_with(".removed")) << left;
        fs::remove_all(kept);
        fs::remove_all(folder);
        fs::create_directory(folder);
        for (const auto& [file, text] : OldSet)
            Cvx::WriteTextFile(folder + "/" + file, text);
    }
}

/// What `run` warned of, one warning a line, given as the message of an exception.
void ThrowWarnings(const std::function<void()>& run) {
    std::string warned;
    Cvx::SetWarningSink([&](std::string_view text) { warned += std::string(text) + "\n"; });
    run();
    Cvx::SetWarningSink({});
    throw std::runtime_error("warned: " + warned);
}

// A copy whose group cannot be kept, as the trainer is not in the original's group, is of the trainer's group: it
// gives that group none of the original's group's rights, by its mode or by its access list, and is named.
TEST_F(ReplacedFolder, ACopyThatCannotKeepItsGroupGivesTheTrainersGroupNoRights) {
    if (geteuid() != 0)
        GTEST_SKIP() << "trains as a user a set with a group that the user is not in";
    constexpr uid_t User = 4321, Other = 4322;
    const std::string folder = GiveSet(this->folder, User);
    fs::create_directory(folder + "/private");
    Cvx::WriteTextFile(folder + "/private/Inner.pat", "inner");
    Cvx::WriteTextFile(folder + "/Private.pat", "private");
    Cvx::WriteTextFile(folder + "/Listed.pat", "listed");
    for (const auto& [name, group, mode] :
         std::vector<std::tuple<std::string, gid_t, mode_t>>{{"/private", Other, 0750},
                                                             {"/private/Inner.pat", User, 0640},
                                                             {"/Private.pat", Other, 0640},
                                                             {"/Listed.pat", Other, 0640}}) {
        ASSERT_EQ(chown((folder + name).c_str(), User, group), 0);
        ASSERT_EQ(chmod((folder + name).c_str(), mode), 0);
    }
    const bool isListed = LetWrite(folder + "/Listed.pat", Other, 0, "system.posix_acl_access", 4);
    const std::string message =
        MessageAs(User, [&] { ThrowWarnings([&] { Train(folder, [](std::string_view) {}); }); });
    for (const std::string named : {"private", "Private.pat"})
        EXPECT_THAT(message, testing::HasSubstr("The copy of \"" + named + "\" in the pattern set \"" + folder +
                                                "\" could not be given the group 4322"));
    EXPECT_THAT(message, testing::Not(testing::HasSubstr("Inner.pat")));
    for (const auto& [name, mode] : std::vector<std::pair<std::string, mode_t>>{
             {"/private", 0700}, {"/private/Inner.pat", 0640}, {"/Private.pat", 0600}}) {
        SCOPED_TRACE(name);
        struct stat status {};
        ASSERT_EQ(stat((folder + name).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode);
        EXPECT_EQ(status.st_gid, User);
    }
    EXPECT_EQ(Cvx::ReadTextFile(folder + "/Normal.pat"), "new pat");
    std::string list(64, '\0');
    const ssize_t size =
        getxattr((folder + "/Listed.pat").c_str(), "system.posix_acl_access", list.data(), list.size());
    if (!isListed || size < 0)
        return;
    // The named user keeps what the list gave; the file's own group, now the trainer's, gets nothing.
    for (size_t at = 4; at + 8 <= static_cast<size_t>(size); at += 8) {
        if (list[at] == 0x04) {
            EXPECT_EQ(list[at + 2], 0);
        }
    }
}

// A file that a copy could not take whole is named before anything is written, not found as it is copied: another
// user's that the trainer cannot read, the trainer's own that it cannot read, and one with file capabilities, which a
// copy of a process that may not give them would lose. Root, which may, copies them with the file.
TEST_F(ReplacedFolder, FilesThatACopyCannotTakeWholeAreNamedBeforeAnythingIsWritten) {
    if (geteuid() != 0)
        GTEST_SKIP() << "trains as a user with files that the user cannot copy";
    constexpr uid_t User = 4321, Other = 4322;
    // Capabilities as the system keeps them: a version, then what is permitted and inherited, in two words each.
    std::string capabilities("\x01\x00\x00\x02", 4);
    for (const uint32_t word : {uint32_t{1} << 10, uint32_t{0}, uint32_t{0}, uint32_t{0}})
        capabilities.append(reinterpret_cast<const char*>(&word), 4);
    const std::string folder = GiveSet(this->folder, User), home = place.File("home"), file = folder + "/Extra.pat";
    const auto capable = [&] {
        return setxattr(file.c_str(), "security.capability", capabilities.data(), capabilities.size(), 0) == 0;
    };
    for (const auto& [owner, mode, isCapable, named] : std::vector<std::tuple<uid_t, mode_t, bool, std::string>>{
             {Other, 0600, false, "\"Extra.pat\" in it belongs to user 4322 and cannot be read by you"},
             {User, 0200, false, "\"Extra.pat\" in it is yours but cannot be read by you"},
             {User, 0755, true, "\"Extra.pat\" in it has file capabilities, which a copy of yours cannot be given"},
             {Other, 0755, true, "\"Extra.pat\" in it has file capabilities"}}) {
        SCOPED_TRACE(named);
        Cvx::WriteTextFile(file, "extra");
        ASSERT_EQ(chown(file.c_str(), owner, owner), 0);
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
        if (isCapable && !capable())
            continue;
        std::string steps;
        const std::string message = MessageAs(User, [&] {
            try {
                Train(folder, [&](std::string_view at) { steps += std::string(at) + " "; });
            } catch (const Cvx::CCheckException& error) {
                throw std::runtime_error(std::string(error.what()) + " after the steps: " + steps);
            }
        });
        EXPECT_THAT(message, testing::HasSubstr(named));
        EXPECT_THAT(message, testing::EndsWith("after the steps: found "));
        EXPECT_EQ(NamesIn(home), std::vector<std::string>{"patterns"});
        fs::remove(file);
    }
    const std::string tool = this->folder + "/Tool";
    fs::create_directory(this->folder);
    Cvx::WriteTextFile(tool, "#!/bin/sh\n");
    if (setxattr(tool.c_str(), "security.capability", capabilities.data(), capabilities.size(), 0) != 0)
        return;
    Train(this->folder, [](std::string_view) {});
    std::string copied(64, '\0');
    const ssize_t size = getxattr(tool.c_str(), "security.capability", copied.data(), copied.size());
    EXPECT_EQ(copied.substr(0, std::max<ssize_t>(size, 0)), capabilities);
}

}  // namespace
}  // namespace Draveth::Patterns

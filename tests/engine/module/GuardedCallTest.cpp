/*
 * Checks three services of the engine's module: turning processor faults into C++ exceptions,
 * running lists of set-up and tear-down functions, and finding the program's folder. The fault
 * tests write to a protected page and exhaust the stack for real, and are left out where
 * DRAVETH_SANITIZE is defined. The list tests use small functions that append a letter to one
 * shared string, capitals for set-up and small letters for tear-down, so the order of calls can be
 * read from it. That string has to be emptied between walks, which std::exchange does as it is
 * compared.
 */
#include "engine/module/GuardedCall.h"

#include <errno.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/mman.h>

#include <stdexcept>

#include "engine/module/InitList.h"
#include "engine/module/SehException.h"
#include "engine/module/Startup.h"
#include "platform/corvix/File.h"

namespace Draveth {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Of the access violation's parameters {1, 8}, the 1 gives "written" and the 8 the address
// referenced. A code without a text of its own has its parameters listed in hex, so 255 appears as
// 0x000000FF.
TEST(SehException, TextsAndFilter) {
    EXPECT_EQ(FormatSehMessage({SehCode::AccessViolation, 0x1234, 2, {1, 8}}),
              "Access violation. The instruction at 0x00001234 referenced memory at 0x00000008."
              "The memory could not be written.");
    EXPECT_EQ(FormatSehMessage({SehCode{0xC0001ABC}, 0x10, 1, {255}}),
              "Unknown exception 0xC0001ABC.\nException address: 0x00000010\n\n"
              "Exception has following parameters:\n\t0x000000FF");
    EXPECT_TRUE(SehFilter({SehCode::StackOverflow}));
    for (SehCode code : {SehCode::Breakpoint, SehCode::CppException, SehCode::Misalignment})
        EXPECT_FALSE(SehFilter({code}));
}

#ifndef DRAVETH_SANITIZE

// The page is mapped once without any access rights and kept for later calls, so the write faults
// each time. The volatile access keeps the compiler from dropping a store that nothing reads.
void WriteToProtectedPage() {
    static void* const page = mmap(nullptr, 1, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile char*>(page) = 1;
}

// The addition after the inner call and the volatile array keep the recursion from becoming a
// loop. At 1000 bytes or more a level, 1 << 30 levels would need about a terabyte of stack.
int Recurse(int depth) {
    volatile char frame[1000];
    frame[0] = 0;
    return depth == 0 ? 0 : Recurse(depth - 1) + frame[0];
}

// This is the type that a signal handler may write to.
volatile sig_atomic_t hostSignals = 0;

TEST(GuardedCall, FaultsBecomeExceptionsAndTheHostKeepsItsHandler) {
    const sighandler_t hostHandler = [](int) { hostSignals = hostSignals + 1; };
    const sighandler_t original = signal(SIGSEGV, hostHandler);

    // The inner guard ends with its own fault; the second write shows that the outer guard still
    // works afterwards.
    const auto faultAfterInnerFault = [] {
        EXPECT_THROW(GuardedCall(WriteToProtectedPage), CSehException);
        WriteToProtectedPage();
    };
    EXPECT_THAT([&] { GuardedCall(faultAfterInnerFault); },
                ThrowsMessage<CSehException>(HasSubstr("Access violation")));
    EXPECT_THAT([] { GuardedCall([] { Recurse(1 << 30); }); },
                ThrowsMessage<CSehException>(HasSubstr("Stack overflow")));
    EXPECT_THROW(GuardedCall([] { Cvx::ThrowUserException(); }), Cvx::CUserException);
    // None of the faults above may have reached the host's handler.
    EXPECT_EQ(hostSignals, 0);

    // A raised signal comes from no faulting instruction, so it is passed on to the host's handler
    // and the guarded call returns normally.
    GuardedCall([] { raise(SIGSEGV); });
    EXPECT_EQ(hostSignals, 1);
    // signal returns the handler it replaces, so this line both restores the original and proves
    // that the host's was still in place.
    EXPECT_EQ(signal(SIGSEGV, original), hostHandler);
}

#endif

std::string calls;

// The letter is added before the assertion, so a step that fails still shows in the string.
template <char name, bool fails = false>
void Step() {
    calls += name;
    CVX_ASSERT(!fails);
}

template <char name>
void RunsOutOfMemory() {
    calls += name;
    throw std::bad_alloc();
}

template <char name>
void ThrowsForeign() {
    calls += name;
    throw std::runtime_error("not the engine's");
}

TEST(InitList, TearsDownWhatWasSetUpWhateverFails) {
    const CInitTermEntry entries[] = {
        {Step<'A'>, Step<'a'>}, {nullptr, Step<'b', true>}, {Step<'C'>, nullptr}, {Step<'D', true>, Step<'d'>}};

    // A runs, the empty init is passed over, C runs and D fails. D's own term is not called, and
    // b's failure does not keep a from running. RunInitList has done this tear-down itself before
    // it throws, so RunTermList then finds nothing left and returns true.
    CInitList failing(entries);
    EXPECT_THROW(failing.RunInitList(), Cvx::CAssertionFailure);
    EXPECT_TRUE(failing.RunTermList());
    EXPECT_EQ(std::exchange(calls, {}), "ACDba");

    // Without D the set-up succeeds. The term walk returns false because b fails, yet it still
    // reaches a.
    CInitList sound{std::span(entries).first(3)};
    sound.RunInitList();
    EXPECT_FALSE(sound.RunTermList());
    EXPECT_EQ(std::exchange(calls, {}), "ACba");

    // Running out of memory is handled as the engine's errors are.
    const CInitTermEntry starved[] = {{Step<'A'>, Step<'a'>}, {Step<'B'>, Step<'b'>}, {RunsOutOfMemory<'C'>, nullptr}};
    CInitList outOfMemory(starved);
    EXPECT_THROW(outOfMemory.RunInitList(), std::bad_alloc);
    EXPECT_EQ(std::exchange(calls, {}), "ABCba");

    // So is an exception that is not the engine's, from an init.
    const CInitTermEntry foreignInit[] = {
        {Step<'A'>, Step<'a'>}, {Step<'B'>, Step<'b'>}, {ThrowsForeign<'C'>, nullptr}};
    CInitList failingForeign(foreignInit);
    EXPECT_THROW(failingForeign.RunInitList(), std::runtime_error);
    EXPECT_EQ(std::exchange(calls, {}), "ABCba");
    EXPECT_TRUE(failingForeign.RunTermList());
    EXPECT_EQ(calls, "");

    // From a term it goes on at once, and leaves the entries before it for a later walk.
    const CInitTermEntry foreignTerm[] = {{Step<'A'>, Step<'a'>}, {Step<'B'>, ThrowsForeign<'b'>}};
    // The first term walk stops at b with a still pending; the second runs a and does not repeat
    // b.
    CInitList unhandled(foreignTerm);
    unhandled.RunInitList();
    EXPECT_THROW(unhandled.RunTermList(), std::runtime_error);
    EXPECT_TRUE(unhandled.RunTermList());
    EXPECT_EQ(std::exchange(calls, {}), "ABba");
}

// glibc gives the program's name without its directory, so a file of that name must exist in the
// folder.
TEST(Module, FolderHoldsTheRunningProgram) {
    const std::string folder = GetModuleFolder();
    EXPECT_TRUE(folder.starts_with('/')) << folder;
    EXPECT_TRUE(Cvx::FileSystem::Exists(Cvx::FileSystem::Merge(folder, program_invocation_short_name))) << folder;
}

}  // namespace
}  // namespace Draveth

/*
 * Checks the linked list of compiled native modules: what registering and unregistering do to it,
 * and which unit tables are refused. ListedIds walks the list from CompiledModules through each
 * module's next pointer, so the tests compare plain lists of ids. The list outlives a single test
 * while the modules are locals, so the first test unregisters each module before it ends and the
 * second checks that no refused module stayed behind.
 */
#include "platform/qel/CompiledNativeCode.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/corvix/Errors.h"

namespace Qel {
namespace {

using Cvx::CAssertionFailure;

std::vector<uint32_t> ListedIds() {
    std::vector<uint32_t> ids;
    for (const CQelCompiledNativeCode* module = CompiledModules(); module != nullptr; module = module->next)
        ids.push_back(module->moduleId);
    return ids;
}

TEST(CompiledNativeCode, ModulesAreListedNewestFirstAndUnlinkFromAnyPlace) {
    const INativeFunction* const functions[3] = {};
    // The last entry is the number of function slots and starts no unit: slots 0 and 1 form the
    // first unit, slot 2 the second.
    const uint32_t unitStarts[] = {0, 2, 3};
    CQelCompiledNativeCode first{1, functions, unitStarts}, second{2, functions, unitStarts},
        third{3, functions, unitStarts};
    for (CQelCompiledNativeCode* module : {&first, &second, &third})
        RegisterCompiledNativeCode(*module);
    EXPECT_EQ(ListedIds(), (std::vector<uint32_t>{3, 2, 1}));
    EXPECT_EQ(first.UnitFrom(0).size(), 2u);
    EXPECT_EQ(first.UnitFrom(2).size(), 1u);

    UnregisterCompiledNativeCode(second);
    EXPECT_EQ(ListedIds(), (std::vector<uint32_t>{3, 1}));
    UnregisterCompiledNativeCode(third);
    EXPECT_EQ(ListedIds(), (std::vector<uint32_t>{1}));
    EXPECT_THROW(UnregisterCompiledNativeCode(third), CAssertionFailure);
    UnregisterCompiledNativeCode(first);
    EXPECT_EQ(CompiledModules(), nullptr);
}

// Each unit begins where the one before it ends, and the first at slot 0; an empty unit or one that starts
// elsewhere means a broken table.
TEST(CompiledNativeCode, RefusesUnitTablesThatAreNotStrictlyAscendingFromZero) {
    const INativeFunction* const functions[3] = {};
    // In turn: a first unit that starts at 1, an empty unit between the two 2s, a table that ends
    // at 2 though there are three slots, and no entries at all.
    const std::vector<std::vector<uint32_t>> broken = {{1, 3}, {0, 2, 2, 3}, {0, 2}, {}};
    for (const std::vector<uint32_t>& unitStarts : broken) {
        CQelCompiledNativeCode module{7, functions, unitStarts};
        EXPECT_THROW(RegisterCompiledNativeCode(module), CAssertionFailure) << unitStarts.size();
    }
    EXPECT_EQ(CompiledModules(), nullptr);
}

}  // namespace
}  // namespace Qel

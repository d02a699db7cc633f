/*
 * Checks the containers and registries that own objects, by putting them through changes and
 * comparing with a known result. The array runs beside a std::vector that receives the same edits,
 * the list is emptied by resetting the arena that holds its nodes, and the class registry is
 * filled and cleared through a module's two callbacks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/corvix/Arena.h"
#include "platform/corvix/Factory.h"
#include "platform/corvix/FastArray.h"
#include "platform/corvix/List.h"
#include "platform/corvix/Random.h"
#include "support/RaisedError.h"

namespace Cvx {

using Draveth::Testing::RaisedError;

TEST(FastArray, BehavesAsAVectorAcrossItsInlineRoom) {
    CRandom random(2);
    CFastArray<std::string, 3> array;
    std::vector<std::string> model;
    for (int step = 0; step < 2000; step++) {
        // The position may equal the size, which insert accepts as the end but erase does not,
        // hence the check before erasing.
        const int at = random.Between(0, array.size());
        const std::string value(20, static_cast<char>('a' + step % 26));
        if (at < array.size() && random.Chance(0.6)) {
            array.erase(array.begin() + at);
            model.erase(model.begin() + at);
        } else if (!model.empty() && random.Chance(0.3)) {
            // The argument refers into the array itself, so a push_back that moves to larger
            // storage must still read the old element.
            array.push_back(array[0]);
            model.push_back(model[0]);
        } else {
            array.insert(array.begin() + at, value);
            model.insert(model.begin() + at, value);
        }
        auto copy = array;
        array = std::move(copy);
        ASSERT_TRUE(std::ranges::equal(array, model));
    }
    EXPECT_THROW(array[array.size()], CAssertionFailure);
}

TEST(List, SortsStablyAndLosesDestroyedNodes) {
    struct CNode : CTree<CNode> {
        std::string name;
        explicit CNode(std::string name) : name(std::move(name)) {}
    };
    CNode root("root");
    CArena arena;
    for (const char* name : {"b1", "a1", "b2", "a2"})
        root.Children().AddLast(arena.New<CNode>(name));
    // Only the first letter is compared, so "b1" and "b2" tie and must keep the order they were
    // added in.
    root.Children().Sort([](const CNode& a, const CNode& b) { return a.name[0] < b.name[0]; });
    std::string order;
    for (const CNode& node : root.Children())
        order += node.name;
    EXPECT_EQ(order, "a1a2b1b2");
    EXPECT_EQ(root.Children().Last()->Parent(), &root);
    // Nothing is called on the root: the nodes must unlink themselves as the arena destroys them.
    arena.Reset();
    EXPECT_TRUE(root.Children().IsEmpty());
}

TEST(Factory, CreatesTheClassesOfALoadedModule) {
    struct CThing : virtual IObject {};
    RegisterModule(
        "Things", [] { RegisterClass<CThing>("Thing"); }, [] { UnregisterCreateObjectFunction("Thing"); });
    LoadModule("Things");
    EXPECT_EQ(GetObjectClassName(*CreateObject<CThing>("Thing")), "Thing");
    UnregisterModule("Things");
    EXPECT_EQ(RaisedError([] { DoCreateObject("Thing"); }), "ERR_UNKNOWN_CLASS");
    EXPECT_EQ(RaisedError([] { LoadModule("Things"); }), "ERR_CANT_LOAD_DLL");
}

}  // namespace Cvx

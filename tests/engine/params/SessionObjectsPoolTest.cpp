#include "engine/params/SessionObjectsPool.h"

#include <gtest/gtest.h>

#include "engine/params/ObjectBlob.h"
#include "support/ClientFakes.h"

namespace Draveth::Testing {
namespace {

TEST(SessionObjectsPool, EqualContentSharesAnIdUntilItsLastRelease) {
    CFakeParams::RegisterClasses();
    CSessionObjectsPool<CObjectBlob> pool;
    const auto add = [&](const std::string& path) {
        CFakeParams params;
        params.userPatternsPath = path;
        const CObjectBlob blob = SaveObjectAsBlob(params);
        return pool.Acquire([&](const CObjectBlob& entry) { return entry == blob; },
                            [&] { return std::make_unique<CObjectBlob>(blob); });
    };

    EXPECT_EQ((std::vector{add("a"), add("b"), add("a")}), (std::vector{1, 2, 1}));
    EXPECT_EQ(Cvx::CheckCast<IRecognizerParams>(LoadObjectFromBlob(pool.Get(2)))->GetUserPatternsPath(), "b");

    EXPECT_FALSE(pool.Release(1));
    EXPECT_TRUE(pool.Release(1));
    EXPECT_FALSE(pool.Release(2, true));
    EXPECT_FALSE(pool.IsUsed(2));
    EXPECT_EQ((std::vector{add("b"), add("c"), add("a")}), (std::vector{2, 1, 3}));
}

}  // namespace
}  // namespace Draveth::Testing

/*
 * Checks that the pool gives equal parameter blobs one id and counts its uses, and which error
 * wins when an object cannot be saved as a blob. The saved blob is both what Acquire compares and
 * what it stores, so Get returns something that can be loaded back into parameters.
 */
#include "engine/params/SessionObjectsPool.h"

#include <gtest/gtest.h>

#include "engine/params/ObjectBlob.h"
#include "platform/corvix/Archive.h"
#include "platform/corvix/Errors.h"
#include "support/ClientFakes.h"
#include "support/RaisedError.h"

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

    // A braced list is evaluated left to right, so the ids follow the written order of the calls.
    EXPECT_EQ((std::vector{add("a"), add("b"), add("a")}), (std::vector{1, 2, 1}));
    EXPECT_EQ(Cvx::CheckCast<IRecognizerParams>(LoadObjectFromBlob(pool.Get(2)))->GetUserPatternsPath(), "b");

    EXPECT_FALSE(pool.Release(1));
    EXPECT_TRUE(pool.Release(1));
    // Passing true keeps the entry after its last use: it counts as unused, yet "b" finds it again
    // below under id 2.
    EXPECT_FALSE(pool.Release(2, true));
    EXPECT_FALSE(pool.IsUsed(2));
    // "c" takes id 1, freed by the last release of "a"; "a" then has no entry left and gets 3.
    EXPECT_EQ((std::vector{add("b"), add("c"), add("a")}), (std::vector{2, 1, 3}));
}

// The bytes are written first and the class is named after them, so a failed write is what the caller hears of.
TEST(ObjectBlob, AnUnregisteredObjectIsRefusedOnlyOnceItHasBeenWritten) {
    struct CUnregistered : Cvx::IObject {
        bool writeFails = false;
        void Serialize(Cvx::CArchive& archive) override {
            Cvx::CheckOrThrow(!writeFails, Cvx::ERR_FILE, "full");
            archive.Write<int32_t>(1);
        }
    } object;
    EXPECT_EQ(RaisedError([&] { SaveObjectAsBlob(object); }), "ERR_UNKNOWN_CLASS");
    object.writeFails = true;
    EXPECT_EQ(RaisedError([&] { SaveObjectAsBlob(object); }), "ERR_FILE");
}

}  // namespace
}  // namespace Draveth::Testing

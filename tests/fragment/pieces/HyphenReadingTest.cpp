/*
 * Reads one drawn bar with two scripted readings, the hyphen being the weaker, and asks the piece
 * whether it still has a hyphen reading. Bar and weights stay the same from case to case, so only
 * the name of the stronger reading can change the answer.
 */
#include <gtest/gtest.h>

#include "fragment/ScriptedFragment.h"
#include "support/LineSource.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

/// A short bar read as the first reading of each case, with a hyphen 25 below it.
class HyphenReading : public testing::Test, protected CScriptedSession {
protected:
    static constexpr Cvx::CRect Bar{20, 30, 34, 36};

    bool MayBeHyphen(std::string_view best) const {
        CRenderedLine drawn;
        drawn.image = ImageFromRects(60, 60, {Bar});
        drawn.baseLine = 50;
        drawn.xHeight = 24;
        const Script script = [best](const Cvx::CRect& piece) {
            return piece == Bar ? std::vector{Reading(best, 60), Reading("-", 35)} : std::vector<CRecVariant>{};
        };
        const auto fragment = Read(CreateLine(LineSourceOf(drawn, {})), script);
        for (const CImageRecognizer& piece : fragment->FirstSplitter()->Pieces())
            if (piece.FindReadingOf(GraphemeByNameA(best)))
                return piece.HasHyphenReading();
        // The cases for "1" and "l" expect false, so without this failure they would pass even if
        // the bar were never read.
        ADD_FAILURE() << "no piece read " << best;
        return false;
    }
};

TEST_F(HyphenReading, AWeakHyphenStandsOnlyBehindABullet) {
    EXPECT_TRUE(MayBeHyphen("black_circle"));
    EXPECT_TRUE(MayBeHyphen("black_square"));
    EXPECT_FALSE(MayBeHyphen("1"));
    EXPECT_FALSE(MayBeHyphen("l"));
}

}  // namespace
}  // namespace Draveth::Testing

#include <gtest/gtest.h>

#include "fragment/LineFragment.h"
#include "fragment/hypotheses/transforms/TransformHypotheses.h"
#include "line/LineFactory.h"
#include "support/LineSource.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

using Cvx::rational;

TEST(Stretch, TheUsualWidthOfALetterFollowsTheLanguageBeingRead) {
    const struct {
        LanguageId language;
        rational expected, least;
    } cases[] = {
        {0, {3, 4}, {1, 8}},
        {"English"_language, {2, 3}, {1, 8}},
        {"Hebrew"_language, {2, 3}, {1, 8}},
        // Russian has no narrow stick letter of its own.
        {"Russian"_language, {4, 5}, {1, 4}},
        {"Ukrainian"_language, {3, 4}, {1, 8}},
        {"Greek"_language, {3, 4}, {1, 8}},
        {"Armenian"_language, {3, 4}, {1, 8}},
    };
    for (const auto& [language, expected, least] : cases) {
        const CWidthRatios ratios = WidthRatiosOf(language, Tongara::GetLanguageAlphabet(language));
        EXPECT_EQ(ratios.expected, expected) << language;
        EXPECT_EQ(ratios.least, least) << language;
    }
}

TEST(Stretch, ColumnsMapBackToThePageByTheRatioItself) {
    CLineSource source = LineSourceOf(RenderLine("minimum"));
    source.description.origin.x = 700;
    const CQueuedInterval part(CreateLine(source), 0);
    const int width = part.image.Width();
    const int origin = part.line->PageColumn(0);

    // Between them the ratios leave a rounded width that is not the exact one, whatever the width of the word.
    for (const rational ratio : {rational(3), rational(5, 2), rational(4, 7)}) {
        const Cvx::CPtr<CLine> stretched = StretchPart(part, ratio);
        ASSERT_NE(stretched, nullptr) << ratio.ToDouble();
        const int newWidth = (width / ratio).Round();
        EXPECT_EQ(stretched->Image().Width(), newWidth) << ratio.ToDouble();
        EXPECT_EQ(stretched->Image().Height(), part.image.Height());
        // The origin is a whole column of the stretched page, so it may lie up to half a stretched column off, and
        // the page column is rounded once more.
        const double slack = ratio.ToDouble() / 2 + 0.5;
        EXPECT_NEAR(stretched->PageColumn(0), origin, slack) << ratio.ToDouble();
        EXPECT_NEAR(stretched->PageColumn(newWidth), origin + (newWidth * ratio).Round(), slack + 1)
            << ratio.ToDouble();
    }
}

TEST(Stretch, ALineDerivedFromAStretchedOneLandsWhereItsColumnsDo) {
    CLineSource source = LineSourceOf(RenderLine("minimum"));
    source.description.origin.x = 700;
    const CQueuedInterval part(CreateLine(source), 0);
    for (const rational ratio : {rational(3), rational(4, 7)}) {
        const CQueuedInterval stretched(StretchPart(part, ratio), 0);
        ASSERT_NE(stretched.line, nullptr) << ratio.ToDouble();
        for (const int offset : {0, 9, 40}) {
            const CLineDescription derived = stretched.DeriveSource(stretched.image, {offset, 0}).description;
            // Both lie on the one stretched page.
            EXPECT_EQ(derived.stretch, stretched.line->Description().stretch);
            for (const int x : {0, 13, 50}) {
                const int page = ((derived.origin.x + x) / derived.stretch).Round();
                EXPECT_EQ(page, stretched.line->PageColumn(offset + x)) << ratio.ToDouble() << " " << offset;
            }
        }
    }
}

TEST(Stretch, ACondensedLineTooWideToWidenIsLeftAsItWasRead) {
    const CQueuedInterval line(CreateLine(LineSourceOf(RenderLine("minimum"))), 0);
    // A part of a very wide page: widened by 5/2 it passes the widest run image.
    CQueuedInterval part = line;
    part.image = ImageFromRects(13200, line.image.Height(), {{10, 2, 13190, 8}});
    EXPECT_EQ(StretchPart(part, rational(2, 5)), nullptr);
    // By 5/4 it still fits.
    const Cvx::CPtr<CLine> widened = StretchPart(part, rational(4, 5));
    ASSERT_NE(widened, nullptr);
    EXPECT_EQ(widened->Image().Width(), 16500);
}

}  // namespace
}  // namespace Draveth::Testing

/*
 * Teaches user patterns by reading rendered letters and confirming their pieces, then checks what
 * the patterns do for later readings. Confirmation goes through UserPatternHook into `cache`,
 * which the services offer as user patterns to the fragments read afterwards, so the order of
 * reading and confirming within a test matters. The parameterised tests run on upright and italic
 * text; the last one builds its own line to check learning from a stretched image.
 */
#include <gtest/gtest.h>

#include "classify/user/Cache.h"
#include "fragment/SpoiltLine.h"
#include "support/FragmentReading.h"
#include "support/LineSource.h"
#include "support/SmallPatternSets.h"
#include "support/TextArt.h"

// Pieces that become user patterns, and what those patterns then do for later pieces.

namespace Draveth::Testing {
namespace {

// The words read below use only these letters, and the list given to `services` must name the same
// ones.
constexpr std::string_view Alphabet = "abdehmnrtu";
constexpr FragmentFlags WithOpenBound{FragmentFlag::Careful, FragmentFlag::OpenBound};

/// The standard patterns know another font. The parameter tells whether the text is in italics.
class Learning : public testing::TestWithParam<bool> {
protected:
    CSmallPatternsManager manager{TrainSmallPatterns(std::string(Alphabet), 3)};
    CFakeFragmentServices services{"a b d e h m n r t u"_graphemes};
    Cvx::CPtr<CCache> cache = CreateCacheForParams();
    CRecognitionState state;

    Learning() {
        services.patterns = {.raster = &manager.Raster(), .omnifont = &manager.Omnifont()};
        services.userPatterns = &*cache;
    }

    const char* Font() const { return GetParam() ? SerifItalicFont : HeavySansFont; }

    std::unique_ptr<CLineFragment> Read(const CRenderedLine& rendered, FragmentFlags flags = {}) {
        CLineSource source = LineSourceOf(rendered);
        // This flag reaches upright text only: in italics the line is made from `rendered` itself,
        // not from this source.
        source.description.flags.Set(LineFlag::SingleWord);
        auto fragment =
            CreateFragment(state, {GetParam() ? UprightLineOf(rendered, {1, 4}) : CreateLine(source), 0}, flags);
        fragment->Recognize();
        return fragment;
    }

    // A positive tracking sets the letters apart, a negative one pushes them together until they
    // touch.
    std::unique_ptr<CLineFragment> Read(std::string_view word, int tracking, FragmentFlags flags = {}) {
        return Read(RenderLine(word, {.font = Font(), .size = 42, .tracking = tracking}), flags);
    }

    // Reads the letter alone and confirms only pieces that run from the first splitter to the end.
    // A letter such as "m" may also be cut into parts, and those must not be learnt under the name
    // of the whole.
    void Confirm(std::string_view letter, Grapheme as, WordReliability reliability) {
        const auto fragment = Read(letter, 0);
        for (CImageRecognizer& piece : fragment->FirstSplitter()->Pieces())
            if (piece.To().IsEnd())
                piece.UserPatternHook(as, reliability, PositionMark{}, CRecVariant::NoPercentage);
    }

    void LearnAlphabet() {
        for (int round = 0; round < 4; ++round)
            for (size_t i = 0; i < Alphabet.size(); ++i)
                Confirm(Alphabet.substr(i, 1), GraphemeByNameA(Alphabet.substr(i, 1)), WordReliability::Sure);
    }
};

TEST_P(Learning, MakesLaterPiecesConfident) {
    // A reading confirmed as Wrong must leave no pattern behind.
    Confirm("a", "a"_grapheme, WordReliability::Wrong);
    EXPECT_EQ(cache->PatternCount(), 0);

    LearnAlphabet();
    // Four rounds over ten letters still give ten patterns, so repeated confirmations of a letter
    // do not pile up as separate ones.
    EXPECT_EQ(cache->PatternCount(), std::ssize(Alphabet));
    const auto fragment = Read("badmen", 3);
    EXPECT_EQ(TextOf(*fragment), "badmen");
    for (const CImageRecognizer* piece : fragment->BestPath())
        EXPECT_TRUE(piece->IsConfident());
}

TEST_P(Learning, CutsTouchingLettersAlongItsPatterns) {
    LearnAlphabet();
    int markedPieces = 0;
    for (const char* word : {"hunted", "number"}) {
        const auto fragment = Read(word, -4, WithOpenBound);
        // Asks only that some way through the pieces spells the word; the best path may read
        // otherwise, and its text is shown on failure.
        EXPECT_TRUE(CanSpell(*fragment->FirstSplitter(), word)) << word << " " << TextOf(*fragment);
        for (const CImageRecognizer* piece : fragment->BestPath())
            markedPieces += piece->flags.Has(PieceFlag::Marked);
    }
    // Counted over both words together, so one of them may have no marked piece.
    EXPECT_GT(markedPieces, 0);
}

TEST_P(Learning, CopesWithSpoiltPrint) {
    LearnAlphabet();
    // The fixed seed gives the same sequence of random numbers in every run, so a failing round
    // can be repeated.
    std::mt19937 random(3);
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        const auto fragment = Read(SpoiltLine(random, Font()), WithOpenBound);
        EXPECT_FALSE(fragment->IsEmpty());
        // The fragment's own best readings are confirmed, right or wrong, so mistakes of one round
        // are learnt and burden the next. Readings outside the readable graphemes are left out.
        // The text itself is not checked, only that reading and learning get through and find
        // something.
        for (CImageRecognizer* piece : fragment->BestPath())
            if (services.readable.Has(piece->BestGrapheme()))
                piece->UserPatternHook(piece->BestGrapheme(), WordReliability::Sure, PositionMark{},
                                       CRecVariant::NoPercentage);
    }
}

// Bool gives false for upright and true for italic text.
INSTANTIATE_TEST_SUITE_P(UprightAndItalic, Learning, testing::Bool());

// A line read three times as wide as printed also teaches its pieces at the printed width. A hatching of one pixel in
// three along each row keeps no ink at that width: the piece is learnt as read, and its narrowed form is not stored.
TEST(LearningStretched, LearnsNothingOfAPieceThatLosesItsInkAtThePrintedWidth) {
    CSmallPatternsManager manager{TrainSmallPatterns("a", 3)};
    CFakeFragmentServices services{"a"_graphemes};
    services.patterns = {.raster = &manager.Raster(), .omnifont = &manager.Omnifont()};
    const Cvx::CPtr<CCache> cache = CreateCacheForParams();
    services.userPatterns = &*cache;
    CLineSource source;
    // Row 6, for instance, has ink at columns 12, 15 and so on up to 39: ten pixels, one in each
    // group of three.
    source.image =
        ImageFromPixels(50, 40, [](int x, int y) { return x >= 10 && x < 40 && y >= 5 && y < 35 && (x + y) % 3 == 0; });
    // The ink fills rows 5 to 34, so the base line lies just below it and the height is 35 - 5 =
    // 30.
    source.description.baseLine = 35;
    source.description.height = 30;
    source.description.bottomRow = 40;
    source.description.stretch = 3;
    source.description.flags = {LineFlag::WholeLine, LineFlag::SingleWord};
    CRecognitionState state;
    const auto fragment = CreateFragment(state, {CreateLine(source), 0}, {});
    fragment->Recognize();
    int pieces = 0;
    for (CImageRecognizer& piece : fragment->FirstSplitter()->Pieces()) {
        piece.UserPatternHook("a"_grapheme, WordReliability::Sure, PositionMark{}, CRecVariant::NoPercentage);
        ++pieces;
    }
    // With exactly one piece confirmed, a single pattern means that only the form as read was
    // stored; a narrowed form would have made a second.
    EXPECT_EQ(pieces, 1);
    EXPECT_EQ(cache->PatternCount(), 1);
}

}  // namespace
}  // namespace Draveth::Testing

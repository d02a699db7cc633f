#include "fragment/hypotheses/LeftContextChecks.h"
#include "fragment/hypotheses/LetterPairTable.h"

#include <gtest/gtest.h>

#include "context/analysis/ContextVariant.h"
#include "context/models/NumberModel.h"
#include "context/models/WordModel.h"
#include "context/search/ContextStack.h"
#include "context/trigram/LeftContextTranslationsTable.h"
#include "fragment/pieces/LetterPiece.h"
#include "grapheme/translation/GridMap.h"
#include "line/RecognitionState.h"
#include "platform/corvix/ScopeExit.h"
#include "support/ClientFakes.h"
#include "support/HandBuiltWord.h"
#include "support/TestLanguage.h"

namespace Draveth::Testing {
namespace {

class LeftContextTest : public ::testing::Test {
protected:
    Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CContextAnalizer analizer{language};
    const CGridMap map{SecondaryGridMaps(0), language->Letters(LetterSetKind::All), false};
    CWordModel model{analizer, language->Item(), nullptr};
};

// The expected shapes go in at the first test or the first recorded word, whichever comes first, and a word recorded
// before any test does not shut them out; Gothic print named as the current parameter set's text type drops them
// either way, whatever type the line was set up with.
TEST_F(LeftContextTest, TheExpectedShapesGoInAtTheFirstUseOfAnEmptyTable) {
    struct Case {
        TextType paramsType, lineType;
        bool testsFirst, isSeeded;
    };
    for (const Case& c : {Case{TextType::Typeset, TextType::Typeset, true, true},
                          Case{TextType::Gothic, TextType::Typeset, true, false},
                          Case{TextType::Typeset, TextType::Gothic, false, true},
                          Case{TextType::Gothic, TextType::Typeset, false, false}}) {
        CFakeParams params;
        params.textType = c.paramsType;
        analizer.SetRecognitionFlags(params, BlockKind::Text);
        const CHandBuiltWord word(analizer, "x", {{0, 1, {{"x", 60}}}}, {}, {.tracking = 2}, {}, {}, c.lineType);
        CContextStack::Reset();
        CContextVariant variant(word.FirstChoicePath(), map);
        variant.model = &model;
        CRecognitionState state;
        const auto test = [&] {
            EXPECT_FALSE(TranslateLeftContext(*state.LeftContextTable(model.Pass()), variant, 0, "x"_letter));
        };
        if (c.testsFirst)
            test();
        for (int words = 0; words < 2; words++)
            UpdateLeftContext(state, variant);
        if (!c.testsFirst)
            test();
        const CLeftContextTranslationsTable& shapes = *state.LeftContextTable(model.Pass());
        const auto label = ::testing::Message()
                           << static_cast<int>(c.paramsType) << (c.testsFirst ? " test first" : "");
        EXPECT_EQ(shapes.Get("_в"_letter), c.isSeeded ? "в"_grapheme : Grapheme{0}) << label;
        EXPECT_EQ(shapes.Get("k"_letter), c.isSeeded ? "k"_grapheme : Grapheme{0}) << label;
        EXPECT_NE(shapes.Get("x"_letter), Grapheme{0});
    }
}

// With heights switched off the one context has no height and is only set; with no height seen yet its flag word is
// that of every other context, with the state's main-height mark.
TEST_F(LeftContextTest, AContextWithoutAHeightIsSet) {
    CContextAnalizer* const previous = CContextAnalizer::SetCurrent(&analizer);
    const Cvx::CScopeExit restore([&] { CContextAnalizer::SetCurrent(previous); });
    const CRecognitionState state;
    ASSERT_TRUE(state.flags.Has(StateFlag::MainHeightValid));
    using enum LeftContextFlag;
    const struct {
        Cvx::CFlags<ParamsFlag> asked;
        Cvx::CFlags<LeftContextFlag> expected;
    } cases[] = {{ParamsFlag::Fastest, IsSet}, {{}, {IsSet, MainHeightValid}}};
    for (const auto& [asked, expected] : cases) {
        CFakeParams params;
        params.flags = asked;
        analizer.SetRecognitionFlags(params, BlockKind::Text);
        const auto contexts = CollectHeightCandidates(state);
        ASSERT_EQ(contexts.size(), 1u);
        EXPECT_EQ(contexts[0].height, 0);
        EXPECT_EQ(contexts[0].flags, expected) << asked.Bits();
    }
}

// The bounds are whole numbers: a number height of 5 is not near a size of 4, whose upper bound 16 / 3 rounds to 5.
TEST(IsSizeNear, ComparesWithTruncatedBounds) {
    struct Case {
        int numberHeight, size;
        bool isNear;
    };
    for (const Case& c : {Case{0, 20, true}, Case{20, 0, true}, Case{5, 4, false}, Case{4, 4, true}, Case{3, 4, false},
                          Case{25, 20, true}, Case{26, 20, false}, Case{16, 20, true}, Case{15, 20, false}}) {
        CRecognitionState state;
        state.referenceSize.height = c.numberHeight;
        EXPECT_EQ(IsSizeNear(state, c.size), c.isNear) << c.numberHeight << " against " << c.size;
    }
}

// A streak of words at one height goes on only strictly between three quarters and four thirds of it; a word whose
// height is unknown (0) is at most three quarters of any height and so starts afresh.
TEST(ContinuesSize, KeepsTheStreakOnlyStrictlyBetweenThreeQuartersAndFourThirds) {
    struct Case {
        int known, size;
        bool continues;
    };
    for (const Case& c : {Case{20, 0, false}, Case{0, 20, false}, Case{0, 0, false}, Case{20, 20, true},
                          Case{20, 16, true}, Case{20, 15, false}, Case{20, 26, true}, Case{20, 27, false}}) {
        EXPECT_EQ(ContinuesSize(c.known, c.size), c.continues) << c.size << " after " << c.known;
        CReferenceSize numbers{.height = c.known};
        EXPECT_EQ(numbers.Continues(c.size), c.continues);
    }
}

// The size of low figures is followed word by word: a word whose height is unknown starts a streak of its own rather
// than going on with the one before it, and a dictionary word follows its own size.
TEST_F(LeftContextTest, AWordOfUnknownHeightStartsANewSizeStreak) {
    analizer.CreateProcessors();
    CHandBuiltWord word(analizer, "x");
    CContextVariant& best = word.Recognize();
    best.model = &model;
    best.flags.Set(VariantFlag::DigitAlternative);
    for (const int height : {20, 0}) {
        CRecognitionState state;
        state.referenceSize = {.height = 20, .markedWords = 3};
        state.wordSize = {.height = 20, .words = 3};
        word.Word().mainHeight = height;
        UpdateStateFromWord(state, word.Word());
        EXPECT_EQ(state.referenceSize.height, height);
        EXPECT_EQ(state.referenceSize.markedWords, height == 20 ? 4 : 1) << height;
        EXPECT_EQ(state.wordSize.height, height);
        EXPECT_EQ(state.wordSize.words, height == 20 ? 4 : 1);
    }
}

// The line's word statistics count the weight that the model gave each word and the recognition weight of its best
// variant, not how far down its path was found: a word read at full weight is one without weight whatever its rank.
TEST_F(LeftContextTest, TheWordStatisticsCountTheRecognitionAndModelWeights) {
    analizer.CreateProcessors();
    CHandBuiltWord word(analizer, "x");
    CContextVariant& best = word.Recognize();
    best.model = &model;
    struct Case {
        int recognitionWeight, modelWeight, errorCount;
        int weightSum, largestWeight, zeroWeightWords;
    };
    for (const Case& c : {Case{0, 7, 3, 0, 0, 2}, Case{-6, 7, 0, -6, 0, 1}, Case{-6, -2, 1, -6, 0, 1}}) {
        best.recognitionWeight = c.recognitionWeight;
        best.modelWeight = c.modelWeight;
        best.errorCount = c.errorCount;
        CRecognitionState state;
        state.words = {.count = 4, .modelValueSum = 10, .weightSum = 0, .largestWeight = 0, .zeroWeightCount = 1};
        UpdateStateFromWord(state, word.Word());
        EXPECT_EQ(state.words.count, 5);
        EXPECT_EQ(state.words.modelValueSum, 10 + c.modelWeight) << c.recognitionWeight;
        EXPECT_EQ(state.words.weightSum, c.weightSum) << c.recognitionWeight;
        EXPECT_EQ(state.words.largestWeight, c.largestWeight) << c.recognitionWeight;
        EXPECT_EQ(state.words.zeroWeightCount, c.zeroWeightWords) << c.recognitionWeight;
    }
}

// Only the words kept in case their digits are as low as small letters move the number height and its streak. A word
// of a number model without that mark leaves both alone, at the height or not; a new height clears both counts.
TEST_F(LeftContextTest, TheNumberHeightFollowsOnlyWordsKeptForLowDigits) {
    analizer.CreateProcessors();
    CNumberModel numbers(analizer);
    CHandBuiltWord word(analizer, "x");
    CContextVariant& best = word.Recognize();
    best.model = &numbers;
    struct Case {
        bool isMarked;
        int height;
        CReferenceSize expected;
    };
    for (const Case& c : {Case{false, 40, {.height = 20, .markedWords = 3, .numberWords = 1}},
                          Case{false, 22, {.height = 20, .markedWords = 3, .numberWords = 1}},
                          Case{true, 22, {.height = 20, .markedWords = 4, .numberWords = 1}},
                          Case{true, 40, {.height = 40, .markedWords = 1, .numberWords = 0}}}) {
        best.flags.Set(VariantFlag::DigitAlternative, c.isMarked);
        CRecognitionState state;
        state.referenceSize = {.height = 20, .markedWords = 3, .numberWords = 1};
        word.Word().mainHeight = c.height;
        UpdateStateFromWord(state, word.Word());
        EXPECT_EQ(state.referenceSize.height, c.expected.height) << c.isMarked << " at " << c.height;
        EXPECT_EQ(state.referenceSize.markedWords, c.expected.markedWords) << c.isMarked << " at " << c.height;
        EXPECT_EQ(state.referenceSize.numberWords, c.expected.numberWords) << c.isMarked << " at " << c.height;
    }
}

// A letter that counts towards the proportions has ink, so its piece has rows and columns; one without is a fault
// of the pieces, not a shape to measure.
TEST_F(LeftContextTest, ACountedLetterOnAPieceWithoutRowsIsAFault) {
    const CHandBuiltWord word(analizer, "xo", {{0, 1, {{"x", 60}}}, {1, 2, {{"o", 60}}}});
    CContextStack::Reset();
    CContextVariant variant(word.FirstChoicePath(), map);
    variant.model = &model;
    CRecognitionState state;
    UpdateLeftContext(state, variant);
    const_cast<CLetterPiece*>(variant[1].piece)->rect.bottom = variant[1].piece->rect.top;
    EXPECT_THROW(UpdateLeftContext(state, variant), Cvx::CAssertionFailure);
}

// An O is measured only against a reference, but checked whether or not there is one yet: here the state has none, and
// the two letters on one piece leave the word without a mean of its own.
TEST_F(LeftContextTest, AnOCountedWithoutAReferenceIsCheckedToo) {
    const CHandBuiltWord word(analizer, "xO", {{0, 1, {{"x", 60}}}, {1, 2, {{"O", 60}}}});
    CContextStack::Reset();
    CContextVariant variant(word.FirstChoicePath(), map);
    variant.model = &model;
    variant[0].piece = variant[1].piece;
    CRecognitionState state;
    UpdateLeftContext(state, variant);
    EXPECT_EQ(state.shapes.relativeOCount, 0);
    const_cast<CLetterPiece*>(variant[1].piece)->rect.bottom = variant[1].piece->rect.top;
    EXPECT_THROW(UpdateLeftContext(state, variant), Cvx::CAssertionFailure);
}

TEST(BadPunctPairs, RowsOfALetterAreConsecutiveAndOrderedBySecondLetter) {
    const CLetterPairTable& pairs = BadPunctPairs();
    const auto rows = pairs.RowsOf("(c)"_letter);
    ASSERT_EQ(rows.size(), 4U);
    for (const CLetterPairRow& row : rows)
        EXPECT_EQ(row.first, "(c)"_letter);
    EXPECT_TRUE(std::ranges::is_sorted(rows, {}, &CLetterPairRow::second));
    EXPECT_TRUE(pairs.RowsOf("a"_letter).empty());
    EXPECT_TRUE(pairs.Has("pm"_letter, "$"_letter));
    EXPECT_FALSE(pairs.Has("$"_letter, "%"_letter));
    EXPECT_TRUE(pairs.RowsOf(Letter{-1}).empty());
}

}  // namespace
}  // namespace Draveth::Testing

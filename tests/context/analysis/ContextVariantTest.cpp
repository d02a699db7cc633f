/*
 * Checks how a context variant is built from the pieces of a hand-made word and how later edits
 * change its candidate letters. Tests take the word's first-choice path, translate it through a
 * grid map and compare the result as text, where braces hold the candidates of one position and
 * the two bars stand at the body's bounds. Where letters are narrowed by translation or left
 * context, the variant gets a model first. Stack use is read through static calls, so the test
 * that measures it resets the count beforehand.
 */
#include "context/analysis/ContextVariant.h"

#include <gtest/gtest.h>

#include "context/correction/PunctTables.h"
#include "context/models/WordModel.h"
#include "context/search/ContextStack.h"
#include "context/trigram/LeftContextTranslationsTable.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "fragment/splitters/ImageSplitter.h"
#include "grapheme/translation/GridMap.h"
#include "platform/corvix/Errors.h"
#include "support/HandBuiltWord.h"
#include "support/TestLanguage.h"

namespace Draveth::Testing {
namespace {

class ContextVariantTest : public ::testing::Test {
protected:
    // Declaration order matters here: members are initialised from top to bottom, and the
    // analyzer, the map and the model each take something from the language.
    Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CContextAnalizer analizer{language};
    const CGridMap map{SecondaryGridMaps(0), language->Letters(LetterSetKind::All), false};
    CWordModel model{analizer, language->Item(), nullptr};
};

// Two pieces give three letters: the one read as "fi" fills positions 0 and 1, and the "O" fills
// position 2 with three candidates.
TEST_F(ContextVariantTest, ALigatureGivesSeveralLettersAndCopiesAreIndependent) {
    const CHandBuiltWord word(analizer, "fiO", {{0, 2, {{"fi", 50}}}, {2, 3, {{"O", 45}}}});
    const std::vector<CPathStep> path = word.FirstChoicePath();
    // Without this, the amount read below would include whatever was charged before this variant.
    CContextStack::Reset();
    CContextVariant variant(path, map);
    EXPECT_EQ(Describe(variant), "|fi{0Oo}|");
    // Steps are counted by pieces, not letters: the step after position 0 starts at 2, and -1
    // tells that none follows.
    EXPECT_EQ(variant.NextPathLetter(0), 2);
    EXPECT_EQ(variant.NextPathLetter(2), -1);
    // The weight has one term for each piece, so the ligature counts once although it gave two
    // letters.
    EXPECT_EQ(variant.recognitionWeight, StepWeight(*path[0].arc, 0) + StepWeight(*path[1].arc, 0));
    EXPECT_LE(variant.recognitionWeight, -15);

    const size_t charged = CContextStack::Used();
    CContextVariant copy(variant);
    EXPECT_EQ(CContextStack::Used(), 2 * charged);
    // A plain copy takes a new serial, while CloneOn keeps the serial of its source.
    EXPECT_GT(copy.serial, variant.serial);
    const std::unique_ptr<CContextVariant> clone = variant.CloneOn();
    EXPECT_EQ(clone->serial, variant.serial);
    EXPECT_EQ(Describe(*clone), Describe(variant));
    EXPECT_EQ(clone->recognitionWeight, variant.recognitionWeight);
    // The gap of more than one shows that a serial was used up between the copy and this
    // temporary, though the clone itself shows the old number.
    EXPECT_GT(CContextVariant(variant).serial, copy.serial + 1);
    // Four charges are the variant, the copy, the clone and the temporary of the line before. That
    // temporary is already destroyed, so destruction gives nothing back to the count.
    EXPECT_EQ(CContextStack::Used(), 4 * charged);
    copy.RemoveLetter(2, "O"_letter);
    EXPECT_EQ(Describe(copy), "|fi{0o}|");
    // The test is one-sided: the variant still has both letters of the copy, but the copy has lost
    // the "O".
    EXPECT_TRUE(variant.HasSameLetters(copy));
    EXPECT_FALSE(copy.HasSameLetters(variant));
    // The set passed in still holds the "O" that the copy has dropped.
    EXPECT_THROW(copy.SetLetterText(2, variant.GetLetters(2)), Cvx::CException);
}

TEST_F(ContextVariantTest, LettersJoinOverTwoPiecesAndSplitOverOne) {
    // "oxvn", with a piece over "xv" read as "w", and a body without the "o".
    const CHandBuiltWord word(
        analizer, "oxvn",
        {{0, 1, {{"o", 50}}}, {1, 2, {{"x", 45}}}, {2, 3, {{"v", 45}}}, {1, 3, {{"w", 40}}}, {3, 4, {{"n", 50}}}});
    CContextVariant variant(word.FirstChoicePath(), map);
    // Moving the body start by hand puts the "o" outside the body, so the edits below also show
    // that the bounds stay right.
    variant.bodyStart = 1;
    ASSERT_EQ(Describe(variant), "{0Oo}|{Xx}{Vv}n|");
    // Finds the piece that leaves the same cut as the "x" and ends at the same cut as the "v",
    // which is the one read as "w". It is not on the first-choice path, so it has to be looked up
    // in the graph.
    CImageRecognizer* whole = variant[1].arc->From().Arcs<CImageRecognizer>().Find(
        [&](const CImageRecognizer& arc) { return &arc.To() == &variant[2].arc->To(); });
    ASSERT_NE(whole, nullptr);

    CContextVariant joined(variant);
    // Positions 1 and 2 become one step on the wider piece, so the "n" moves from 3 to 2.
    joined.JoinLetters(1, {whole, whole->result[0].grapheme, 0}, "w"_letter);
    EXPECT_EQ(Describe(joined), "{0Oo}|wn|");
    EXPECT_EQ(joined[1].arc, whole);
    EXPECT_EQ(joined.NextPathLetter(1), 2);

    CContextVariant split(variant);
    // The "n" becomes two letters on the same piece. There are then five letters but still four
    // steps.
    split.SplitLetter(3, "r"_letter, "i"_letter);
    EXPECT_EQ(Describe(split), "{0Oo}|{Xx}{Vv}ri|");
    EXPECT_EQ(split[3].piece, split[4].piece);
    EXPECT_EQ(split.StepStarts().size(), 4u);
}

// A grapheme the map has dropped altogether takes no letter. One whose only string was taken out still counts its
// letters without a string to write them from, which is the map's fault and not the word's.
TEST_F(ContextVariantTest, AGraphemeWithoutStringsTakesNoLetterUnlessItKeptItsLength) {
    const CHandBuiltWord word(analizer, "on", {{0, 1, {{"o", 50}}}, {1, 2, {{"n", 50}}}});
    // With a single string for "n", taking out index 0 below leaves none.
    ASSERT_EQ(map.Strings("n"_grapheme).Count(), 1);
    CGridMap dropped = map, emptied = map;
    dropped.RemoveGrapheme("n"_grapheme);
    emptied.RemoveAt("n"_grapheme, 0);
    // The length outlives the string, which is what separates this map from the one that dropped
    // the grapheme.
    ASSERT_EQ(emptied.Strings("n"_grapheme).Length(), 1);
    CContextStack::Reset();
    EXPECT_EQ(Describe(CContextVariant(word.FirstChoicePath(), dropped)), "|{0Oo}|");
    EXPECT_THROW(CContextVariant(word.FirstChoicePath(), emptied), Cvx::CException);
}

// The shape "c" translates to "C", "c" and, as a secondary translation, "e". The flags decide
// whether the "e" may stay, and a position whose only candidate is secondary keeps it, since
// otherwise it would be empty.
TEST_F(ContextVariantTest, NarrowingDropsSecondaryTranslationsButNeverAll) {
    const CHandBuiltWord word(analizer, "c");
    CContextVariant variant(word.FirstChoicePath(), map);
    variant.model = &model;
    EXPECT_TRUE(variant.HasUntranslatedLetter(0));
    variant.NarrowLetterByTranslation(0, false, true);
    EXPECT_EQ(Describe(variant), "|{Cce}|");

    CContextVariant onlyE(variant);
    onlyE.SetLetterChar(0, "e"_letter);
    onlyE.NarrowLetterByTranslation(0, true, false);
    EXPECT_EQ(Describe(onlyE), "|e|");

    variant.NarrowLetterByTranslation(0, false, false);
    EXPECT_EQ(Describe(variant), "|{Cc}|");
    EXPECT_FALSE(variant.HasUntranslatedLetter(0));
    // Two cases of one letter do not make the position ambiguous.
    EXPECT_FALSE(variant.IsAmbiguousLetter(0));
}

// The table holds the shape each letter was last printed in. This piece has the shape "O", so "O"
// recorded with that shape changes nothing, while "0" recorded as "ocra_0" goes. The "o" has no
// entry and stays.
TEST_F(ContextVariantTest, ALetterLastPrintedInAnotherShapeIsDropped) {
    const CHandBuiltWord word(analizer, "O");
    CContextVariant variant(word.FirstChoicePath(), map);
    variant.model = &model;
    CLeftContextTranslationsTable shapesSoFar(Tongara::lettersCount);
    shapesSoFar.Set("O"_letter, "O"_grapheme);
    variant.NarrowLetterByLeftContext(0, shapesSoFar, true, false);
    EXPECT_EQ(Describe(variant), "|{0Oo}|");
    shapesSoFar.Set("0"_letter, "ocra_0"_grapheme);
    variant.NarrowLetterByLeftContext(0, shapesSoFar, true, false);
    EXPECT_EQ(Describe(variant), "|{Oo}|");
}

TEST_F(ContextVariantTest, OnlyALetterShapeRecordedOtherwiseBeforeCountsAgainstIt) {
    const Cvx::CPtr<CTestLanguage> hebrew = Cvx::MakeObject<CTestLanguage>(std::vector{"Hebrew"_language});
    hebrew->Item().flags.Set(LanguageItemFlag::RightToLeft);
    CContextAnalizer hebrewAnalizer{hebrew};
    // Table 1 translates the shapes of right-to-left lines.
    const CGridMap hebrewMap{SecondaryGridMaps(1), hebrew->Letters(LetterSetKind::All), false};
    CWordModel hebrewModel{hebrewAnalizer, hebrew->Item(), nullptr};
    // Each row gives the shape of the piece, the letter it is read as, the shape recorded earlier
    // for that letter, and whether the difference counts. In the first row an "O" read as "0"
    // meets a recorded "ocra_0", so it counts; in the second the shapes agree.
    const struct {
        bool isHebrew;
        std::string_view shape, letter, recorded;
        bool counts;
    } cases[] = {{false, "O", "0", "ocra_0", true},
                 {false, "O", "0", "O", false},
                 // Narrow shapes and marks do not count, a mark that stands for a letter (the yod in the
                 // apostrophe's shape) no more than one that stands for itself; a letter's own shape counts against
                 // a mark recorded before it.
                 {false, "l", "l", "|", false},
                 {false, "!", "!", "[", false},
                 {false, "/", "/", "|", false},
                 {false, ",", ",", ";", false},
                 {false, "'", "'", "`", false},
                 {true, ":", ":", ";rev", false},
                 {true, "|", "vav", "vav", false},
                 {true, "'", "yod", "yod", false},
                 {true, "yod", "yod", "'", true}};
    for (const auto& [isHebrew, shape, letter, recorded, counts] : cases) {
        const CHandBuiltWord word(isHebrew ? hebrewAnalizer : analizer, "x", {{0, 1, {{std::string(shape), 50}}}});
        CContextVariant variant(word.FirstChoicePath(), isHebrew ? hebrewMap : map);
        variant.model = isHebrew ? &hebrewModel : &model;
        // A new table for each row keeps one row's record from reaching the next.
        CLeftContextTranslationsTable shapesSoFar(Tongara::lettersCount);
        shapesSoFar.Set(Tongara::GetLetter(letter), GraphemeByNameA(recorded));
        EXPECT_EQ(TranslateLeftContext(shapesSoFar, variant, 0, Tongara::GetLetter(letter)), counts) << shape;
    }
}

// The differences pile up on one variant without being undone, so each change of sign shows that
// the newest one outranks those before it: letters, then the flag, then the model, then the model
// weight.
TEST_F(ContextVariantTest, OrderGoesByWeightThenModelThenLetters) {
    const CHandBuiltWord word(analizer, "c");
    CContextVariant a(word.FirstChoicePath(), map);
    a.model = &model;
    CContextVariant b(a);
    EXPECT_EQ(CContextVariant::Compare(a, b), 0);
    b.RemoveLetter(0, "e"_letter);
    EXPECT_EQ(CContextVariant::CompareAttributes(a, b), 0);
    // A product of -1 means that swapping the arguments flips the sign, with both results of size
    // one.
    EXPECT_EQ(CContextVariant::Compare(a, b) * CContextVariant::Compare(b, a), -1);

    b.flags.Set(VariantFlag::Confirmed);
    EXPECT_GT(CContextVariant::Compare(a, b), 0);
    CWordModel laterModel(analizer, language->Item(), nullptr);
    b.model = &laterModel;
    EXPECT_LT(CContextVariant::Compare(a, b), 0);
    b.modelWeight = 1;
    EXPECT_GT(CContextVariant::Compare(a, b), 0);
}

// The end of a range is exclusive. MatchLongest may stop early, so the six signs give the first
// three, whereas Match must cover its range exactly and finds nothing for the first four or for an
// empty range.
TEST_F(ContextVariantTest, PunctuationSequencesAreMatchedAgainstCandidates) {
    const CPunctSequences sequences(CommonTrailingPunct);
    const CHandBuiltWord word(analizer, "\").;/,");
    const CContextVariant variant(word.FirstChoicePath(), map);
    EXPECT_EQ(CLetterString(sequences.MatchLongest(variant, 0, 6)).GetNames(), "\" ) .");
    EXPECT_EQ(sequences.MatchLongest(variant, 0, 2).size(), 2u);
    EXPECT_TRUE(sequences.Match(variant, 0, 4).empty());
    EXPECT_TRUE(sequences.Match(variant, 1, 1).empty());
    EXPECT_TRUE(sequences.Match(variant, 4, 6).empty());
    // With the last argument set, the slash may pass for a closing bracket, which completes a
    // known pair with the comma.
    EXPECT_EQ(CLetterString(sequences.Match(variant, 4, 6, true)).GetNames(), ") ,");
    EXPECT_TRUE(CPunctSequences(CommonLeadingPunct).Letters().Has("lozenge"_letter));
}

}  // namespace
}  // namespace Draveth::Testing

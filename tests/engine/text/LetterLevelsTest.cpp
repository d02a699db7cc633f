#include <gtest/gtest.h>

#include <array>

#include "context/models/UnmodelWord.h"
#include "context/search/ContextStack.h"
#include "engine/text/LetterDoubts.h"
#include "engine/text/LetterRecords.h"
#include "engine/text/TextWriter.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "grapheme/translation/GridMap.h"
#include "support/HandBuiltWord.h"
#include "support/TestLanguage.h"

namespace Draveth::Testing {
namespace {

// A letter at an open end of its part is the less doubtful only among letters: beyond each end of the part that it
// stands at, whichever end is open.
TEST(PartEndLevel, NeedsLettersBeyondEachEndOfThePartThatTheLetterStandsAt) {
    const Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CContextAnalizer analizer{language};
    const CGridMap map{SecondaryGridMaps(0), language->Letters(LetterSetKind::All), false};
    const CHandBuiltWord word(analizer, "a.bcd");
    CContextStack::Reset();
    const CContextVariant variant(word.FirstChoicePath(), map);

    struct CCase {
        int index, from, to, level;
    };
    for (const CCase& c : {CCase{2, 2, 3, 3},   // alone, a sign before it and a letter after
                           CCase{3, 3, 4, 2},   // alone, among letters
                           CCase{2, 2, 4, 3},   // first of its part, after a sign
                           CCase{3, 2, 4, 2},   // last of its part, before a letter
                           CCase{4, 3, 5, 2},   // the word's last letter
                           CCase{0, 0, 1, 3},   // the word's first letter, alone before a sign
                           CCase{1, 1, 2, 3}})  // a sign itself
        EXPECT_EQ(PartEndLevel(variant, c.index, c.from, c.to), c.level) << c.index << " in " << c.from << ".." << c.to;
}

// A "C" read as "e" is doubtful because "C" is a letter of English, even where the letters that the user lets the
// words have leave it out; an "e" printed plainly is not.
TEST(LetterDoubts, AnAdditionalTranslationIsDoubtfulWhereTheShapesUsualLetterIsOfTheLanguage) {
    const Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    for (CLetterSet* letters :
         {&language->Item().Letters(LetterSetKind::All), &language->Item().Letters(LetterSetKind::Alphabet),
          &language->Letters(LetterSetKind::All)})
        *letters -= CLetterSet("c C");
    CContextAnalizer analizer{language};
    analizer.CreateProcessors();
    std::vector<CHandPiece> pieces = PiecesOf("the");
    pieces[2].readings = {{"C", 55}};
    CHandBuiltWord word(analizer, "the", pieces);
    ASSERT_EQ(word.Recognize().Text(), u"the");
    const CLetterDoubts doubts(word.Word());
    EXPECT_EQ(doubts.Level(1), 4);
    EXPECT_EQ(doubts.Level(2), 2);
}

// A kind of word that says itself which of its letters the client is to check.
// An "O" printed as an "O" is the shape's own letter, and that settles it: the doubt of a short agreed word that an
// "O" may be a zero is for an "O" that the shape does not usually stand for.
TEST(LetterDoubts, TheShapesOwnLetterIsNotPutInDoubtAsALookAlike) {
    const Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CContextAnalizer analizer{language};
    analizer.CreateProcessors();
    CHandBuiltWord word(analizer, "On", PiecesOf("On"));
    CContextVariant& best = word.Recognize();
    ASSERT_EQ(best.Text(), u"On");
    best.flags.Set(VariantFlag::TookPartInAgreement);
    best.shortestPiece = 1;
    EXPECT_EQ(CLetterDoubts(word.Word()).Level(0), 4);
}

class CDoubtingModel final : public CUnmodelWord {
public:
    CDoubtingModel(CContextAnalizer& analizer, const ITextLanguageItem& item, bool onlyUnread, bool every)
        : CUnmodelWord(analizer, item) {
        doubtsOnlyUnreadLetters = onlyUnread;
        doubtsEveryLetter = every;
    }
};

// Such a model overrides what the letters' readings say, the sure ones and the wrong one alike: it doubts only the
// letters that were not read, which wins, or else every letter, and then no more than doubtful.
TEST(LetterDoubts, AModelCanSayWhichOfItsLettersAreDoubtful) {
    const Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CContextAnalizer analizer{language};
    analizer.CreateProcessors();
    std::vector<CHandPiece> unread = PiecesOf("the");
    unread[2].readings = {{"UNKNOWN", 5}};
    struct CCase {
        bool onlyUnread, every, isLastUnread;
        std::array<int, 3> levels;
    };
    for (const CCase& c : {CCase{false, true, false, {2, 2, 2}}, CCase{false, true, true, {2, 2, 2}},
                           CCase{true, false, false, {4, 4, 4}}, CCase{true, true, true, {4, 4, 2}}}) {
        CHandBuiltWord word(analizer, "the", c.isLastUnread ? unread : PiecesOf("the"));
        CContextVariant& best = word.Recognize();
        ASSERT_EQ(best.LetterCount(), 3);
        // What the readings alone say.
        ASSERT_EQ(CLetterDoubts(word.Word()).Level(c.isLastUnread ? 2 : 1), c.isLastUnread ? 1 : 4);

        CDoubtingModel model(analizer, language->Item(), c.onlyUnread, c.every);
        best.model = &model;
        const CLetterDoubts doubts(word.Word());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(doubts.Level(i), c.levels[i]) << i << " of case " << c.onlyUnread << c.every << c.isLastUnread;
    }
}

class CMarkingModel final : public CUnmodelWord {
public:
    CMarkingModel(CContextAnalizer& analizer, const ITextLanguageItem& item, int strokeSwitch, int strokeCount,
                  int marker)
        : CUnmodelWord(analizer, item) {
        strokeDoubtSwitch = strokeSwitch;
        strokeDoubtCount = strokeCount;
        markerWord = marker;
    }
};

// A model asks for the stroke letters of its short unsure words to be checked by a switch or by a count above 0;
// and the letters of a model that carries a marker say so to the client.
TEST(LetterDoubts, AModelCanAskForTheStrokeLettersOfItsShortWordsToBeChecked) {
    const Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CContextAnalizer analizer{language};
    analizer.CreateProcessors();
    CHandBuiltWord word(analizer, "aII", PiecesOf("aII"));
    CContextVariant& best = word.Recognize();
    ASSERT_EQ(best.LetterCount(), 3);
    ASSERT_FALSE(best.IsConfirmed());
    best.shortestPiece = 3;
    struct CCase {
        int strokeSwitch, strokeCount, marker;
        bool doubted;
    };
    for (const CCase& c : {CCase{0, 0, 0, false}, CCase{0, -1, 3, false}, CCase{1, 0, 0, true}, CCase{0, 1, 0, true}}) {
        CMarkingModel model(analizer, language->Item(), c.strokeSwitch, c.strokeCount, c.marker);
        best.model = &model;
        EXPECT_EQ(CLetterDoubts(word.Word()).Level(1), c.doubted ? 2 : 4) << c.strokeSwitch << " " << c.strokeCount;
        EXPECT_EQ(MakeLetterRecord(best, 1).flags.Has(TextLetterFlag::OfMarkedModel), c.marker != 0) << c.marker;
    }
}

// A letter's record names the user pattern that read the piece, and that pattern's variant, only when the pattern is
// of the letter's own shape; what the pattern weighed is no part of it.
TEST(LetterRecords, NameTheUserPatternOfTheLettersOwnShape) {
    const Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CContextAnalizer analizer{language};
    analizer.CreateProcessors();
    std::vector<CHandPiece> pieces = PiecesOf("ab");
    pieces[0].userShape = "a", pieces[0].userWeight = 48, pieces[0].userPattern = 7;
    pieces[1].userShape = "o", pieces[1].userWeight = 48, pieces[1].userPattern = 9;
    CHandBuiltWord word(analizer, "ab", pieces);
    const CContextVariant& best = word.Recognize();
    ASSERT_EQ(best.LetterCount(), 2);
    const CTextLetterRecord own = MakeLetterRecord(best, 0), other = MakeLetterRecord(best, 1);
    EXPECT_EQ(own.patternReference, 7u);
    EXPECT_EQ(own.patternVariant, 0);
    EXPECT_EQ(other.patternReference, CTextLetterRecord::NoPattern);
    EXPECT_EQ(other.patternVariant, 0);
}

// The lowering and raising marks are one field of two bits: a reading that carries both is written as neither.
TEST(LetterRecords, WriteTheLoweringOrRaisingMarkOnlyWhereItStandsAlone) {
    const Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CContextAnalizer analizer{language};
    analizer.CreateProcessors();
    std::vector<CHandPiece> pieces = PiecesOf("ab");
    pieces[1].readings = {{"b", 55, ScriptPosition::Superscript}};
    CHandBuiltWord word(analizer, "ab", pieces);
    const CContextVariant& best = word.Recognize();
    ASSERT_EQ(best.LetterCount(), 2);
    // No reading is recognised with both marks, so they are given to the one read.
    CRecVariant& reading = best[1].arc->result[best[1].variantIndex];
    struct CCase {
        bool lowered, raised, isSubscript, isSuperscript;
    };
    for (const CCase& c : {CCase{false, false, false, false}, CCase{true, false, true, false},
                           CCase{false, true, false, true}, CCase{true, true, false, false}}) {
        reading.flags.Set(RVF_Subscript, c.lowered);
        reading.flags.Set(RVF_Superscript, c.raised);
        const CTextLetterRecord record = MakeLetterRecord(best, 1);
        EXPECT_EQ(record.flags.Has(TextLetterFlag::Subscript), c.isSubscript) << c.lowered << c.raised;
        EXPECT_EQ(record.flags.Has(TextLetterFlag::Superscript), c.isSuperscript) << c.lowered << c.raised;
    }
}

class CLastResortModel final : public CUnmodelWord {
public:
    CLastResortModel(CContextAnalizer& analizer, const ITextLanguageItem& item) : CUnmodelWord(analizer, item) {
        RegisterModelClass(ModelClass::Emergency);
    }
};

// A word read by the last-resort model puts every letter at the level of a wrong one, and the one the classifiers
// gave no class at all below it.
TEST(LetterDoubts, TheLastResortModelPutsItsLettersAtTheLevelOfAWrongOne) {
    const Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CContextAnalizer analizer{language};
    analizer.CreateProcessors();
    CHandBuiltWord word(analizer, "the", PiecesOf("the"));
    CContextVariant& best = word.Recognize();
    ASSERT_EQ(best.LetterCount(), 3);
    best[1].arc->result[0].firstConfidence = 0;
    ASSERT_EQ(CLetterDoubts(word.Word()).Level(1), 0);

    CLastResortModel model(analizer, language->Item());
    best.model = &model;
    const CLetterDoubts doubts(word.Word());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(doubts.Level(i), i == 1 ? 0 : 1) << i;
}

// A letter that the user taught is sure as a shape, but a word that reads poorly as a whole still puts each of its
// letters in doubt, the taught one among them.
TEST(LetterDoubts, APoorWordDoubtsEvenATaughtLetter) {
    const Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CContextAnalizer analizer{language};
    analizer.CreateProcessors();
    struct CCase {
        bool taught, poor;
        int level;
    };
    for (const CCase& c : {CCase{true, false, 4}, CCase{true, true, 2}, CCase{false, true, 2}}) {
        CHandBuiltWord word(analizer, "the", PiecesOf("the"));
        CContextVariant& best = word.Recognize();
        ASSERT_EQ(best.LetterCount(), 3);
        best[1].arc->result[0].flags.Set(RVF_Taught, c.taught);
        if (c.poor) {
            // -34 over three letters: -11 a letter, below the least of -10.
            best.recognitionWeight = -34;
            best.bonusWeight = 0;
        }
        EXPECT_EQ(CLetterDoubts(word.Word()).Level(1), c.level) << c.taught << c.poor;
    }
}

}  // namespace
}  // namespace Draveth::Testing

/*
 * Trains one small pattern set from a fixed alphabet and reads rendered characters with it through
 * the whole recogniser. A test sets the fixture's allowed graphemes, line type or contour patterns
 * and then calls `Read`, which takes their values at that moment, so a change acts from the next
 * call on. The result is the list of readings, whose order, weights and marks the tests compare.
 * The training is shared by the tests of the process, while the manager and the other fields are
 * made anew for each.
 */
#include <gtest/gtest.h>

#include "classify/character/OmnifontCharRecognizer.h"
#include "classify/contour/ContourPatterns.h"
#include "platform/corvix/Errors.h"
#include "shape/RecognizerImage.h"
#include "support/SmallPatternSets.h"

namespace Draveth::Testing {
namespace {

constexpr std::string_view Alphabet = "abcdefghkmnrtABEHR234569.,'-_";
constexpr CCharOptions RasterOnly{CharOption::Raster, CharOption::RasterGeometry};
constexpr CCharOptions Usual = RasterOnly | CCharOptions{CharOption::Omnifont, CharOption::OmnifontGeometry,
                                                         CharOption::DiffPatterns, CharOption::Alternatives};

class CharRecognizer : public testing::Test {
protected:
    // The pattern files are trained on the first call of `Files` and kept, since training is the
    // same for each test; only the manager is built again.
    CSmallPatternsManager manager{Files()};
    CGridSet allowed = ValidGraphemes();
    CLineTypeFlags lineType;
    const CContourPatterns* contour = nullptr;

    static const CSmallPatternFiles& Files() {
        static const CSmallPatternFiles files = TrainSmallPatterns(Alphabet);
        return files;
    }

    // The recogniser fills `list` by reference: `Recognize` collects the readings and `Refine`
    // then works on the same list, so the order of the two calls matters.
    CRecVariantList Read(const CMetricImage& piece, CCharOptions options = Usual) {
        CRecVariantList list;
        CRecVariant best;
        COmnifontCharRecognizer recognizer(manager.Raster().MakeComparisonImage(piece), piece, 0, list, options, {},
                                           lineType, best, allowed, 0, nullptr);
        // The sets have to be in place before `Recognize`. `contour` is null unless a test has
        // pointed it at patterns of its own, which must outlive the call.
        recognizer.patterns = {&manager.Raster(), &manager.Omnifont(), contour};
        recognizer.Recognize();
        recognizer.Refine();
        return list;
    }

    // The result points into `list`, so it may be used only while that list lives; a temporary
    // list lasts to the end of the full expression. Null means that the grapheme was not read.
    static const CRecVariant* Find(const CRecVariantList& list, Grapheme grapheme) {
        const auto found = std::ranges::find(list, grapheme, &CRecVariant::grapheme);
        return found == list.end() ? nullptr : found;
    }
};

TEST_F(CharRecognizer, ReadsSizesThatItWasNotTaught) {
    // Gathers the failures over all sizes, an empty list included: 29 characters in three sizes
    // make 87 readings, of which two may go wrong.
    std::string misread;
    for (const double size : {40, 57, 120}) {
        for (const char character : Alphabet) {
            const std::string text(1, character);
            const CRecVariantList list = Read(RenderPiece(text, size));
            EXPECT_TRUE(std::ranges::all_of(list, IsValidRecVariant));
            if (list.empty() || list[0].grapheme != GraphemeByNameA(text))
                misread += character;
        }
    }
    // Three samples of a character make no real classifier.
    EXPECT_LE(misread.size(), 2u) << misread;
}

TEST_F(CharRecognizer, ASureRasterReadingLimitsTheOmnifontToItsLookAlikes) {
    const CMetricImage piece = RenderPiece("h");
    const CRecVariantList list = Read(piece);
    EXPECT_EQ(list[0].raster.distance, 0);
    ASSERT_NE(Find(list, "b"_grapheme), nullptr);
    EXPECT_TRUE(Find(list, "b"_grapheme)->Has(RVF_Omnifont));

    for (const CRecVariant& entry : Read(piece, Usual.Without(CharOption::DiffPatterns) | CharOption::TrustFastPhase))
        EXPECT_FALSE(entry.Has(RVF_Omnifont));

    // From here on the set shrinks. It is empty when the last check runs, so the assertion must
    // come even where no grapheme could be read at all.
    allowed.Remove("h"_grapheme);
    EXPECT_EQ(Find(Read(piece), "h"_grapheme), nullptr);
    allowed.Empty();
    EXPECT_TRUE(Read(piece).empty());
    // Asking for user patterns without giving them is the caller's mistake, whatever the piece may be.
    EXPECT_THROW(Read(piece, Usual | CharOption::UserPatterns), Cvx::CAssertionFailure);
}

TEST_F(CharRecognizer, AsksTheContourClassifierOnlyWhenInDoubt) {
    // The alphabet holds "4" but no "W", so only the contour patterns can name the second piece.
    const CMetricImage known = RenderPiece("4"), unknown = RenderPiece("W");
    CContourFile contents;
    for (const auto& [grapheme, piece] : {std::pair{"4"_grapheme, known}, {"W"_grapheme, unknown}}) {
        // Each pattern is made from the features of its own piece, cut at 31, so that the piece
        // matches it closely.
        std::ranges::transform(CRecognizerImage(piece).ContourFeatures().values,
                               contents.patterns.emplace_back(CFeaturePattern{{grapheme, 0}}).descriptors.begin(),
                               [](int value) { return MakeFeatureDescriptor(std::min(value, 31), 7); });
    }
    const CContourPatterns patterns(u"Normal", contents);
    contour = &patterns;
    EXPECT_FALSE(Read(known, RasterOnly | CharOption::Contour)[0].Has(RVF_Contour));
    EXPECT_EQ(Read(unknown, RasterOnly | CharOption::Contour)[0].grapheme, "W"_grapheme);
}

TEST_F(CharRecognizer, PositionDecidesBetweenMarksOfOneShape) {
    const CCharOptions options = Usual | CharOption::Punctuation;
    EXPECT_EQ(Read(RenderPiece(",", 42, 23), options)[0].grapheme, "'"_grapheme);
    EXPECT_EQ(Read(RenderPiece("-", 42, -13), options)[0].grapheme, "_"_grapheme);

    // Punctuation is passed alone, not added to `Usual`, so no raster or omnifont reading is asked
    // for here.
    const CRecVariantList list = Read(RenderPiece("."), CharOption::Punctuation);
    ASSERT_GE(list.Count(), 2);
    EXPECT_EQ(RecVariantToString(list[0]), "./p0(30, p0)");
    EXPECT_EQ(RecVariantToString(list[1]), ",/p-1(20, p0)");
}

TEST_F(CharRecognizer, ReadsIndexesOnlyInOrdinaryPrint) {
    const CCharOptions options = Usual | CCharOptions{CharOption::Raised, CharOption::Lowered};
    for (const auto& [raisedBy, mark] : {std::pair{18, RVF_Superscript}, {-12, RVF_Subscript}}) {
        CMetricImage piece = RenderPiece("2", 42, raisedBy);
        piece.height = 32;
        // The round before has left the typewriter type behind, under which no shifted reading is
        // given.
        lineType = {};
        const CRecVariantList list = Read(piece, options);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list[0].grapheme, "2"_grapheme);
        EXPECT_TRUE(list[0].Has(mark));
        lineType = LineType::Typewriter;
        EXPECT_TRUE(std::ranges::none_of(Read(piece, options), &CRecVariant::IsShifted));
    }
}

TEST_F(CharRecognizer, SubstitutesDependOnTheLine) {
    const CCharOptions options = RasterOnly | CharOption::PositionSubstitutes;
    EXPECT_EQ(RecVariantToString(Read(RenderPiece("m"), options)[1]), "rn(53, i)");

    // The same "c" gets "e" as a substitute on a struck through line, and no synthetic reading at
    // all on a plain one.
    lineType = LineType::StruckThrough;
    EXPECT_EQ(Find(Read(RenderPiece("c"), options), "e"_grapheme)->weight, 54);
    lineType = {};
    const CRecVariantList plain = Read(RenderPiece("c"), options);
    EXPECT_TRUE(std::ranges::none_of(plain, [](const CRecVariant& entry) { return entry.Has(RVF_Synthetic); }));
}

}  // namespace
}  // namespace Draveth::Testing

#include <gtest/gtest.h>

#include "classify/user/Cache.h"
#include "fragment/ScriptedFragment.h"
#include "fragment/SpoiltLine.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/Settings.h"
#include "support/FragmentReading.h"
#include "support/LineSource.h"
#include "support/SmallPatternSets.h"
#include "support/TextArt.h"

// Fragments read by the real classifiers, with patterns made from the font that they are printed in.

namespace Draveth::Testing {
namespace {

constexpr double Size = 42;

class Recognition : public testing::Test {
protected:
    CSmallPatternsManager manager{TrainSmallPatterns(
        "abdehmnrtuc.", 3, {{"/_up"_grapheme, "´"}, {":_up"_grapheme, "¨"}, {"^_up"_grapheme, "ˆ"}})};
    CFakeFragmentServices services{"a b d e h m n r t u c . e/ u: a^"_graphemes};
    CRecognitionState state;

    Recognition() {
        services.patterns = {.raster = &manager.Raster(), .omnifont = &manager.Omnifont()};
        services.accentsAbove = "/_up :_up ^_up"_graphemes;
        services.bases = "a e u"_graphemes;
    }

    std::unique_ptr<CLineFragment> Read(const CQueuedInterval& entry, FragmentFlags flags,
                                        const CLineFragment* earlier = nullptr) {
        auto fragment = CreateFragment(state, entry, flags, earlier);
        fragment->Recognize();
        return fragment;
    }

    std::string ReadLine(const CRenderedLine& rendered, FragmentFlags flags = {}) {
        const Cvx::CPtr<CLine> line = CreateLine(LineSourceOf(rendered));
        state = {};
        std::string text;
        for (int i = 0; i < line->IntervalCount(); ++i) {
            const auto fragment = Read({line, i}, flags);
            state.position = fragment->Position();
            text += (i > 0 ? " " : "") + TextOf(*fragment);
        }
        return text;
    }
};

TEST_F(Recognition, ReadsWordsWithTheirBoxes) {
    const std::string text = "a beard ended the debate.";
    EXPECT_EQ(ReadLine(RenderLine(text, {.size = Size})), text);
    EXPECT_EQ(ReadLine(RenderLine(text, {.size = Size}), FragmentFlag::Careful), text);

    const CRenderedLine word = RenderLine("thunder", {.size = Size, .tracking = 1});
    CLineSource source = LineSourceOf(word);
    source.description.origin = {100, 0};
    const auto fragment = Read({CreateLine(source), 0}, {});
    ASSERT_EQ(fragment->BestPath().size(), word.letters.size());
    for (size_t i = 0; i < word.letters.size(); ++i)
        EXPECT_EQ(Cvx::CRect(fragment->BestPath()[i]->Summary().rect), word.letters[i].box.Shifted(100, 0));
}

TEST_F(Recognition, GivesTheLettersOfAnItalicWordTheirSlantBack) {
    const CRenderedLine word = RenderLine("bead", {.font = SerifItalicFont, .size = Size, .tracking = 5});
    const auto fragment = Read({UprightLineOf(word, {1, 4}), 0}, {});
    ASSERT_EQ(fragment->BestPath().size(), word.letters.size());
    for (size_t i = 0; i < word.letters.size(); ++i) {
        EXPECT_NEAR(fragment->BestPath()[i]->Summary().rect.left, word.letters[i].box.left, 1);
        EXPECT_NEAR(fragment->BestPath()[i]->Summary().rect.right, word.letters[i].box.right, 1);
    }
}

TEST_F(Recognition, RecoversLettersThatTouch) {
    for (const std::string word : {"hunted", "number", "thunder"}) {
        const Cvx::CPtr<CLine> line = CreateLine(LineSourceOf(RenderLine(word, {.size = Size, .tracking = -2})));
        ASSERT_LE(line->GapCount(), std::ssize(word)) << "some letters touch";
        EXPECT_TRUE(CanSpell(*Read({line, 0}, FragmentFlag::Careful)->FirstSplitter(), word)) << word;
    }
}

TEST_F(Recognition, RecoversBrokenLetters) {
    CRenderedLine rendered = RenderLine("unmade", {.size = Size, .tracking = 1});
    CTextArt art = ArtFromImage(rendered.image);
    for (const CRenderedLetter& letter : rendered.letters)
        if (letter.character == 'n' || letter.character == 'm')
            for (std::string& row : art)
                row[letter.box.left + 8] = '.';
    rendered.image = ImageFromArt(art);
    EXPECT_TRUE(
        CanSpell(*Read({CreateLine(LineSourceOf(rendered)), 0}, FragmentFlag::Careful)->FirstSplitter(), "unmade"));
}

TEST_F(Recognition, PutsAccentedLettersTogetherFromBodyAndMark) {
    EXPECT_EQ(ReadLine(RenderLine("bâté über", {.size = Size, .tracking = 1})), "ba^te/ U:ber");
}

// The user patterns know the bare letter only. Under its accent they read it on the body, and that reading, better than
// any they give the whole piece, is the piece's second one: the piece and the bodies cut from it share their best. The
// body, offered beside the piece as one of its own, keeps the second reading that its recognition left.
TEST_F(Recognition, APieceTakesTheUserPatternReadingOfItsBody) {
    const Cvx::CPtr<CCache> cache = CreateCacheForParams();
    services.userPatterns = &*cache;
    const auto readAlone = [&](const char* text) {
        auto fragment = Read({CreateLine(LineSourceOf(RenderLine(text, {.size = Size}))), 0}, {});
        const std::vector<CImageRecognizer*> path = fragment->BestPath();
        EXPECT_EQ(path.size(), 1u) << text;
        return std::pair{std::move(fragment), path.empty() ? nullptr : path[0]};
    };
    for (int round = 0; round < 4; ++round) {
        const auto [fragment, piece] = readAlone("e");
        ASSERT_NE(piece, nullptr);
        piece->UserPatternHook("e"_grapheme, WordReliability::Sure, PositionMark{}, CRecVariant::NoPercentage);
    }
    const auto [plainFragment, plain] = readAlone("e");
    const auto [accentedFragment, accented] = readAlone("é");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(accented, nullptr);
    ASSERT_EQ(plain->SecondGrapheme(), "e"_grapheme);
    EXPECT_EQ(TextOf(*accentedFragment), "e/");
    EXPECT_EQ(accented->SecondGrapheme(), "e"_grapheme);
    EXPECT_GE(accented->SecondConfidence(), plain->SecondConfidence() - 3);

    const CImageRecognizer* body = nullptr;
    for (const CImageRecognizer& arc : accented->From().Pieces())
        if (&arc.To() == &accented->To() && arc.Rect().top > accented->Rect().top)
            body = &arc;
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->SecondGrapheme(), "e"_grapheme);
    EXPECT_GE(body->SecondConfidence(), plain->SecondConfidence() - 3);
}

// Turned for the classifiers, a piece has its base line in its last row.
TEST_F(Recognition, TurnsPiecesForVerticalText) {
    Cvx::OverrideSetting("Draveth\\Omnifont\\RotatedVerticalText=true");
    const auto fragment = Read({CreateLine(LineSourceOf(RenderLine("thunder", {.size = Size, .tracking = 1}))), 0}, {});
    Cvx::ResetSettings();
    ASSERT_FALSE(fragment->BestPath().empty());
    for (const CImageRecognizer* piece : fragment->BestPath()) {
        const CMetricImage& turned = piece->ClassifierImage();
        EXPECT_EQ(turned.Rows(), piece->Piece().Width());
        EXPECT_EQ(turned.baseLine, turned.Rows() - 1);
    }
}

TEST_F(Recognition, TakesOverThePiecesOfAnEarlierReading) {
    const CQueuedInterval entry(CreateLine(LineSourceOf(RenderLine("breathe", {.size = Size, .tracking = 1}))), 0);
    auto first = Read(entry, {});
    // As if a piece without its accent had lent each its weight: the readings keep that weight, and so the mark.
    for (const CImageSplitter& splitter : first->Splitters())
        for (CImageRecognizer& piece : splitter.Pieces())
            piece.flags.Set(PieceFlag::LiftedByPart);
    const auto second = Read(entry, FragmentFlag::Careful, first.get());
    // The copy keeps every reading as it stood; the take-over then drops the unknown one.
    for (const CImageRecognizer* piece : first->BestPath()) {
        const auto copy = static_cast<const CRasterImageRecognizer*>(piece)->TakeOver(*second);
        ASSERT_EQ(copy->result.Count(), piece->result.Count());
        copy->RemoveUnknownReading();
        std::vector<std::pair<Grapheme, int>> kept;  // grapheme and weight
        for (const CRecVariant& reading : piece->result)
            if (reading.grapheme != GraphemeUnknown)
                kept.emplace_back(reading.grapheme, reading.weight);
        ASSERT_LT(kept.size(), static_cast<size_t>(piece->result.Count()));
        ASSERT_EQ(copy->result.Count(), std::ssize(kept));
        for (int i = 0; i < copy->result.Count(); ++i) {
            EXPECT_EQ(copy->result[i].grapheme, kept[i].first);
            EXPECT_EQ(copy->result[i].weight, kept[i].second);
        }
    }
    first.reset();
    EXPECT_EQ(TextOf(*second), "breathe");
    for (const CImageRecognizer* piece : second->BestPath()) {
        EXPECT_TRUE(piece->flags.HasAll({PieceFlag::TakenOver, PieceFlag::LiftedByPart}));
        EXPECT_EQ(std::ranges::count(piece->result, GraphemeUnknown, &CRecVariant::grapheme), 1);
    }
}

// Every parameter set that reads words has structural patterns, so a decision asked without them is a fault of the
// set's maker, not a reading of which nothing is known.
TEST(StructuralDecision, IsAFaultWithoutStructuralPatterns) {
    struct CWithoutStructuralPatterns : CFakeFragmentServices {
        using CFakeFragmentServices::CFakeFragmentServices;
        CCharPatternSets GetPatternSets(CLineTypeFlags) override { return patterns; }
    };
    CSmallPatternsManager manager{TrainSmallPatterns("abde", 3)};
    CWithoutStructuralPatterns services{"a b d e"_graphemes};
    services.patterns = {.raster = &manager.Raster(), .omnifont = &manager.Omnifont()};
    CRecognitionState state;
    const auto fragment =
        CreateFragment(state, {CreateLine(LineSourceOf(RenderLine("bead", {.size = Size, .tracking = 1}))), 0}, {});
    // A piece read in full is given the structural patterns; one read before that asks for them for a decision.
    EXPECT_THROW(fragment->Recognize(), Cvx::CAssertionFailure);
    CImageRecognizer& piece = *fragment->FirstSplitter()->Pieces().begin();
    ASSERT_TRUE(piece.HasReadings());
    EXPECT_THROW(piece.GetDecisionOf(0), Cvx::CAssertionFailure);
}

TEST_F(Recognition, FollowsASlopingBaseLine) {
    CRenderedLine rendered = RenderLine("near dare area rare tear near", {.size = Size, .tracking = 1});
    const CTextArt level = ArtFromImage(rendered.image);
    const int width = rendered.image.Width(), height = rendered.image.Height();
    rendered.image = ImageFromPixels(width, height + width / 40, [&](int x, int y) {
        const int row = y - x / 40;
        return row >= 0 && row < height && level[row][x] == '#';
    });
    EXPECT_EQ(ReadLine(rendered), "near dare area rare tear near");
    // The line climbs one whole row every 40 columns, as drawn above.
    const int climb = rendered.letters.back().box.left / 40;
    EXPECT_NEAR(state.position.baseRow, rendered.baseLine + climb, 2);
}

TEST_F(Recognition, FindsAPathThroughSpoiltPrintThatTouchesTheEdgesOfItsLine) {
    std::mt19937 random(2);
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        CRenderedLine rendered = SpoiltLine(random, round % 2 ? SerifFont : SerifItalicFont);
        if (round % 3 != 0) {
            const int top = rendered.baseLine - rendered.xHeight * 4 / 3,
                      bottom = rendered.baseLine + rendered.xHeight / 4;
            rendered.image = rendered.image.CutRect({0, top, rendered.image.Width(), bottom});
            rendered.baseLine -= top;
        }
        const Cvx::CPtr<CLine> line = CreateLine(LineSourceOf(rendered));
        for (int i = 0; i < line->IntervalCount(); ++i) {
            const auto first = Read({line, i}, {});
            EXPECT_FALSE(first->IsEmpty());
            EXPECT_FALSE(
                Read({line, i}, {FragmentFlag::Careful, FragmentFlag::FullStructural}, first.get())->IsEmpty());
        }
    }
}

/// Read by the real classifiers, but sure of itself from its first look wherever it covers a printed letter.
class CSurePiece : public CScriptedPiece {
public:
    using CScriptedPiece::CScriptedPiece;
    void Prerecognize(bool cleanCut) override {
        CRasterImageRecognizer::Prerecognize(cleanCut);
        for (const CRecVariant& reading : Readings()(Rect()))
            second = MakeReading(reading.grapheme, 60, RVF_Raster);
    }
    void Recognize(RivalPieces rivals) override { CRasterImageRecognizer::Recognize(rivals); }
};

TEST_F(Recognition, ASurePieceKeepsItsReadingsWhereSurePiecesAreTrusted) {
    const CRenderedLine rendered = RenderLine("breathed", {.size = Size, .tracking = 1});
    const CQueuedInterval entry(CreateLine(LineSourceOf(rendered)), 0);
    CScriptedFragment<CFirstPassSplitter, CSurePiece> fragment(state, entry, LettersOf(rendered),
                                                               FragmentFlag::TrustConfidentPieces);
    fragment.Recognize();
    EXPECT_EQ(TextOf(fragment), "breathed");
}

/// Sure of itself from its first look wherever it stands.
class CSureEverywherePiece : public CScriptedPiece {
public:
    using CScriptedPiece::CScriptedPiece;
    void Prerecognize(bool cleanCut) override {
        CRasterImageRecognizer::Prerecognize(cleanCut);
        second = MakeReading("o"_grapheme, 60, RVF_Raster);
    }
    void Recognize(RivalPieces rivals) override { CRasterImageRecognizer::Recognize(rivals); }
};

// Only a piece that the checks take for more than one character keeps the image that the classifiers saw. Any other,
// however weakly it was read, hands each later reader its piece measured afresh: the same pixels, so the same figures,
// and nothing of the reading is lost by it.
TEST_F(Recognition, APieceReadAsOneCharacterKeepsNoClassifiedImage) {
    const CRenderedLine rendered = RenderLine("breathed", {.size = Size, .tracking = 1});
    const CQueuedInterval entry(CreateLine(LineSourceOf(rendered)), 0);
    const Script letters = LettersOf(rendered);
    CScriptedFragment<CFirstPassSplitter, CSureEverywherePiece> fragment(state, entry, letters);
    fragment.Recognize();
    const std::vector<CImageRecognizer*> path = fragment.BestPath();
    ASSERT_GE(path.size(), 3u);
    CImageSplitter& start = *fragment.FirstSplitter();
    std::unique_ptr<CImageRecognizer> across = start.GetArcTo(path[2]->To(), false);
    ASSERT_NE(across, nullptr);
    CImageRecognizer& piece = start.AddArc(std::move(across), path[2]->To());
    piece.Recognize(RivalPieces::Forbidden);
    ASSERT_LE(piece.BestWeight(), GoodWeight);
    ASSERT_FALSE(piece.flags.Has(PieceFlag::MergeRejected));
    const Cvx::CPtr<const CRecognizerImage> image = piece.PieceWithViews();
    EXPECT_NE(image.Ptr(), piece.PieceWithViews().Ptr());
    EXPECT_EQ(image->Descriptor().rect, piece.Rect());
    EXPECT_TRUE(image->Descriptor().image.IsEqual(piece.Piece().image));
}

TEST_F(Recognition, APieceLeftUnreadBesideASureSiblingKeepsWhatItsFirstLookFound) {
    const CRenderedLine rendered = RenderLine("breathed", {.size = Size, .tracking = 1});
    const CQueuedInterval entry(CreateLine(LineSourceOf(rendered)), 0);
    const Script letters = LettersOf(rendered);
    CScriptedFragment<CFirstPassSplitter, CSureEverywherePiece> fragment(state, entry, letters,
                                                                         FragmentFlag::TrustConfidentPieces);
    fragment.Recognize();
    CImageSplitter& start = *fragment.FirstSplitter();
    CImageRecognizer& sibling = *start.Pieces().begin();
    ASSERT_TRUE(sibling.IsConfident());
    CImageRecognizer& piece = start.AddArc(std::make_unique<CSureEverywherePiece>(sibling, letters), sibling.To());
    piece.Prerecognize(true);
    piece.Recognize(RivalPieces::Allowed);
    EXPECT_FALSE(piece.HasReadings());
    EXPECT_EQ(piece.SecondGrapheme(), "o"_grapheme);
    EXPECT_EQ(piece.SecondConfidence(), 60);
    EXPECT_TRUE(piece.IsConfident());
}

}  // namespace
}  // namespace Draveth::Testing

namespace Draveth::Testing {
namespace {

// A shape that stands for one string only may be strong however many letters that string holds; one that stands for
// several strings, such as "c" for the Latin and the Cyrillic letter, may not.
TEST(RasterPieceFinish, CallsAReadingStrongByTheCountOfItsStringsNotTheirLength) {
    const CGridMap& letters = PrimaryGridMaps(0);
    ASSERT_EQ(letters.Strings("fi"_grapheme).Count(), 1);
    ASSERT_EQ(letters.Strings("fi"_grapheme).Length(), 2);
    ASSERT_GT(letters.Strings("c"_grapheme).Count(), 1);
    ASSERT_EQ(letters.Strings("d"_grapheme).Count(), 1);

    const CRenderedLine rendered = RenderLine("oo", {.size = 42, .tracking = 4});
    const Cvx::CPtr<CLine> line = CreateLine(LineSourceOf(rendered));
    const CScriptedSession session;
    for (const auto& [name, isStrong] : {std::pair{"fi", true}, {"c", false}, {"d", true}}) {
        const Script script = [&, name](const Cvx::CRect& piece) {
            std::vector<CRecVariant> readings = LettersOf(rendered, 0)(piece);
            for (CRecVariant& reading : readings)
                reading = Reading(name, 56);
            return readings;
        };
        const auto fragment = session.Read(line, script);
        ASSERT_EQ(fragment->BestPath().size(), 2u) << name;
        for (const CImageRecognizer* piece : fragment->BestPath())
            EXPECT_EQ(piece->Summary().flags.Has(LetterPieceFlag::Strong), isStrong) << name;
    }
}

/// "oo" read on a rendered line: its second piece and the splitter that owns it are what the tests below add to.
struct CTwoRoundLetters {
    CRenderedLine rendered = RenderLine("oo", {.size = 42, .tracking = 4});
    Cvx::CPtr<CLine> line = CreateLine(LineSourceOf(rendered));
    CScriptedSession session;
    std::unique_ptr<CLineFragment> fragment = session.Read(line, LettersOf(rendered, 0));
};

// A piece is marked as starting after its owner's cut when its own cut lies wholly right of that one, as cuts of one
// image are compared: a cut that meets the owner's in the upper rows and bends round two columns of ink below does,
// and the owner's own cut does not.
TEST(RasterPieceFinish, MarksAPieceThatStartsAfterItsOwnerOnlyWhereItsCutLiesWhollyRight) {
    const CTwoRoundLetters oo;
    ASSERT_EQ(oo.fragment->BestPath().size(), 2u);
    const CImageRecognizer& second = *oo.fragment->BestPath()[1];
    CImageSplitter& owner = second.From();

    CRLEBound bent = owner.Cut().Clone();
    std::vector<int> rows;
    for (int y = 0; y < bent.RowCount(); ++y)
        rows.push_back(bent.PositionAt(y) + (y >= bent.RowCount() / 2 + 1 ? 2 : 0));
    bent.SetPositions(rows);
    ASSERT_EQ(bent.Compare(owner.Cut()), CutOrder::Right);
    CGraphicBounds bentStart = owner.Bound();
    bentStart.MaxWith(bent);

    for (const auto& [start, isAfter] :
         {std::pair{bentStart, true}, {second.To().Bound(), true}, {owner.Bound(), false}}) {
        CImageRecognizer& piece = owner.AddArc(
            std::make_unique<CRasterImageRecognizer>(second.Piece(), second.Fragment(), start), second.To());
        piece.FinishResult();
        EXPECT_EQ(piece.Summary().flags.Has(LetterPieceFlag::StartsAfterOwner), isAfter);
    }
}

// Finishing marks the result as final; a raster piece then puts its strong-reading test in that mark's place, so a weak
// reading of a finished piece is not taken for a strong one.
TEST(RasterPieceFinish, MarksTheResultFinishedThenPutsTheStrongTestInItsPlace) {
    const CTwoRoundLetters oo;
    ASSERT_EQ(oo.fragment->BestPath().size(), 2u);
    const CImageRecognizer& second = *oo.fragment->BestPath()[1];
    CImageSplitter& owner = second.From();
    CImageRecognizer& piece = owner.AddArc(
        std::make_unique<CRasterImageRecognizer>(second.Piece(), second.Fragment(), owner.Bound()), second.To());
    piece.result.Add(Reading("o", 40));
    ASSERT_FALSE(piece.Summary().flags.Has(LetterPieceFlag::ResultFinished));
    piece.CImageRecognizer::FinishResult();
    EXPECT_TRUE(piece.Summary().flags.Has(LetterPieceFlag::ResultFinished));
    piece.FinishResult();
    EXPECT_FALSE(piece.Summary().flags.Has(LetterPieceFlag::Strong));
}

// A piece that is likely two characters has every reading lowered after its best weight is noted; what a reading other
// than the best gives up is measured from the best one as it ends.
TEST(RasterPieceFinish, TakesTheReferenceWeightFromTheReadingsAsTheyEnd) {
    const CTwoRoundLetters oo;
    ASSERT_EQ(oo.fragment->BestPath().size(), 2u);
    const CImageRecognizer& second = *oo.fragment->BestPath()[1];
    CImageSplitter& owner = second.From();
    for (const bool isLikelyTwo : {false, true}) {
        CImageRecognizer& piece = owner.AddArc(
            std::make_unique<CRasterImageRecognizer>(second.Piece(), second.Fragment(), owner.Bound()), second.To());
        piece.result.Add(Reading("o", 52));
        piece.result.Add(Reading("c", 48));
        piece.flags.Set(PieceFlag::MergeRejected, isLikelyTwo);
        piece.FinishResult();
        EXPECT_EQ(piece.Summary().bestWeight, 52);
        EXPECT_EQ(piece.Summary().referenceWeight, isLikelyTwo ? 50 : 52);
    }
}

}  // namespace
}  // namespace Draveth::Testing

// Lines read with the standard patterns and dictionaries, to see which hypothesis wins.

#include <gmock/gmock.h>

#include <algorithm>

#include "client/objects/RecognizerParams.h"
#include "engine/session/RecognizerPatternsManager.h"
#include "engine/session/SessionState.h"
#include "engine/text/AcceptedReadings.h"
#include "fragment/hypotheses/TextRecognizer.h"
#include "fragment/hypotheses/normal/NormalHypothesis.h"
#include "fragment/hypotheses/transforms/BinarHypothesis.h"
#include "fragment/hypotheses/transforms/TransformHypotheses.h"
#include "line/kinds/MultiFragmentLine.h"
#include "platform/corvix/Text.h"
#include "support/ClientFakes.h"
#include "support/LineSource.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

using enum HypothesisKind;
using testing::Contains;
using testing::Each;

/// Keeps the readings of the lines that it is given.
class Hypotheses : public testing::Test, private CTextRecognizer {
protected:
    std::vector<HypothesisKind> winners;
    CNormalHypotheses readings;
    /// Both are given to every line.
    Cvx::CPtr<CImageWithThresholds> binarizations;
    CLineFlags lineFlags;
    /// Where the lines stand on the page.
    int left = 0;
    /// 1 for lines that run right to left, which are read from their mirror images.
    int directionIndex = 0;

    Hypotheses()
        : CTextRecognizer(
              {RecognitionFlag::AlternativesAllowed, RecognitionFlag::FullSearch, RecognitionFlag::MirrorAllowed}) {
        Client::CRecognizerParams::RegisterClasses();
        IFragmentServices::SetCurrent(&services);
        SelectLanguages({"English"});
    }
    ~Hypotheses() override {
        readings.clear();
        services.EndRequest();
        services.Reset();
    }

    void SelectLanguages(const std::vector<std::string>& names) {
        Client::CRecognizerParams params;
        for (const std::string& name : names)
            params.language->Add(Client::CTextLanguageItem::Standard(Client::FindReadableLanguage(name), {}));
        CFakeBlock block;
        block.paramsId = services.Pool().AddParams(params);
        StandardPatterns().LoadPatterns(services.Pool().CollectGraphemes(0));
        services.SelectBlockParams(block);
    }

    /// The words of the lines, with a blank after each that is not glued to the next.
    std::string Read(const std::vector<CRenderedLine>& lines) {
        winners.clear();
        readings.clear();
        for (const CRenderedLine& line : lines) {
            CLineSource source = LineSourceOf(line);
            source.binarizations = binarizations;
            source.description.flags |= lineFlags;
            source.description.origin.x = left;
            source.directionIndex = directionIndex;
            if (directionIndex == 1)
                source.image.MirrorHorizontally();
            source.description.previousLineNumber = lineNumber;
            source.description.lineNumber = ++lineNumber;
            RecognizeLine(CreateLine(source), &line == &lines.back(), true, true);
        }
        AgreeLine(readings, {}, state.monospaceCell);
        std::u16string text;
        for (const auto& reading : readings)
            for (const CContextFragment* word : reading->Words())
                text += word->Best().Text() + (word->TestGlueFlags() ? u"" : u" ");
        return Cvx::ToUtf8(text);
    }

    int ExtraPasses() const { return state.extraPasses; }

private:
    const Cvx::CPtr<IRecognizerSession> session = CreateRecognizerSession();
    CSessionState services;
    int lineNumber = 0;

    bool TakeHypothesis(std::unique_ptr<CFragmentHypothesis> hypothesis) override {
        winners.push_back(hypothesis->Kind());
        std::ranges::move(SplitIntoReadings(std::move(hypothesis)), std::back_inserter(readings));
        return true;
    }
    const CLeftContext* GetLineContext() const override { return nullptr; }
};

TEST_F(Hypotheses, UprightPrintKeepsTheNormalReadingAndItalicsGetTheirOwn) {
    EXPECT_EQ(Read({RenderLine("I saw a lantern, burning brightly.")}), "I saw a lantern, burning brightly. ");
    EXPECT_THAT(winners, Each(Normal));
    EXPECT_EQ(Read({RenderLine("lanterns burning brightly", {.font = SerifItalicFont})}), "lanterns burning brightly ");
    EXPECT_THAT(winners, Each(Italic));
    EXPECT_EQ(Read({RenderLine("until morning")}), "until morning ");
    EXPECT_THAT(winners, Each(Normal));
}

TEST_F(Hypotheses, AnUnderlineIsErased) {
    CRenderedLine line = RenderLine("quietly trying people");
    CTextArt art = ArtFromImage(line.image);
    for (int y = line.baseLine + 4; y < line.baseLine + 7; y++)
        std::fill(art[y].begin() + line.words.front().left, art[y].begin() + line.words.back().right, '#');
    line.image = ImageFromArt(art);
    EXPECT_EQ(Read({line}), "quietly trying people ");
    EXPECT_THAT(winners, Each(Underline));
}

TEST_F(Hypotheses, CondensedPrintIsStretched) {
    CRenderedLine line = RenderLine("enormous  numbers  everywhere", {.size = 80});
    line.image = line.image.StretchTo(line.image.Width() * 33 / 100, line.image.Height());
    EXPECT_EQ(Read({line}), "enormous numbers everywhere ");
    ASSERT_THAT(winners, Contains(Condensed));
    const CContextVariant& last = readings.back()->Words().back()->Best();
    const int narrowedRight = line.words.back().right * 33 / 100;  // in whole pixels, as the stretch narrows the image
    EXPECT_NEAR(last.Letters().back().piece->rect.right, narrowedRight, 2);

    // The stretched line keeps the page's origin as it is.
    left = 700;
    EXPECT_EQ(Read({line}), "enormous numbers everywhere ");
    ASSERT_THAT(winners, Contains(Condensed));
    EXPECT_NEAR(readings.back()->Words().back()->Best().Letters().back().piece->rect.right, left + narrowedRight, 2);
}

/// As if the line came from a grey page whose other binarisations show it unspoilt.
Cvx::CPtr<CImageWithThresholds> BinarizationsOf(const CRenderedLine& line) {
    const CLineRecord record(line.baseLine, line.baseLine - line.xHeight, line.image.Height(), 0);
    const auto images = Cvx::MakeObject<CImageWithThresholds>(line.gray, record, 0);
    images->lightImage = images->darkImage = line.image;
    return images;
}

TEST_F(Hypotheses, PrintWithoutHairlinesIsThickenedOrTakenFromADarkerImage) {
    const CRenderedLine whole = RenderLine("enormous numbers everywhere", {.size = 70});
    CRenderedLine line = whole;
    for (int turn = 0; turn < 2; turn++) {
        line.image.RemoveShortRuns(4);
        line.image = line.image.Transpose();
    }
    Read({line});
    EXPECT_THAT(winners, Contains(SuperThin));
    binarizations = BinarizationsOf(whole);
    EXPECT_THAT(Read({line}), testing::StartsWith("enormous numbers "));
    EXPECT_THAT(winners, Contains(Darker));
}

// A line made over a part reads its own parts again from the lighter image, cut at their columns in the part: its
// binarisations have to start where the part does, or the second word would be cut from the first.
TEST_F(Hypotheses, APartsLineCutsItsLighterImageWhereThePartStands) {
    CRenderedLine line = RenderLine("enormous numbers everywhere", {.size = 70});
    CLineSource source = LineSourceOf(line);
    source.binarizations = BinarizationsOf(line);
    const CQueuedInterval part(CreateLine(source), 1);
    ASSERT_GT(part.offset.x, 0);
    const Cvx::CPtr<CLine> partLine =
        Cvx::MakeObject<CMultiFragmentLine>(part, std::span<const int>(), part.DeriveBinarizations());
    ASSERT_TRUE(partLine->Prepare());
    const CRLEImage ownImage = CBinarHypothesis::MakeImage({partLine, 0}, 1);
    EXPECT_TRUE(ownImage.IsEqual(CBinarHypothesis::MakeImage(part, 1)));
    EXPECT_TRUE(ownImage.IsEqual(part.image));
}

TEST_F(Hypotheses, SmearedPrintIsThinnedOrTakenFromALighterImage) {
    const CRenderedLine whole = RenderLine("enormous numbers everywhere", {.size = 70});
    CRenderedLine line = whole;
    line.image.WidenRuns(6);
    line.image = line.image.DilateVertically(6);
    line.baseLine += 6;
    EXPECT_EQ(Read({line}), "enormous numbers everywhere ");
    EXPECT_THAT(winners, Contains(SuperBold));
    binarizations = BinarizationsOf(whole);
    Read({line});
    EXPECT_THAT(winners, Contains(Lighter));
}

// Thinning raises the base line by as much as the strokes lose, which must leave it below the top of the image.
TEST_F(Hypotheses, ThinningKeepsABaseLineNearTheTopInsideTheImage) {
    CRenderedLine line = RenderLine("enormous numbers everywhere", {.size = 70});
    line.image.WidenRuns(6);
    line.image = line.image.DilateVertically(6);
    for (const int baseLine : {1, 2}) {
        line.baseLine = baseLine;
        EXPECT_NO_THROW(Read({line})) << baseLine;
    }
}

// Strokes change by a fifteenth of the letter height. Letters lower than 15 rows give a very bold reading nothing
// when they come first; after a part that thins, they are thinned by nothing and give no line either. A very thin
// reading never thickens them.
TEST_F(Hypotheses, LettersTooLowToThinOrThickenGiveNoLine) {
    CRenderedLine smeared = RenderLine("numbers", {.size = 70});
    smeared.image.WidenRuns(6);
    smeared.image = smeared.image.DilateVertically(6);
    smeared.baseLine += 6;
    ASSERT_GE(smeared.xHeight, 30);
    const auto partOf = [&](int lineNumber, int letterHeight) {
        CLineSource source = LineSourceOf(smeared);
        source.description.height = letterHeight;
        source.description.lineNumber = lineNumber;
        source.description.previousLineNumber = lineNumber - 1;
        return CQueuedInterval(CreateLine(source), 0);
    };
    const CQueuedInterval thinned = partOf(1, smeared.xHeight), low = partOf(1, 14), lowAfter = partOf(2, 14);
    const CRecognitionState state;
    const struct {
        bool isBold;
        std::vector<CQueuedInterval> parts;
        int readParts;
    } cases[] = {{true, {thinned}, 1}, {true, {low}, 0}, {true, {thinned, lowAfter}, 1}, {false, {low}, 0}};
    for (const auto& [isBold, parts, readParts] : cases) {
        std::unique_ptr<CComplexHypothesis> reading;
        if (isBold)
            reading = std::make_unique<CSuperBoldHypothesis>(state, parts, CRecognitionFlags{});
        else
            reading = std::make_unique<CSuperThinHypothesis>(state, parts, CRecognitionFlags{});
        reading->Recognize(nullptr);
        EXPECT_EQ(reading->RecognizedParts(), readParts) << isBold << ' ' << parts.size();
    }
}

/// The print of a needle printer: a small round dot wherever the grid of needles meets ink.
CRLEImage DottedImage(const CTextArt& art) {
    constexpr int Pitch = 4;
    const int width = static_cast<int>(art[0].size()), height = static_cast<int>(art.size());
    return ImageFromPixels(width, height, [&](int x, int y) {
        // A cross of five pixels, one white pixel away from the next one.
        const int centreX = x - x % Pitch + 1, centreY = y - y % Pitch + 1;
        return std::abs(x - centreX) + std::abs(y - centreY) <= 1 && centreX < width && centreY < height &&
               art[centreY][centreX] == '#';
    });
}

TEST_F(Hypotheses, DotsAreJoinedWhereMatrixPrintIsExpected) {
    CRenderedLine line = RenderLine("three hundred barrels", {.font = MonoFont, .size = 48});
    line.image = DottedImage(ArtFromImage(line.image));
    lineFlags = {LineFlag::MayBeMatrixPrint, LineFlag::MayBeOcrA};
    EXPECT_EQ(Read({line}), "three hundred barrels ");
    EXPECT_THAT(winners, Contains(Matrix));
}

// Joining the dots floods every fragment, solid print as well as dotted, whose flood fills something; a dotted
// line's ink is widened by the flood's growth, the dot gap rounded up.
TEST_F(Hypotheses, DotsAreJoinedWhereverTheFloodFillsSomething) {
    CRenderedLine typeset = RenderLine("three hundred barrels", {.font = MonoFont});
    CRenderedLine dotted = typeset;
    dotted.image = DottedImage(ArtFromImage(dotted.image));
    for (const CRenderedLine* line : {&typeset, &dotted}) {
        CLineSource source = LineSourceOf(*line);
        source.description.flags.Set(LineFlag::MayBeMatrixPrint);
        const CQueuedInterval parts[] = {{CreateLine(source), 0}};
        CMatrixHypothesis joined(CRecognitionState(), parts, {}, MatrixDots::Joined);
        joined.Recognize(nullptr);
        ASSERT_FALSE(joined.SubReadings().empty()) << (line == &typeset);
        if (line == &dotted) {
            EXPECT_EQ(joined.SubReadings().front()->Fragments().front()->Line().Description().inkGrowth, 1);
        }
    }
}

// A line made from a part takes the fragment records of the part's line with it, whatever was done to the image.
TEST_F(Hypotheses, ARedrawnPartKeepsTheFragmentRecordsOfItsLine) {
    // The mirror image is read in the pass of the other direction.
    SelectLanguages({"English", "Hebrew"});
    CLineSource source = LineSourceOf(RenderLine("three hundred barrels", {.font = MonoFont}));
    source.description.flags.Set(LineFlag::MayBeMatrixPrint);
    const Cvx::CPtr<CLine> line = CreateLine(source);
    line->FragmentRecords()[0].push_back({{1, 2, 3}});
    line->FragmentRecords()[4].push_back({{4, 5, 6}});
    const CQueuedInterval parts[] = {{line, 0}};
    const CRecognitionState state;
    std::unique_ptr<CComplexHypothesis> hypotheses[] = {
        std::make_unique<CMatrixHypothesis>(state, parts, CRecognitionFlags{}, MatrixDots::AsPrinted),
        std::make_unique<CMirrorImageHypothesis>(state, parts, CRecognitionFlags{}),
        std::make_unique<COcrAHypothesis>(state, parts, CRecognitionFlags{}),
        std::make_unique<CStretchHypothesis>(Cvx::rational(4, 5), state, parts, CRecognitionFlags{})};
    for (const auto& hypothesis : hypotheses) {
        hypothesis->Recognize(nullptr);
        ASSERT_FALSE(hypothesis->SubReadings().empty()) << static_cast<int>(hypothesis->Kind());
        const CLine& derived = hypothesis->SubReadings().front()->Fragments().front()->Line();
        EXPECT_NE(&derived, &*line);
        EXPECT_TRUE(std::ranges::equal(derived.FragmentRecords(), std::as_const(*line).FragmentRecords()))
            << static_cast<int>(hypothesis->Kind());
    }
}

// The mirrored word's letters land on the page where the word is printed: its line is not measured from the right
// of the line it came from, which runs left to right.
TEST_F(Hypotheses, AWordOfTheOtherDirectionIsReadFromItsMirrorImage) {
    SelectLanguages({"English", "Hebrew"});
    const CRenderedLine line = RenderLine("they greet with םולש every morning", {.font = SansFont});
    left = 700;
    EXPECT_EQ(Read({line}), "they greet with שלום every morning ");
    EXPECT_THAT(winners, testing::ElementsAre(Normal, Normal, Normal, Mirror, Normal, Normal));
    const auto mirrored = std::ranges::find_if(
        readings, [](const auto& reading) { return reading->Fragments().front()->Line().DirectionIndex() == 1; });
    ASSERT_NE(mirrored, readings.end());
    const CLine& mirroredLine = (*mirrored)->Fragments().front()->Line();
    for (const CContextFragment* word : (*mirrored)->Words()) {
        for (const CContextLetter& letter : word->Best().Letters()) {
            const Cvx::CShortRect& rect = letter.piece->rect;
            const Cvx::CRect onPage = mirroredLine.UnmirroredColumns({rect.left, rect.top, rect.right, rect.bottom});
            EXPECT_GE(onPage.left, left + line.words[3].left - 1);
            EXPECT_LE(onPage.right, left + line.words[3].right + 1);
        }
    }
}

// On a line that runs right to left, a Latin word reads as figures and signs until its mirror image is read.
TEST_F(Hypotheses, ALatinWordAmongHebrewOnesIsReadFromItsMirrorImage) {
    SelectLanguages({"Hebrew", "English"});
    const CRenderedLine line = RenderLine("רכמנ Google רפסה", {.font = SansFont});
    directionIndex = 1;
    const std::string read = Read({line});
    EXPECT_THAT(read, testing::HasSubstr("Google")) << read;
    EXPECT_THAT(winners, Contains(Mirror));
}

TEST_F(Hypotheses, OnlyADictionaryWordIsJoinedAcrossLines) {
    Read({RenderLine("a remark-"), RenderLine("able story")});
    ASSERT_EQ(readings.size(), 3u);
    EXPECT_EQ(readings[1]->RecognizedParts(), 2);
    ASSERT_EQ(readings[1]->Words().size(), 1u);
    EXPECT_TRUE(readings[1]->Words().front()->Best().IsConfirmed());

    Read({RenderLine("a brxk-"), RenderLine("zmpd story")});
    ASSERT_EQ(readings.size(), 4u);
    EXPECT_EQ(readings[1]->RecognizedParts(), 1);
}

// A hair space parts two words inside one word interval. The second word starts on a piece that this reading's
// graph offered, not one taken over, and that marks the reading, whether or not the cut there swallowed a blank.
TEST_F(Hypotheses, AWordPastTheFirstStartingOnAPieceOfThisReadingMarksIt) {
    Read({RenderLine("the\u200acat")});
    ASSERT_EQ(readings.size(), 1u);
    ASSERT_EQ(readings[0]->Words().size(), 2u);
    EXPECT_TRUE(readings[0]->Summary().defectFlags.Has(DefectFlag::AddedPieceAtWordStart));
}

// A leader is read as one character without any pass of the fragment recogniser, which takes one back from the
// passes beyond the first that the state counts.
TEST_F(Hypotheses, AReadingWithoutAPassTakesOneBackFromTheExtraPasses) {
    Read({RenderLine("...................................")});
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_EQ(ExtraPasses(), -1);
}

}  // namespace
}  // namespace Draveth::Testing

#include <gmock/gmock.h>

#include <random>
#include <ranges>
#include <string_view>
#include <utility>

#include "classify/user/CachePattern.h"
#include "fragment/LineFragment.h"
#include "fragment/hypotheses/transforms/TransformHypotheses.h"
#include "grapheme/GridSet.h"
#include "image/measure/IntHistogram.h"
#include "line/RecognitionState.h"
#include "line/gaps/GapHistogram.h"
#include "line/gaps/GapKinds.h"
#include "line/kinds/IndexLine.h"
#include "line/kinds/ItalicLine.h"
#include "line/kinds/MultiFragmentLine.h"
#include "line/measure/BoldAnalyzer.h"
#include "line/words/WordDivision.h"
#include "platform/corvix/Errors.h"
#include "support/LineSource.h"
#include "support/RaisedError.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

using CColumns = std::vector<std::pair<int, int>>;

constexpr const char* Sentence = "The quick brown dog jumps over a lazy horse and then runs home again";

CColumns ColumnsOf(const auto& ranges) {
    CColumns columns;
    for (const auto& range : ranges)
        columns.emplace_back(range.left, range.right);
    return columns;
}

CRLEImage WithRects(const CRLEImage& image, const std::vector<Cvx::CRect>& rects) {
    std::vector<Cvx::CRect> all = rects;
    image.ForEachRun([&](int y, CRun run) { all.emplace_back(run.start, y, run.end, y + 1); });
    return ImageFromRects(image.Width(), image.Height(), all);
}

TEST(Line, IntervalsAreTheWordsAndTheirImagesHoldAllInk) {
    for (const char* font : {SerifFont, SerifBoldFont, SansFont, WideSerifFont}) {
        for (double size : {34, 50, 100}) {
            SCOPED_TRACE(std::string(font) + " " + std::to_string(size));
            const CRenderedLine rendered =
                RenderLine("The quick brown dog runs over a lazy horse and then walks home", {font, size});
            const auto line = CreateLine(LineSourceOf(rendered));
            EXPECT_EQ(ColumnsOf(line->Intervals()), ColumnsOf(rendered.words));
            int ink = 0;
            for (int i = 0; i < line->IntervalCount(); ++i) {
                const CQueuedInterval entry(line, i);
                EXPECT_EQ(entry.offset.x, entry.Interval().left);
                EXPECT_EQ(entry.rightCut.Left(), entry.Interval().right);
                EXPECT_FALSE(entry.Interval().wordContinues);
                ink += entry.image.GetInkArea();
            }
            EXPECT_EQ(ink, rendered.image.GetInkArea());
        }
    }
}

/// Words of letters 16 wide and 22 high, then a mark whose dot stands high above its tail and a column left of it:
/// the white runs right of the dot, then down through the tall white between them and left of the tail, so the gap
/// there ends left of where it starts.
CRenderedLine WindingGapLine() {
    std::vector<Cvx::CRect> ink;
    int x = 10;
    for (int word = 0; word < 6; ++word, x += 15) {
        for (int letter = 0; letter < 4; ++letter, x += 19)
            ink.emplace_back(x, 18, x + 16, 40);
        if (word == 2) {
            x += 10;
            ink.insert(ink.end(), {{x, 8, x + 7, 15}, {x + 1, 35, x + 8, 46}});
            x += 8 + 14;
        }
    }
    return {ImageFromRects(x + 20, 60, ink), 40, 22};
}

TEST(Line, AWordSpaceThatWindsBetweenTheTwoHalvesOfAMarkLosesNoInk) {
    const CRenderedLine drawn = WindingGapLine();
    const auto line = CreateLine(LineSourceOf(drawn));
    ASSERT_TRUE(std::ranges::any_of(
        line->Gaps(), [](const CGap& gap) { return gap.IsInverted() && gap.kind == GapKind::WordSpace; }));
    int area = 0;
    for (int i = 0; i < line->IntervalCount(); ++i)
        area += CQueuedInterval(line, i).image.GetInkArea();
    EXPECT_EQ(area, drawn.image.GetInkArea());
}

TEST(Line, ABoundAdvancedBeyondTheEndOfAWindingGapPassesIt) {
    const auto line = CreateLine(LineSourceOf(WindingGapLine()));
    const auto winding = std::ranges::find_if(line->Gaps(), &CGap::IsInverted);
    ASSERT_NE(winding, line->Gaps().end());
    const int index = static_cast<int>(winding - line->Gaps().begin());
    // Between its end and its start the line's own bound goes on from beyond it, and the fragment's does as well.
    for (int column = winding->end + 1; column <= winding->start; ++column) {
        SCOPED_TRACE(column);
        CGraphicBounds bound = line->StartBound();
        bound.SetColumn(index - 1);
        CGraphicBounds fragmentBound = bound.AsFragmentBound();
        bound.AdvanceTo(column);
        fragmentBound.AdvanceTo(column);
        EXPECT_EQ(bound.Column(), index);
        EXPECT_EQ(fragmentBound.Column(), index);
    }
}

TEST(Line, ASemicolonSetOffBySpacesIsOneWord) {
    // The white between its dot and its comma joins the spaces on either side: a channel winds through it, and it is
    // as wide there as they are, but it is no taller than the gap between the two marks.
    for (const double size : {34.0, 42.0, 50.0}) {
        const CRenderedLine rendered =
            RenderLine("Il dit ; il vient ; nous partons ; vous restez", {WideSerifFont, size});
        const auto line = CreateLine(LineSourceOf(rendered));
        int semicolons = 0;
        for (const CRenderedLetter& letter : rendered.letters) {
            if (letter.character != u';')
                continue;
            ++semicolons;
            EXPECT_TRUE(std::ranges::any_of(std::views::iota(0, line->IntervalCount()),
                                            [&](int i) {
                                                return line->Interval(i).left <= letter.box.left &&
                                                       letter.box.right <= line->Interval(i).right;
                                            }))
                << size << " " << letter.box.left;
        }
        EXPECT_EQ(semicolons, 3);
    }
}

TEST(Line, OneVeryWideSpaceLeavesTheOrdinaryOnesPossible) {
    constexpr int Height = 21, LetterWidth = 16;
    std::vector<Cvx::CRect> letters{{10, 20, 10 + LetterWidth, 20 + Height}};
    for (int gap : {5, 6, 4, 7, 15, 6, 3, 5, 8, 17, 4, 6, 7, 14, 5, 6, 30, 4, 9, 6, 19, 5, 7, 3, 13, 6, 10}) {
        const int left = letters.back().right + gap;
        letters.emplace_back(left, 20, left + LetterWidth, 20 + Height);
    }
    CLineSource source;
    source.image = ImageFromRects(letters.back().right + 10, 60, letters);
    source.description = {.baseLine = 20 + Height, .height = Height, .bottomRow = 60, .flags = LineFlag::WholeLine};
    const auto line = CreateLine(source);
    EXPECT_GE(line->WideSpace(), 19);
    EXPECT_THAT(line->NarrowSpace(), testing::AllOf(testing::Ge(10), testing::Lt(13)));
}

TEST(GapHistogram, AFragmentsStrokeMarkShiftsItsWidthsButNotWhereItsSpacesMayBegin) {
    // Less the stroke mark, the white widths leave a trough from 3 to 10 and one from 11 to 20. Ten, a third of the
    // height, is not wide enough for the first to be strong; the second is, and gives the narrow threshold, in the
    // widths less the mark.
    constexpr int Height = 30;
    CLineSource source;
    source.image = ImageFromRects(200, 60, {{10, 20, 190, 50}});
    source.description = {
        .baseLine = 50, .height = Height, .bottomRow = 60, .strokeMark = 2, .flags = LineFlag::WholeLine};
    const auto line = CreateLine(source);
    ASSERT_EQ(line->IntervalCount(), 1);
    const std::vector<int> whiteWidths{3, 3, 3, 4, 4, 12, 12, 22, 22};
    CGapHistogram histogram(*line, {}, whiteWidths, 10 * Height, Height);
    EXPECT_FALSE(histogram.FindSpaceGap());
    ASSERT_TRUE(histogram.HasNarrowThreshold());
    EXPECT_EQ(histogram.NarrowThreshold(), 14);
}

TEST(GapHistogram, ABroadTroughWithTooFewSpacesBeyondItIsNoNarrowThreshold) {
    // Nine gaps of 20 to 24 and one of 445, on a height of 300: the running sums over 15 widths leave 135 narrow
    // counts and 5 wide ones beyond a trough from 25 to 431, too few to be sure of the spaces (20 x 5 < 140). The
    // broad trough is no narrow threshold either, and nothing beyond it divides the widths.
    CLineSource source;
    source.image = ImageFromRects(200, 60, {{10, 20, 190, 50}});
    source.description = {.baseLine = 50, .height = 30, .bottomRow = 60, .flags = LineFlag::WholeLine};
    const auto line = CreateLine(source);
    const std::vector<int> whiteWidths{20, 20, 21, 21, 22, 22, 23, 24, 24, 445};
    CGapHistogram histogram(*line, {}, whiteWidths, 3000, 300);
    EXPECT_FALSE(histogram.FindSpaceGap());
    EXPECT_FALSE(histogram.HasNarrowThreshold());
}

TEST(GapHistogram, TheStatisticalWalkTakesItsNarrowThresholdAfresh) {
    // Twelve white widths on a height of 30 leave a trough from 3 to 6, which divides them without being strong, and
    // one from 7 to 14, which is strong but not broad enough to need no statistics. The cluster walk fails with a
    // narrow threshold of 9, raised from 4 by the strong trough; the statistical walk starts again from none, takes
    // 4 from the trough that it goes past and 9 as the wide one.
    CLineSource source;
    source.image = ImageFromRects(200, 60, {{10, 20, 190, 50}});
    source.description = {.baseLine = 50, .height = 30, .bottomRow = 60, .flags = LineFlag::WholeLine};
    const auto line = CreateLine(source);
    ASSERT_EQ(line->IntervalCount(), 1);
    const std::vector<int> whiteWidths{2, 2, 2, 2, 2, 2, 2, 2, 6, 14, 14, 14};
    CGapHistogram histogram(*line, {}, whiteWidths, 300);
    EXPECT_TRUE(histogram.FindSpaceGap());
    EXPECT_EQ(histogram.WideThreshold(), 9);
    EXPECT_EQ(histogram.NarrowThreshold(), 4);
}

TEST(Line, AWordMadeOfAllTheIntervalsEndsAsTheLastOneDoes) {
    std::vector<CWordInterval> intervals{
        {.left = 0,
         .right = 10,
         .widestInk = 4,
         .wordContinues = true,
         .endsAtNarrowGap = true,
         .firstGap = 0,
         .lastGap = 1},
        {.left = 14, .right = 30, .widestInk = 9, .endsAtNarrowGap = false, .firstGap = 1, .lastGap = 3}};
    JoinWordIntervals(intervals);
    ASSERT_EQ(intervals.size(), 1U);
    EXPECT_EQ(intervals[0].left, 0);
    EXPECT_EQ(intervals[0].right, 30);
    EXPECT_EQ(intervals[0].firstGap, 0);
    EXPECT_EQ(intervals[0].lastGap, 3);
    EXPECT_EQ(intervals[0].widestInk, 9);
    EXPECT_FALSE(intervals[0].wordContinues);
    // Every mark but those of its ends and of a leader is the first interval's.
    EXPECT_TRUE(intervals[0].endsAtNarrowGap);
}

TEST(Line, RecoversABaseLineThatWasGivenTwoRowsOff) {
    for (const char* text : {Sentence, "name"}) {
        for (int error : {-2, 0, 2}) {
            const CRenderedLine rendered = RenderLine(text, {SansFont});
            CLineSource source = LineSourceOf(rendered);
            source.description.baseLine += error;
            const auto line = CreateLine(source);
            EXPECT_NEAR(line->LooseBase(), rendered.baseLine, 1) << text << error;
            EXPECT_EQ(line->StrictBase(), line->LooseBase());
        }
    }

    // Descenders mislead the loose estimate of a short word, but not the strict one.
    const CRenderedLine rendered = RenderLine("gape", {SansFont});
    const auto line = CreateLine(LineSourceOf(rendered));
    EXPECT_GT(line->LooseBase(), rendered.baseLine + 2);
    EXPECT_EQ(line->StrictBase(), rendered.baseLine);
}

/// A line of no kind of its own: it measures and spaces itself only as every line does.
class CPlainLine : public CLine {
public:
    explicit CPlainLine(CLineSource source) : CLine(std::move(source)) {}

    bool Prepare() override {
        BuildGapList();
        if (const auto measured = AdjustBaseLine())
            baseRows = *measured;
        return FindSpaces();
    }
    CRLEImage GetIntervalImage(int, Cvx::CPoint&, CRLEBound&) const override { return {}; }
    std::unique_ptr<CLineFragment> CreateFragment(const CRecognitionState&, const CQueuedInterval&, FragmentFlags,
                                                  const CLineFragment*) const override {
        return nullptr;
    }
    bool IsNoiseRange(const CWordInterval&, Surroundings) const override { return false; }
};

TEST(Line, ALineOfNoKindMeasuresItsBaseLineAndHasNoWordSpaces) {
    const CRenderedLine rendered = RenderLine(Sentence, {SansFont});
    CLineSource source = LineSourceOf(rendered);
    source.description.baseLine += 2;
    const auto line = Cvx::MakeObject<CPlainLine>(source);
    ASSERT_TRUE(line->Prepare());
    // The same rows as a typeset line of the same image, which has no leader to stop the measure short.
    const auto typeset = CreateLine(source);
    EXPECT_EQ(line->LooseBase(), typeset->LooseBase());
    EXPECT_EQ(line->StrictBase(), typeset->StrictBase());
    EXPECT_NEAR(line->LooseBase(), rendered.baseLine, 1);

    const std::span<const CGap> gaps = line->Gaps();
    ASSERT_GT(gaps.size(), 2U);
    EXPECT_EQ(gaps.front().kind, GapKind::WordSpace);
    EXPECT_EQ(gaps.back().kind, GapKind::WordSpace);
    for (const CGap& gap : gaps) {
        if (&gap != &gaps.front() && &gap != &gaps.back()) {
            EXPECT_EQ(gap.kind, GapKind::InsideWord);
        }
        EXPECT_TRUE(HasMark(gap, GapMark::AllowsSpace) && HasMark(gap, GapMark::AllowsStrongSpace));
    }
    EXPECT_EQ(line->AverageSpace(), -1);
}

/// A line whose gaps are given as they are, whatever its image holds.
class CGivenGapsLine : public CPlainLine {
public:
    CGivenGapsLine(CLineSource source, std::vector<CGap> given) : CPlainLine(std::move(source)) {
        gaps = std::move(given);
    }

    bool Prepare() override {
        intervals = DivideIntoWords(*this, {}, {});
        return true;
    }
};

// A space that begins inside the margin before it ends no word, and the division goes on to the next space.
TEST(Line, ASpaceThatBeginsInsideTheGapBeforeItIsPassedOver) {
    CLineSource source;
    source.image = ImageFromRects(60, 30, {{22, 5, 45, 25}});
    source.description = {.baseLine = 25, .height = 20, .bottomRow = 30, .flags = LineFlag::WholeLine};
    const auto line = Cvx::MakeObject<CGivenGapsLine>(source, std::vector<CGap>{{.start = 0, .end = 10, .width = 10},
                                                                                {.start = 8, .end = 20, .width = 12},
                                                                                {.start = 50, .end = 60, .width = 10}});
    ASSERT_TRUE(line->Prepare());
    EXPECT_EQ(ColumnsOf(line->Intervals()), (CColumns{{10, 50}}));
}

TEST(Line, WeighsStrokes) {
    const auto regular = CreateLine(LineSourceOf(RenderLine(Sentence, {SansFont})));
    const auto bold = CreateLine(LineSourceOf(RenderLine(Sentence, {HeavySansFont})));
    EXPECT_FALSE(regular->Type().Has(LineType::Bold));
    EXPECT_TRUE(bold->Type().Has(LineType::Bold));
    EXPECT_NEAR(regular->StrokeWidth().ToDouble(), 4.5, 1);
    EXPECT_NEAR(bold->StrokeWidth().ToDouble(), 9, 1);

    const auto hairline = CreateLine(LineSourceOf(RenderLine(Sentence, {"dejavu/DejaVuSans-ExtraLight.ttf"})));
    const auto weigh = [](const Cvx::CPtr<CLine>& line) {
        return CBoldAnalyzer(CQueuedInterval(line, 2), line->LooseBase(), CRecognitionState()).Run();
    };
    EXPECT_TRUE(weigh(hairline).superThin);
    EXPECT_FALSE(weigh(bold).superThin);
}

TEST(Line, TheStrokeWidthIsExactOrAnError) {
    // Runs of 30 and 31 pixels: their mean is the fraction itself, up to a total length of 2^31 - 1.
    CIntHistogram lengths(0, 39);
    lengths[30] = 71'582'787;
    lengths[31] = 1;
    EXPECT_EQ(MeanRunLength(lengths, 30, 32), Cvx::rational(2'147'483'641, 71'582'788));
    EXPECT_EQ(MeanRunLength(lengths, 0, 30), Cvx::rational(0));
    lengths[31] = 2;
    EXPECT_EQ(RaisedError([&] { MeanRunLength(lengths, 30, 32); }), "ERR_RATIONAL_OVERFLOW");
}

TEST(Line, ALeaderIsAnIntervalOfItsOwnIfItsCharacterMayBeRead) {
    CLineSource source = LineSourceOf(RenderLine("Chapter one............ 17"));
    const auto line = CreateLine(source);
    ASSERT_EQ(line->IntervalCount(), 4);
    EXPECT_TRUE(line->Interval(2).isLeader);
    EXPECT_EQ(line->Interval(2).leaderGrapheme, "."_grapheme);
    EXPECT_EQ(line->Interval(2).leaderRun.pieces, 12);
    EXPECT_TRUE(line->Interval(1).wordContinues);

    static constexpr CGridSet NoPeriod = "a b c"_graphemes;
    source.options.graphemes[0] = &NoPeriod;
    EXPECT_TRUE(std::ranges::none_of(CreateLine(source)->Intervals(), &CWordInterval::isLeader));
}

TEST(Line, DropsFarSpecksAtBothEndsButKeepsAFinalPeriod) {
    CRenderedLine rendered = RenderLine("Some words stand here .", {.margin = 200});
    const int right = rendered.image.Width();
    rendered.image = WithRects(rendered.image,
                               {{10, 35, 16, 41}, {right - 30, 40, right - 24, 46}, {right - 10, 30, right - 4, 36}});
    EXPECT_EQ(ColumnsOf(CreateLine(LineSourceOf(rendered))->Intervals()), ColumnsOf(rendered.words));
}

TEST(Line, KeepsALetterSpacedWordTogether) {
    CRenderedLine rendered =
        RenderLine("the common words around one    s p a c e d o u t    word remain apart from each other");
    CLineSource source = LineSourceOf(rendered);
    const int resplit = CreateLine(source)->IntervalCount();
    source.type = LineType::NoWordSpacing;
    EXPECT_EQ(resplit, 12);
    EXPECT_EQ(CreateLine(source)->IntervalCount(), 20);

    source.description.flags.Set(LineFlag::SingleWord);
    EXPECT_EQ(ColumnsOf(CreateLine(source)->Intervals()),
              (CColumns{{rendered.words.front().left, rendered.words.back().right}}));
}

// Words of four letters 12 wide and 3 apart, 16 between words, around a stretch of letters 14 wide and as far apart
// as the words, one or two to a step ('2'). Eight steps over more ink than half the height, with only two gaps passed,
// are surely letter-spaced: no gap of the stretch allows a strong space. Seven are not enough to be sure.
TEST(Line, ALetterSpacedStretchIsSureFromEightLongStepsWithFewGapsPassed) {
    for (const auto& [steps, isSure] : {std::pair{"21112111", true}, std::pair{"2111211", false}}) {
        std::vector<Cvx::CRect> ink;
        int x = 10;
        const auto letter = [&](int width, int gapAfter) {
            ink.emplace_back(x, 16, x + width, 40);
            x += width + gapAfter;
        };
        const auto words = [&] {
            for (int word = 0; word < 5; ++word)
                for (int i = 0; i < 4; ++i)
                    letter(12, i < 3 ? 3 : 16);
        };
        words();
        const int stretchLeft = x;
        for (const char step : std::string_view(steps)) {
            if (step == '2')
                letter(14, 3);
            letter(14, 16);
        }
        const int stretchRight = x - 16;
        words();
        const auto line = CreateLine(LineSourceOf({ImageFromRects(x + 20, 50, ink), 40, 24}));
        int inside = 0;
        for (const CGap& gap : line->Gaps()) {
            if (gap.start <= stretchLeft || gap.start >= stretchRight)
                continue;
            ++inside;
            EXPECT_NE(gap.kind, GapKind::WordSpace) << steps << " " << gap.start;
            EXPECT_EQ(HasMark(gap, GapMark::AllowsStrongSpace), !isSure) << steps << " " << gap.start;
        }
        EXPECT_EQ(inside, static_cast<int>(std::string_view(steps).size()) + 1) << steps;
    }
}

TEST(Line, DerivedLinesStandWhereTheirIntervalStood) {
    const CRenderedLine rendered = RenderLine("first someplace last");
    CLineSource source = LineSourceOf(rendered);
    source.description.origin = {100, 200};
    const auto parent = CreateLine(source);
    // The fragment records go with the line; more than a list holds inline must all be taken over.
    for (int i = 0; i < 7; i++)
        parent->FragmentRecords()[1].push_back({{i, 10 * i, -i}});
    parent->FragmentRecords()[4].push_back({{7, 8, 9}});
    // So do the spans erased from it, by which the letters read on a line made from a part of it are marked.
    parent->ErasedSpans() = {{{1, 4, 2}}, {{10, 20, 30}, {40, 50, 10}}, {{60, 70, 12}}};
    const auto hasParentsRecords = [&](const CLine& line) {
        return std::ranges::equal(line.FragmentRecords(), std::as_const(*parent).FragmentRecords()) &&
               line.ErasedSpans() == parent->ErasedSpans();
    };
    const CQueuedInterval place(parent, 1);
    EXPECT_TRUE(hasParentsRecords(*StretchPart(place, {4, 5})));
    // A line made straight from the place starts with none: its creator gives it what it should have.
    EXPECT_EQ(CreateLine(place.DeriveSource(place.image, place.offset))->ErasedSpans(), CErasedSpans{});

    const Cvx::CPtr<CLine> italic = Cvx::MakeObject<CItalicLine>(Cvx::rational(1, 5), place, place.image, place.offset);
    EXPECT_TRUE(hasParentsRecords(*italic));
    ASSERT_TRUE(italic->Prepare());
    EXPECT_EQ(italic->IntervalCount(), 1);
    EXPECT_EQ(italic->Description().origin, (Cvx::CPoint{100 + rendered.words[1].left, 200}));
    EXPECT_EQ(italic->LooseBase(), parent->LooseBase());
    EXPECT_TRUE(italic->Type().Has(LineType::Italic));

    const int breaks[] = {rendered.letters[9].box.left - place.offset.x};
    const Cvx::CPtr<CLine> split = Cvx::MakeObject<CMultiFragmentLine>(place, breaks, nullptr);
    EXPECT_TRUE(hasParentsRecords(*split));
    // Taken as it is, the interval keeps all of its place but the line, and the parent's bounds as they are.
    const CQueuedInterval& splitPlace = dynamic_cast<const CMultiFragmentLine&>(*split).Place();
    EXPECT_FALSE(splitPlace.line);
    EXPECT_EQ(splitPlace.offset, place.offset);
    EXPECT_TRUE(splitPlace.image.SharesBodyWith(place.image));
    EXPECT_EQ(split->WideSpace(), parent->WideSpace());
    EXPECT_EQ(split->NarrowSpace(), parent->NarrowSpace());
    EXPECT_EQ(split->AverageSpace(), parent->AverageSpace());
    ASSERT_TRUE(split->Prepare());
    ASSERT_EQ(split->IntervalCount(), 2);
    EXPECT_EQ(split->Interval(1).left, breaks[0]);
    EXPECT_TRUE(split->Interval(0).endsAtNarrowGap);

    const Cvx::CPtr<CLine> thinned = Cvx::MakeObject<CMultiFragmentLine>(place, place.image, place.offset, 2, nullptr);
    EXPECT_TRUE(hasParentsRecords(*thinned));
    EXPECT_EQ(thinned->Description().strokeMark, 2);
    EXPECT_EQ(thinned->LooseBase(), parent->LooseBase() - 2);
    EXPECT_EQ(thinned->WideSpace(), parent->WideSpace() + 2);
}

// A line read right to left holds its image turned over; a line made of one of its words puts what it reads on the
// page where the parent puts the same columns.
TEST(Line, ALineDerivedFromAMirroredOneLandsWhereItsColumnsDo) {
    CLineSource source = LineSourceOf(RenderLine("first someplace last"));
    source.description.origin = {100, 200};
    source.directionIndex = 1;
    const CQueuedInterval place(CreateLine(source), 1);
    ASSERT_GT(place.offset.x, 0);
    const Cvx::CPtr<CLine> derived = CreateLine(place.DeriveSource(place.image, place.offset));
    for (const int x : {0, 7, place.image.Width() - 1}) {
        const Cvx::CRect column(x, 0, x + 1, 1);
        EXPECT_EQ(derived->UnmirroredColumns(column.Shifted(derived->PageColumn(0), 0)),
                  place.line->UnmirroredColumns(column.Shifted(place.line->PageColumn(place.offset.x), 0)))
            << x;
    }
}

TEST(Line, IndexAndMagneticInkLinesHaveTheirOwnSpaces) {
    // Characters 20 wide and 30 high; a narrow one stands 18 after the second, and the last is 34 further on.
    CRenderedLine drawn{
        ImageFromRects(200, 50, {{10, 10, 30, 40}, {35, 10, 55, 40}, {73, 10, 78, 40}, {112, 10, 132, 40}}), 40, 30};
    const CColumns expected{{10, 78}, {112, 132}};
    const auto index = CreateLine(LineSourceOf(drawn, {LineType::Index, LineType::DraftPrinter}));
    EXPECT_EQ(dynamic_cast<const CIndexLine&>(*index).Pitch(), 20);
    EXPECT_EQ(ColumnsOf(index->Intervals()), expected);
    EXPECT_EQ(ColumnsOf(CreateLine(LineSourceOf(drawn, LineType::E13b))->Intervals()), expected);
}

// Characters 12 wide in a line 24 high: a stick 2 wide stands at a space of 12 from one character, and a crack of one
// column parts it from 9 columns of ink on its other side. Those are less than four fifths of the pitch, 9.6, so the
// stick is a splinter of them and the space stays, on either side.
TEST(Line, AnIndexLineKeepsTheSpaceBesideASplinterJustUnderFourFifthsOfThePitch) {
    const struct {
        std::vector<Cvx::CRect> ink;
        CColumns expected;
    } cases[] = {
        {{{10, 16, 22, 40}, {25, 16, 34, 40}, {35, 16, 37, 40}, {49, 16, 61, 40}}, {{10, 37}, {49, 61}}},
        {{{10, 16, 22, 40}, {34, 16, 36, 40}, {37, 16, 46, 40}, {49, 16, 61, 40}}, {{10, 22}, {34, 61}}},
    };
    for (const auto& [ink, expected] : cases) {
        const auto line = CreateLine(LineSourceOf({ImageFromRects(100, 50, ink), 40, 24}, LineType::Index));
        EXPECT_EQ(dynamic_cast<const CIndexLine&>(*line).Pitch(), 12);
        EXPECT_EQ(ColumnsOf(line->Intervals()), expected);
    }
}

// OCR-B in cells of a tenth of an inch, at 300 dpi: two narrow signs side by side leave nearly three quarters of a
// cell of white between them, which is no space; an empty cell is one.
TEST(Line, OcrBSpacesAreEmptyCells) {
    std::vector<Cvx::CRect> signs;
    const std::string_view cells = "WWNNWWNNWNNWW WWNNW";
    for (int cell = 0; cell < static_cast<int>(cells.size()); ++cell) {
        const int left = 10 + 30 * cell;
        if (cells[cell] == 'W')
            signs.emplace_back(left + 5, 10, left + 25, 40);
        else if (cells[cell] == 'N')
            signs.emplace_back(left + 11, 10, left + 19, 40);
    }
    const CRenderedLine drawn{ImageFromRects(620, 50, signs), 40, 30};
    const CColumns expected{{15, 395}, {435, 575}};
    EXPECT_EQ(ColumnsOf(CreateLine(LineSourceOf(drawn, LineType::OcrB))->Intervals()), expected);
}

TEST(GraphicBounds, RejectsWhatIsNoCharacter) {
    const struct {
        const char* name;
        Cvx::CRect object;
        bool isKept;
    } cases[] = {{"period", {600, 45, 605, 50}, true},         {"speck", {600, 30, 602, 32}, false},
                 {"stem", {600, 15, 604, 50}, true},           {"vertical rule", {600, 0, 604, 65}, false},
                 {"descender above", {600, 0, 612, 9}, false}, {"ascender below", {600, 52, 612, 65}, false}};
    for (const auto& test : cases) {
        CRenderedLine rendered = RenderLine("enough common letters                        ");
        rendered.image = WithRects(rendered.image, {test.object});
        const auto line = CreateLine(LineSourceOf(rendered));
        CGraphicBounds left = line->StartBound();
        left.AdvanceTo(590);
        CGraphicBounds right = left;
        right.AdvanceTo(620);
        EXPECT_EQ(right.Column(), left.Column() + 1);
        EXPECT_EQ(!left.MakePieceImage(right, 50).IsEmpty(), test.isKept) << test.name;
        EXPECT_EQ(left.MakePieceImage(right, 50, false).rect, test.object) << test.name;
    }
}

// The ink of a piece is weighed row by row for noise and for weak ink whatever its height.
TEST(GraphicBounds, WeighsTheInkOfAPieceOfAnyHeight) {
    for (const int rows : {1200, 1201, 2700}) {
        const std::vector<Cvx::CRect> shapes{
            {10, 10, 30, 40}, {45, 10, 65, 40}, {80, 10, 100, 40}, {600, 0, 640, rows}};
        const auto line = CreateLine(LineSourceOf(CRenderedLine{ImageFromRects(700, 2800, shapes), 40, 30}));
        CGraphicBounds left = line->StartBound();
        left.AdvanceTo(590);
        CGraphicBounds right = left;
        right.AdvanceTo(650);
        EXPECT_EQ(left.MakePieceImage(right, 40, false).Rows(), rows);
        EXPECT_FALSE(left.MakePieceImage(right, 40).IsEmpty()) << rows;
    }
}

// A piece without ink, asked for without the checks, is one blank pixel measured like any other piece of its line.
TEST(GraphicBounds, ABlankPieceCarriesTheLinesScale) {
    for (const int scale : {1, 2}) {
        CLineSource source = LineSourceOf(RenderLine("enough common letters"));
        source.description.scale = Cvx::rational(scale);
        const auto line = CreateLine(source);
        // Between a cut and itself lies nothing, and the piece stands below the last row.
        const CGraphicBounds& cut = line->StartBound();
        EXPECT_TRUE(cut.MakePieceImage(cut, 50).IsEmpty());
        const CMetricImage blank = cut.MakePieceImage(cut, 50, false);
        ASSERT_FALSE(blank.IsEmpty());
        EXPECT_EQ(blank.Width(), 1);
        EXPECT_EQ(blank.Rows(), 1);
        EXPECT_EQ(blank.InkTotal(), 0);
        const int x = cut.Cut().Right(), y = line->Image().Height();
        EXPECT_EQ(blank.rect, Cvx::CRect(x, y, x + 1, y + 1));
        EXPECT_EQ(blank.baseLine, 50 - y);
        EXPECT_EQ(blank.height, line->Height());
        EXPECT_EQ(blank.scale, scale);
    }
}

bool IsSameCut(const CRLEBound& a, const CRLEBound& b) {
    if (a.Left() != b.Left() || a.Right() != b.Right() || a.CrossesInk() != b.CrossesInk() ||
        a.RowCount() != b.RowCount())
        return false;
    return std::ranges::equal(a.Rows(), b.Rows(),
                              [](const CCutRow& p, const CCutRow& q) { return p.run == q.run && p.x == q.x; });
}

// The line keeps one cut through each gap, and one way to a word's start, for all cuts that come from its left.
TEST(GraphicBounds, KeptCutsAreThoseEachCutWouldMakeItself) {
    std::mt19937 random(11);
    const auto upTo = [&](int limit) { return static_cast<int>(random() % std::max(limit, 1)); };
    const char* fonts[] = {SerifItalicFont, SerifFont, SansFont};
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        CRenderedLine rendered = RenderLine("f j of “jiffy”, T. Y.......f ____j a — fjord; W. A. V. fly",
                                            {fonts[upTo(3)], 20.0 + upTo(50), upTo(12) - 4, upTo(2) * 150});
        std::vector<Cvx::CRect> blots(upTo(60));
        for (Cvx::CRect& blot : blots) {
            blot = Cvx::CRect(0, 0, 1 + upTo(7), 1 + upTo(7))
                       .Shifted(upTo(rendered.image.Width()), upTo(rendered.image.Height()));
        }
        rendered.image = WithRects(rendered.image, blots);
        const auto line = CreateLine(LineSourceOf(rendered));
        for (const CGap& gap : line->Gaps()) {
            const CGraphicBounds start = line->StartBoundAt(gap.end);
            CGraphicBounds fresh = line->StartBound();
            fresh.AdvanceTo(gap.end);
            EXPECT_TRUE(IsSameCut(start.Cut(), fresh.Cut()) && start.Column() == fresh.Column()) << gap.end;
        }
        CGraphicBounds from = line->StartBound();
        while (from.Column() + 1 < line->GapCount()) {
            for (int index = from.Column() + 1; index < line->GapCount(); ++index) {
                CGraphicBounds kept = from;
                kept.SetColumn(index);
                CRLEBound made = from.Cut().Clone();
                made.SetRange(line->GetGap(index).start, line->GetGap(index).end);
                EXPECT_TRUE(IsSameCut(kept.Cut(), made)) << index;
            }
            // On to some column before the next gap, through ink or white, or along the edge of a matched
            // pattern, which winds and may reach past later gaps in some rows.
            const CGap& next = line->GetGap(from.Column() + 1);
            const int lower = std::max(from.Cut().Left(), from.Cut().Right());
            const int x = lower + upTo(std::min<int>(next.start, next.end) - lower);
            if (upTo(4) == 0) {
                // A pattern of two blots, matched with some offset.
                const int width = 1 + upTo(std::max<int>(next.start, next.end) - lower + line->Height());
                const int height = 1 + upTo(line->Image().Height());
                CMetricImage sample;
                sample.image = ImageFromRects(width, height,
                                              {{0, upTo(height), 1 + upTo(width), height}, {upTo(width), 0, width, 1}});
                sample.baseLine = height;
                sample.height = 20;
                const CCachePattern pattern(1, sample, {}, 0);
                CRecVariant reading;
                reading.flags.Set(RVF_Cache);
                reading.cache.offsetX = static_cast<int16_t>(upTo(3));
                reading.cache.offsetY = static_cast<int16_t>(upTo(3));
                from.MakeCutAfterPattern(reading, {lower, upTo(line->Image().Height())}, {}, pattern, 1 + upTo(3));
            } else if (x <= lower || x < from.Cut().Right()) {
                from.SetColumn(from.Column() + 1);
            } else {
                from.AdvanceTo(x);
            }
        }
    }
}

TEST(Line, AnyImageGivesOrderedIntervalsThatCanBeCutOut) {
    std::mt19937 random(7);
    const auto upTo = [&](int limit) { return static_cast<int>(random() % limit); };
    const CLineTypeFlags types[] = {{},
                                    {},
                                    LineType::Typewriter,
                                    LineType::DraftPrinter,
                                    LineType::OcrA,
                                    LineType::Index,
                                    LineType::E13b,
                                    LineType::Gothic};
    const char* fonts[] = {SerifItalicFont, SerifFont, MonoFont};
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        CRenderedLine rendered = RenderLine(round % 7 == 0 ? "" : "f j of “jiffy”, T. Y.......f ____j a — fjord",
                                            {fonts[upTo(3)], 20.0 + upTo(50), upTo(12) - 4, upTo(2) * 150});
        std::vector<Cvx::CRect> blots(upTo(3) * upTo(150));
        for (Cvx::CRect& blot : blots) {
            blot = Cvx::CRect(0, 0, 1 + upTo(7), 1 + upTo(7))
                       .Shifted(upTo(rendered.image.Width()), upTo(rendered.image.Height()));
        }
        rendered.image = WithRects(rendered.image, blots);
        const auto line = CreateLine(LineSourceOf(rendered, types[upTo(8)]));
        EXPECT_TRUE(std::ranges::is_sorted(line->CutFinder().Cuts(), {}, &CCut::column));
        int x = 0;
        for (int i = 0; i < line->IntervalCount(); ++i) {
            const CQueuedInterval entry(line, i);
            EXPECT_LT(x, entry.Interval().right);
            x = entry.Interval().right;
            EXPECT_EQ(entry.rightCut.Left(), x);
            ASSERT_TRUE(entry.image.Validate() && entry.image.HasInk());
            const int breaks[] = {upTo(entry.image.Width())};
            EXPECT_TRUE(Cvx::MakeObject<CMultiFragmentLine>(entry, breaks, nullptr)->Prepare());
        }
    }
}

}  // namespace
}  // namespace Draveth::Testing

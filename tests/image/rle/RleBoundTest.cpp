#include "image/rle/RleBound.h"

#include <gtest/gtest.h>

#include "image/measure/GapFinder.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/Random.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

CRLEBound CutAt(const CRLEImage& image, const std::vector<int>& positions) {
    CRLEBound cut(image);
    cut.SetPositions(positions);
    return cut;
}

std::vector<int> Positions(const CRLEBound& cut) {
    std::vector<int> positions;
    for (const CCutRow& row : cut.Rows())
        positions.push_back(row.x);
    return positions;
}

/// Moves the cut through the line with `advance` and puts the pieces together again.
template <class Advance>
CTextArt Reassemble(const CRLEImage& line, int cutCount, Advance advance) {
    CTextArt art = ArtFromImage(CRLEImage(line.Width(), line.Height()));
    CRLEBound cut(line);
    for (int i = 0; i <= cutCount; ++i) {
        const CRLEBound previous = cut.Clone();
        if (i < cutCount)
            advance(cut, i);
        else
            cut.AdvanceTo(line.Width());
        Cvx::CPoint origin;
        const bool trim = i % 2 == 0;
        const CRowRange differing = previous.GetDifferingRows(cut);
        if (!trim && differing.first == differing.end) {
            EXPECT_THROW(previous.CutImageBetween(cut, origin, false), Cvx::CAssertionFailure);
            continue;
        }
        const CRLEImage piece = previous.CutImageBetween(cut, origin, trim);
        EXPECT_TRUE(piece.Validate());
        if (piece)
            piece.ForEachRun([&](int y, CRun run) {
                for (int x = run.start; x < run.end; ++x) {
                    char& pixel = art.at(origin.y + y).at(origin.x + x);
                    pixel = pixel == '.' ? '#' : '2';
                }
            });
    }
    return art;
}

TEST(RleBound, PiecesBetweenSuccessiveCutsMakeUpTheLine) {
    Cvx::CRandom random(3);
    for (int round = 0; round < 300; ++round) {
        const double density = random.Uniform(0.02, 0.7);
        const CRLEImage line =
            ImageFromPixels(90, random.Between(1, 9), [&](int, int) { return random.Chance(density); });
        const auto wander = [&](CRLEBound& cut, int i) {
            std::vector<int> positions(line.Height());
            for (int& x : positions)
                x = 9 * i + random.Between(0, 8);
            CRLEBound next = CutAt(line, positions);
            next.Relax(random.Between(1, 3));
            cut.MaxWith(next);
        };
        ASSERT_EQ(Reassemble(line, 9, wander), ArtFromImage(line));

        CGapFinder gaps(line, 9);
        gaps.FindGaps();
        const auto throughGap = [&](CRLEBound& cut, int i) {
            EXPECT_TRUE(i == 0 || cut.IsLeftOf(gaps[i].start, gaps[i].end));
            cut.SetRange(gaps[i].start, gaps[i].end);
            EXPECT_FALSE(cut.IsLeftOf(gaps[i].start, gaps[i].end));
        };
        ASSERT_EQ(Reassemble(line, gaps.GapCount(), throughGap), ArtFromImage(line));
    }
}

TEST(RleBound, WindsBetweenKernedItalics) {
    const CRLEImage line = ImageFromArt({"....##..##", "...##..##.", "..##..##..", ".##..##...", "##..##...."});
    CGapFinder gaps(line, 5);
    gaps.FindGaps();
    ASSERT_EQ(gaps.GapCount(), 3);
    CRLEBound cut(line);
    cut.SetRange(gaps[1].start, gaps[1].end);
    EXPECT_EQ(Positions(cut), (std::vector{8, 7, 6, 5, 4}));
    EXPECT_FALSE(cut.CrossesInk());

    CRLEBound straight(line);
    straight.AdvanceTo(5);
    EXPECT_TRUE(straight.IsStraight());
    EXPECT_EQ(straight.Compare(cut), CutOrder::Crossing);
    EXPECT_EQ(CRLEBound(line).Compare(cut), CutOrder::Left);
    EXPECT_TRUE(cut.IsNear(straight, 3));
    EXPECT_FALSE(cut.IsNear(straight, 2));
}

// Lying left of another cut row by row is not lying wholly left of it: a cut may share some rows with the other, or
// wind so that its left edge passes the other's right edge.
TEST(RleBound, LiesWhollyLeftOnlyWithBothEdgesBeforeTheOther) {
    const CRLEImage upright = ImageFromArt({"##..##..##", "##..##..##"});
    const CRLEImage kerned = ImageFromArt({"....##..##", "...##..##.", "..##..##..", ".##..##...", "##..##...."});
    struct Case {
        const CRLEImage* line;
        std::vector<int> left, right;
        CutOrder order;
        bool whollyLeft;
    };
    for (const auto& [line, left, right, order, whollyLeft] : {
             Case{&upright, {4, 4}, {8, 8}, CutOrder::Left, true},
             Case{&upright, {4, 4}, {4, 5}, CutOrder::Left, false},
             Case{&upright, {4, 5}, {4, 4}, CutOrder::Right, false},
             Case{&kerned, {8, 7, 6, 5, 4}, {9, 8, 7, 6, 5}, CutOrder::Left, false},
         }) {
        SCOPED_TRACE(testing::PrintToString(right));
        const CRLEBound a = CutAt(*line, left), b = CutAt(*line, right);
        EXPECT_EQ(a.Compare(b), order);
        EXPECT_EQ(a.LiesWhollyLeftOf(b), whollyLeft);
        EXPECT_FALSE(b.LiesWhollyLeftOf(a));
    }
}

// Between a cut and itself, or two cuts in one gap, no column lies; only trimming finds that there is no piece.
TEST(RleBound, CutsWithNoColumnBetweenThemGiveNoPieceOrAFault) {
    const CRLEImage line = ImageFromArt({"..##....", "...##..."});
    CRLEBound advanced(line);
    advanced.AdvanceTo(6);
    for (const CRLEBound& cut : {CRLEBound(line), advanced}) {
        Cvx::CPoint origin;
        EXPECT_TRUE(cut.CutImageBetween(cut, origin, true).IsNull());
        EXPECT_THROW(cut.CutImageBetween(CRLEBound(cut), origin, false), Cvx::CAssertionFailure);
    }
}

// The cut winds through the gaps from 7 to 5 and is then pushed to 6 by the last row's ink: the first row's run
// still reaches 7, past the cut's left edge, and the piece is as wide as that run.
TEST(RleBound, APieceLeftOfAWindingCutHoldsAllItsInk) {
    const CRLEImage line = ImageFromArt({"#######...##", "####....####", "##...#######"});
    CRLEBound cut(line);
    cut.SetRange(7, 5);
    EXPECT_EQ(Positions(cut), (std::vector{10, 8, 5}));
    cut.AdvanceTo(6);
    EXPECT_EQ(std::tuple(cut.Left(), cut.Right()), std::tuple(6, 6));
    Cvx::CPoint origin;
    const CRLEImage piece = CRLEBound(line).CutImageBetween(cut, origin, false);
    ASSERT_TRUE(piece.Validate());
    EXPECT_EQ(ArtFromImage(piece), (CTextArt{"#######", "####...", "##...#."}));
}

// Where the cuts cross, the rows in which the right cut lies left of the left one hold nothing; their runs must not
// take room from the rows that are written.
TEST(RleBound, CrossingCutsLeaveRoomForTheRowsBetweenThem) {
    const CRLEImage line = ImageFromArt({"#.#.#.#.", "#.#.#.#."});
    Cvx::CPoint origin;
    const CRLEImage piece = CutAt(line, {8, 0}).CutImageBetween(CutAt(line, {0, 8}), origin, false);
    ASSERT_TRUE(piece.Validate());
    EXPECT_EQ(ArtFromImage(piece), (CTextArt{".......", "#.#.#.#"}));
}

// A copy is the same cut, moved with it; a clone moves on its own.
TEST(RleBound, CopiesMoveTogetherAndAClonesAlone) {
    const CRLEImage line = ImageFromArt({"##...##.", ".##...##"});
    CRLEBound cut(line);
    const CRLEBound copy = cut;
    const CRLEBound clone = cut.Clone();
    cut.AdvanceTo(4);
    EXPECT_EQ(Positions(copy), (std::vector{5, 6}));
    EXPECT_EQ(copy.Compare(cut), CutOrder::Same);
    EXPECT_EQ(Positions(clone), (std::vector{0, 1}));
    EXPECT_EQ(clone.Compare(cut), CutOrder::Left);
}

TEST(RleBound, InkThatTouchesByACornerIsCrossed) {
    CRLEBound cut(ImageFromArt({"##..", "..##"}));
    cut.AdvanceTo(2);
    EXPECT_EQ(std::tuple(cut.Left(), cut.Right(), cut.CrossesInk()), std::tuple(2, 2, true));
    EXPECT_TRUE(CutAt(cut.Image(), {2, 2}).CrossesInk());
}

TEST(RleBound, RelaxLeavesShortEndsAndSpikes) {
    const CRLEImage line = ImageFromArt({"#####...##", "##...#..##", "###.....##", "##.....###"});
    CRLEBound cut = CutAt(line, {4, 4, 4, 8});
    cut.Relax(1);
    EXPECT_EQ(Positions(cut), (std::vector{8, 8, 8, 7}));
    EXPECT_FALSE(cut.CrossesInk());
}

TEST(RleBound, ProfilesReachFromTheOutlineToTheFarEdge) {
    const CRLEBound cut(ImageFromArt({"#...", "..#.", "#..#"}));
    std::vector<int16_t> counts(5);
    cut.FillLeftProfile(counts.data());
    EXPECT_EQ(counts, (std::vector<int16_t>{3, 0, 2, 1, 0}));
    cut.FillRightProfile(counts.data());
    EXPECT_EQ(counts, (std::vector<int16_t>{3, 0, 2, 3, 0}));
}

}  // namespace
}  // namespace Draveth::Testing

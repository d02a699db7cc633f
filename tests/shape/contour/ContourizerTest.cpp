#include "shape/contour/Contourizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/corvix/Random.h"
#include "support/TextArt.h"

namespace Draveth {
namespace {

using Testing::CTextArt;
using Testing::ImageFromArt;

/// Every loop in the tracer's order: its start vertex, its steps as letters, then its children in brackets.
void Describe(const CContourizer& tracer, int firstLoop, std::string& out) {
    for (int loop = firstLoop; loop != CContourizer::None; loop = tracer.Loop(loop).next) {
        const CContourizer::CEdge& first = tracer.Edge(tracer.Loop(loop).firstEdge);
        out += "(" + std::to_string(first.from) + "," + std::to_string(first.y) + ":";
        int x = first.from;
        int y = first.y;
        const auto goTo = [&](int toX, int toY) {
            for (; y < toY; ++y)
                out += 'D';
            for (; y > toY; --y)
                out += 'U';
            for (; x < toX; ++x)
                out += 'R';
            for (; x > toX; --x)
                out += 'L';
        };
        for (int edge = tracer.Loop(loop).firstEdge; edge != CContourizer::None; edge = tracer.Edge(edge).next)
            goTo(tracer.Edge(edge).to, tracer.Edge(edge).y);
        goTo(first.from, first.y);
        Describe(tracer, tracer.Loop(loop).firstChild, out);
        out += ")";
    }
}

std::string Describe(const CContourizer& tracer) {
    std::string out;
    Describe(tracer, tracer.FirstTopLevelLoop(), out);
    return out;
}

TEST(Contourizer, TracesCornersAndNestingStepByStep) {
    const struct {
        CTextArt art;
        std::string loops;
    } cases[] = {
        {{"."}, ""},
        {{"#"}, "(1,1:LURD)"},
        // Ink that touches at a corner is one shape, whichever way the corner leans.
        {{"#.", ".#"}, "(2,2:LULURDRD)"},
        {{".#", "#."}, "(1,2:LURURDLD)"},
        {{"#.#", ".#.", "#.#"}, "(3,3:LULDLURULURDRURDLDRD)"},
        // White that touches only at a corner is not: the ring of four encloses its middle.
        {{".#.", "#.#", ".#."}, "(2,3:LULURURDRDLD(1,2:RULD))"},
        {{"####", "#..#", "#.##", "##.#", "####"}, "(4,5:LLLLUUUUURRRRDDDDD(1,3:RURULLDD)(2,4:RULD))"},
        // Holes in holes, and holes side by side in the order in which they close.
        {{"#####", "#...#", "#.#.#", "#...#", "#####"}, "(5,5:LLLLLUUUUURRRRRDDDDD(1,4:RRRUUULLLDDD(3,3:LURD)))"},
        {{"#######", "#.....#", "#.###.#", "#.#.#.#", "#.###.#", "#.....#", "#######"},
         "(7,7:LLLLLLLUUUUUUURRRRRRRDDDDDDD(1,6:RRRRRUUUUULLLLLDDDDD(5,5:LLLUUURRRDDD(3,4:RULD))))"},
        {{"###", "#.#", "###", "#.#", "###"}, "(3,5:LLLUUUUURRRDDDDD(1,2:RULD)(1,4:RULD))"},
        // Arches that join above, or a row that splits below.
        {{"#.#.#", "#####"}, "(5,2:LLLLLUURDRURDRURDD)"},
        {{"#####", "#.#.#"}, "(5,2:LULDLULDLUURRRRRDD)"},
        {{"##..##", "..##..", "##..##"}, "(6,3:LLULLDLLURRULLURRDRRURRDLLDRRD)"},
    };
    CContourizer tracer;
    for (const auto& [art, loops] : cases) {
        tracer.Trace(ImageFromArt(art));
        EXPECT_EQ(Describe(tracer), loops) << art[0];
        EXPECT_EQ(tracer.StepCount(), std::ranges::count_if(loops, [](char c) { return c >= 'A'; })) << art[0];
    }
}

TEST(Contourizer, ATracerUsedAgainGivesWhatAFreshOneGives) {
    // Cells and pieces go back to the tracer's pools as loops close, and come out again for the next image.
    Cvx::CRandom random(5);
    CContourizer reused;
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        const int width = random.Between(1, 30);
        const int height = random.Between(1, 30);
        const double ink = random.Uniform(0.1, 0.9);
        CTextArt art(height, std::string(width, '.'));
        for (std::string& line : art)
            std::ranges::generate(line, [&] { return random.Chance(ink) ? '#' : '.'; });
        const CRLEImage image = ImageFromArt(art);
        reused.Trace(image);
        CContourizer fresh;
        fresh.Trace(image);
        ASSERT_EQ(Describe(reused), Describe(fresh));
        ASSERT_EQ(reused.StepCount(), fresh.StepCount());
    }
}

}  // namespace
}  // namespace Draveth

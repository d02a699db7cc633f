/*
 * Draws small line images as text art and checks which pieces of ink RemovePointMarks takes out of
 * them. Letters gives the shared drawing of four solid blocks, and the cases add dots, bars or
 * strokes to it, with the number of pieces that must go. One loop then runs the cases and compares
 * the image left and the marks handed back with the untouched print.
 */
#include <gtest/gtest.h>

#include "image/texture/ImageOperations.h"
#include "line/marks/PointMarks.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

// Letters 12 rows high standing on row 14, the base line; a point is what the test adds around them.
CTextArt Letters(std::initializer_list<std::string> extraRows) {
    CTextArt art = {
        "..............................................",
        "..............................................",
    };
    // These fill rows 2 to 13, so the first of extraRows is row 14 and touches the letters' feet;
    // a mark that stands apart needs a blank row before it.
    AddRows(art, 12, "..########....########....########....######..");
    for (const std::string& row : extraRows)
        art.push_back(row);
    return art;
}

TEST(PointMarks, PointsBelowAboveAndInsideGoTheLettersAndStopsStay) {
    struct CCase {
        const char* name;
        CTextArt art;
        // Counted in separate pieces: the two dots of one shva make 2.
        int removed;
    };
    CTextArt above = Letters({});
    above[0] = "...##...........................##............";
    CTextArt inside = Letters({});
    // Ink in columns 11 and 12 of the gap 10 to 13 leaves a blank column on either side, so the
    // dot joins neither letter.
    for (int row : {7, 8})
        inside[row] = "..########.##.########....########....######..";
    CTextArt colon = Letters({});
    for (int row : {7, 8, 12, 13})
        colon[row] = "..########....########.##.########....######..";
    // The comma of a semicolon comes down past the base line and is as tall as half a letter.
    CTextArt semicolon =
        Letters({".......................##.....................", ".......................##.....................",
                 ".......................##....................."});
    for (int row : {7, 8, 11, 12, 13})
        semicolon[row] = "..########....########.##.########....######..";
    CTextArt yodLike = Letters({});
    for (int row : {2, 3, 4, 5, 6})
        yodLike[row] = "..########....########....########.##.######..";
    // A final kaf whose stem goes down past the base line, with the two dots of a shva under its roof.
    CTextArt finalKaf =
        Letters({"................................##............", "................................##............",
                 "................................##............"});
    // Rows 7, 8, 12 and 13 leave 2 or 3 when divided by 5 and get a dot. They are the colon's rows
    // too, yet here both dots must go. Rows 2 and 3 would also match, so the roof has to be tested
    // first.
    for (int row = 2; row < 14; ++row)
        finalKaf[row] = row < 4                        ? "..########....########......######............"
                        : row % 5 == 2 || row % 5 == 3 ? "..########....########.......##.##............"
                                                       : "..########....########..........##............";
    CTextArt qamatsInKaf = finalKaf;
    qamatsInKaf[8] = "..########....########....#####.##............";
    qamatsInKaf[9] = "..########....########......#...##............";
    // Row 4 is bare stem, so copying it wipes out the shva's dots that came with finalKaf.
    for (int row : {7, 12, 13})
        qamatsInKaf[row] = qamatsInKaf[4];
    // The hanging mark starts in row 14, joined to the first letter, and stays; the dot and bar
    // start in row 15, past a blank row, and go.
    const std::vector<CCase> cases = {
        {"nothing but letters", Letters({".............................................."}), 0},
        {"a dot and a bar under the letters",
         Letters({"..............................................", "....##.......######...........................",
                  "....##.......######..........................."}),
         2},
        {"dots over the letters", above, 2},
        {"a dot inside, between two letters", inside, 1},
        {"the two dots of a colon", colon, 0},
        {"the dot and comma of a semicolon", semicolon, 0},
        {"the two dots of a shva inside a final kaf", finalKaf, 2},
        {"a qamats inside a final kaf", qamatsInKaf, 1},
        {"a stroke at the letters' top", yodLike, 0},
        {"a mark that hangs from a letter",
         Letters({"......#.......................................", "......#......................................."}),
         0},
    };
    for (const CCase& test : cases) {
        SCOPED_TRACE(test.name);
        const CRLEImage printed = ImageFromArt(test.art);
        CRLEImage image = printed;
        CRLEImage marks;
        EXPECT_EQ(RemovePointMarks(image, 14, 12, &marks), test.removed);
        if (test.removed == 0) {
            EXPECT_TRUE(image.IsEqual(printed));
            EXPECT_TRUE(marks.IsNull());
        } else {
            // What was taken out is handed back whole, and nothing else.
            EXPECT_LT(image.GetInkArea(), printed.GetInkArea());
            // As the union below equals the print, equal sums mean that no pixel is in both
            // images.
            EXPECT_EQ(image.GetInkArea() + marks.GetInkArea(), printed.GetInkArea());
            EXPECT_TRUE(UniteImages(image, marks).IsEqual(printed));
        }
        // The letters themselves are never touched.
        EXPECT_EQ(image.CountInkInRect({2, 2, 10, 14}), 96);
    }
}

}  // namespace
}  // namespace Draveth::Testing

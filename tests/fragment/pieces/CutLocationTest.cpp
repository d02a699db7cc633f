#include "fragment/pieces/CutLocation.h"

#include <gtest/gtest.h>

#include "image/rle/RleBound.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

/// A stroke two pixels wide in the rows marked '#' of a piece eight rows high; the cut runs down its middle.
CutLocation LocateCut(std::string_view rows) {
    CTextArt art;
    for (const char row : rows)
        art.push_back(row == '#' ? "..##.." : "......");
    CRLEBound cut(ImageFromArt(art));
    cut.AdvanceTo(3);
    return GetCutLocation(cut, 0, 8, 7);
}

TEST(CutLocation, TellsWhereTheCutMeetsInk) {
    const struct {
        std::string_view rows;
        CutLocation location;
    } cases[] = {
        {"########", CutLocation::FullHeight}, {"##....##", CutLocation::TopAndBottom},
        {"......##", CutLocation::Bottom},     {"...##...", CutLocation::Middle},
        {"##......", CutLocation::Top},        {"..#...#.", CutLocation::Scattered},
        {"..######", CutLocation::Irregular},
    };
    for (const auto& [rows, location] : cases)
        EXPECT_EQ(LocateCut(rows), location) << rows;
}

// A cut through white is of no part and Clean; one that crosses no run but passes between two pixels that touch at a
// corner is of one part, meets ink in no row and is Touching.
TEST(CutLocation, ThroughWhiteOrBetweenCorners) {
    CRLEBound white(ImageFromArt({"##....", "##...."}));
    white.AdvanceTo(3);
    EXPECT_EQ(white.PartCount(), 0);
    EXPECT_EQ(GetCutLocation(white, 0, 2, 2), CutLocation::Clean);

    CRLEBound corners(ImageFromArt({"##..", "..##"}));
    corners.AdvanceTo(2);
    EXPECT_EQ(corners.PartCount(), 1);
    EXPECT_EQ(GetCutLocation(corners, 0, 2, 2), CutLocation::Touching);
}

}  // namespace
}  // namespace Draveth::Testing

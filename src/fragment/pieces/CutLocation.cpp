#include "fragment/pieces/CutLocation.h"

#include "image/rle/RleBound.h"

namespace Draveth {
namespace {

/// The band of rows in which a cut meets ink, and in how many of them it runs through a run.
struct CContact {
    int first = -1;
    int end = -1;
    int crossings = 0;

    void Extend(int from, int to) {
        if (first < 0)
            first = from;
        end = to;
    }
};

bool TouchesNextRow(const CCutRow& row, const CCutRow& next) {
    return !next.CrossesRun() && (row.x <= next.GapStart() || next.x <= row.GapStart());
}

CContact FindContact(const CRLEBound& cut) {
    CContact contact;
    const CCutRow* rows = cut.Rows().data();
    for (int y = 0, count = cut.RowCount(); y < count; ++y) {
        if (rows[y].CrossesRun()) {
            ++contact.crossings;
            contact.Extend(y, y + 1);
        } else if (y + 1 < count && TouchesNextRow(rows[y], rows[y + 1])) {
            contact.Extend(y + 1, y + 1);
        }
    }
    return contact;
}

}  // namespace

CutLocation GetCutLocation(const CRLEBound& cut, int top, int bottom, int baseRow) {
    // A clean cut, of no part, is Clean. One that crosses no run but passes between two pixels that touch at a
    // corner, and one without rows, are Touching.
    if (cut.PartCount() != 1)
        return CutLocation::Clean;
    if (cut.RowCount() == 0)
        return CutLocation::Touching;
    const auto [first, end, crossings] = FindContact(cut);
    if (crossings == 0)
        return CutLocation::Touching;
    CVX_ASSERT(first <= end);

    const int height = bottom - top;
    const int whiteRows = end - first - crossings;
    const bool isSpread = whiteRows > height / 4;
    if (first - top <= height / 8 && bottom - end <= height / 8)
        return isSpread ? CutLocation::TopAndBottom : CutLocation::FullHeight;
    if (crossings <= 3 * height / 5 && whiteRows < 1) {
        const int tripleCentre = 3 * ((first + end) / 2);
        if (tripleCentre >= top + 2 * baseRow)
            return CutLocation::Bottom;
        return tripleCentre > 2 * top + baseRow ? CutLocation::Middle : CutLocation::Top;
    }
    const bool isScattered = crossings <= height / 4 ? isSpread : whiteRows > crossings;
    return isScattered ? CutLocation::Scattered : CutLocation::Irregular;
}

}  // namespace Draveth

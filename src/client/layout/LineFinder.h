#pragma once

#include <deque>

#include "client/layout/Clutter.h"

namespace Draveth::Client {

/// Finds the lines in one column of text and gives each its own ink. What belongs to no line is left out.
class CLineFinder {
public:
    /// `slope` is that of the lines, roughly; for `bridge` see `FindBlobs`. `isMagneticInk` says that the print is
    /// of magnetic-ink figures, as along the foot of a cheque: they all stand at one height, and the signs among them
    /// are made of separate strokes, whose thin ones can break into specks. `isTyped` says that it is typewriting, in
    /// which every sign fills a whole cell of the line, blanks too.
    CLineFinder(const CPicture& ink, double slope, int bridge, bool isMagneticInk = false, bool isTyped = false);

    /// From top to bottom. They point into this object.
    const std::vector<CTextLine>& Lines() const { return lines; }

private:
    std::vector<CBlob> blobs;
    /// Blobs that were cut apart or scaled.
    std::deque<CBlob> reshaped;
    double slope;
    bool isMagneticInk;
    bool isTyped;
    int size;
    CClutter clutter;
    std::vector<CTextLine> lines;
    /// What has no line yet; once the marks are placed, what belongs to no line.
    std::vector<const CBlob*> loose;
    /// Chains that neither joined a line nor began one.
    std::vector<CTextLine> apart;

    void AddChains(std::vector<const CBlob*> letters);
    void JoinIfLevel(CTextLine& line, const CTextLine& chain);
    CTextLine* LineOf(const CTextLine& chain);
    std::vector<const CBlob*> PlaceTallBlobs(const std::vector<const CBlob*>& tall);
    bool PlaceTallBlob(const CBlob& blob);
    void Divide(const CBlob& blob, const std::vector<CTextLine*>& crossed);
    void JoinFields();
    void JoinSideBySide();
    void LeaveOutLinesWithoutFigures();
    /// `width` is that of the picture.
    void PlaceMarks(int width);
    /// `near` holds the places of the lines that the mark may be of, in order.
    bool PlaceMark(const CBlob& mark, std::span<const size_t> near, std::vector<int>& ends);
};

}  // namespace Draveth::Client

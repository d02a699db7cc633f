#include "shape/edits/PlacedImage.h"

#include <algorithm>

#include "geometry/RuleCheck.h"
#include "platform/corvix/FastArray.h"
#include "shape/contour/Contour.h"

namespace Draveth {

namespace {

/// Reads the rows of a placed image from the top down, each as the columns at which its colour changes.
class CEdgeReader {
public:
    static constexpr int NoMoreEdges = INT32_MAX;

    CEdgeReader(const CPlacedImage& source, int firstRow)
        : frame(source.image.IsNull() ? Cvx::CRect() : source.frame),
          nextRow(frame.IsEmpty() ? EmptyRow : source.image.Row(std::clamp(firstRow - frame.top, 0, frame.Height()))) {}

    /// Rows must be started one after another.
    void StartRow(int y) {
        const bool isInFrame = y >= frame.top && y < frame.bottom;
        run = isInFrame ? std::exchange(nextRow, NextRow(nextRow)) : EmptyRow;
        isBlack = false;
    }

    bool IsBlack() const { return isBlack; }
    int NextEdge() const { return run->IsRowEnd() ? NoMoreEdges : frame.left + (isBlack ? run->end : run->start); }

    /// Passes the next edge if it lies at x.
    void MoveTo(int x) {
        if (NextEdge() != x)
            return;
        run += isBlack;
        isBlack = !isBlack;
    }

private:
    Cvx::CRect frame;
    const CRun* nextRow;
    const CRun* run = EmptyRow;
    bool isBlack = false;
};

bool Apply(PixelOperation operation, bool a, bool b) {
    return operation == PixelOperation::Union ? a || b : a && b == (operation == PixelOperation::Intersection);
}

CRLEBuilder BuilderFor(const Cvx::CRect& frame) {
    // The shapes edited come from stored rule programs, whose segment from (-20000, 0) to (20000, 0) would need runs
    // past what a row can hold: such an edit fails the rule rather than the program.
    Check(frame.Width() <= MaxRleSize && frame.Height() <= MaxRleSize);
    return CRLEBuilder(frame.Width(), 4 * frame.Height());
}

}  // namespace

CPlacedImage CPlacedImage::Solid(const Cvx::CRect& frame) {
    if (frame.IsEmpty())
        return {};
    CRLEBuilder builder = BuilderFor(frame);
    while (builder.Height() < frame.Height()) {
        builder.AddRun(0, frame.Width());
        builder.EndRow();
    }
    return {builder.Build(), frame};
}

CPlacedImage CPlacedImage::InsideOf(const CContour& contour) {
    const CImageRect box = contour.VertexRect();
    const Cvx::CRect frame(box.left, box.top, box.right, box.bottom);

    // In reading order, the upright steps of the contour are by turns the start and the end of a run.
    Cvx::CFastArray<std::pair<int, int>, 256> edges;
    contour.ForEachStep([&](CImagePoint vertex, ContourStep step, int) {
        if (StepVector(step).dy != 0)
            edges.emplace_back(PixelOfStep(vertex, step).y - frame.top, vertex.x - frame.left);
    });
    std::ranges::sort(edges);

    CRLEBuilder builder = BuilderFor(frame);
    for (int i = 0; i < edges.size(); i += 2) {
        if (edges[i].first > builder.Height())
            builder.EndRow();
        builder.AddRun(edges[i].second, edges[i + 1].second);
    }
    builder.EndRow();
    return {builder.Build(), frame};
}

CPlacedImage CPlacedImage::Transposed() const {
    return {image.IsNull() ? image : image.Transpose(), TransposedRect(frame)};
}

CPlacedImage Combine(const CPlacedImage& a, PixelOperation operation, const CPlacedImage& b, const Cvx::CRect& frame) {
    if (frame.IsEmpty())
        return {};
    CRLEBuilder builder = BuilderFor(frame);
    CEdgeReader first(a, frame.top);
    CEdgeReader second(b, frame.top);
    for (int y = frame.top; y < frame.bottom; ++y) {
        first.StartRow(y);
        second.StartRow(y);
        for (int x = frame.left; x < frame.right;) {
            const int edge = Min(first.NextEdge(), second.NextEdge());
            const int end = std::clamp(edge, x, frame.right);
            if (Apply(operation, first.IsBlack(), second.IsBlack()))
                builder.AddRun(x - frame.left, end - frame.left);
            if (end < frame.right) {
                first.MoveTo(edge);
                second.MoveTo(edge);
            }
            x = end;
        }
        builder.EndRow();
    }
    return {builder.Build(), frame};
}

}  // namespace Draveth

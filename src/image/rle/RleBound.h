#pragma once

#include "image/rle/RleImage.h"

#include <algorithm>

namespace Draveth {

/// Where a cut stands in one row.
struct CCutRow {
    /// The first run that ends right of the cut, or the row's end.
    const CRun* run;
    /// In white, the start of `run` (32767 when no ink follows); otherwise a column inside it.
    int x;

    bool CrossesRun() const { return x > run->start; }
    /// The end of the run before `run`; -1 when there is none.
    int GapStart() const { return run[-1].end; }
};

/// How one cut lies to another.
enum class CutOrder { Left = -1, Same = 0, Right = 1, Crossing = 2 };

/// Rows [first, end).
struct CRowRange {
    int first = 0;
    int end = 0;
};

/// The counted body of a cut. One allocation holds this header and an entry for every row.
class CRLEBoundBody final : public Cvx::IObject {
public:
    /// The rows point into this image's runs, so the cut keeps it: a cut made of a temporary, as
    /// `CRLEBound cut(line.CutRect(box))`, or one whose caller then gives its handle another image, would otherwise
    /// read freed runs. So two cuts are of the same image when they hold the same body.
    CRLEImage image;
    int rowCount = 0;
    int left = 0;
    int right = 0;
    bool crossesInk = true;

    /// A body whose rows are still to be written.
    static Cvx::CPtr<CRLEBoundBody> Create(const CRLEImage& image);
    Cvx::CPtr<CRLEBoundBody> Clone() const;

    std::span<CCutRow> Rows() { return {reinterpret_cast<CCutRow*>(this + 1), static_cast<size_t>(rowCount)}; }
    std::span<const CCutRow> Rows() const { return const_cast<CRLEBoundBody*>(this)->Rows(); }

    static void operator delete(void* memory) { ::operator delete(memory); }

private:
    CRLEBoundBody() = default;
};

/// A cut through a line image. It has its own column in every row, so it can wind around overhanging ink.
///
/// Cuts move only to the right. Copies share one body and keep the image alive, and a move made through one copy is
/// made for them all: one that is to move apart from the others is a Clone.
class CRLEBound {
public:
    CRLEBound() = default;
    /// The cut left of all ink.
    explicit CRLEBound(const CRLEImage& image);

    bool IsNull() const { return body == nullptr; }
    explicit operator bool() const { return !IsNull(); }
    /// A cut of its own, where it stands now.
    [[nodiscard]] CRLEBound Clone() const;
    /// Whether another copy holds the same body.
    bool IsShared() const { return body->RefCount() != 1; }

    const CRLEImage& Image() const { return body->image; }
    /// The left edge: where the ink left of the cut ends. Right of Right() when the cut winds.
    int Left() const { return body->left; }
    /// The right edge: where the ink right of the cut begins.
    int Right() const { return body->right; }
    /// Whether the cut runs through ink, or between pixels that touch, if only by a corner.
    bool CrossesInk() const { return body->crossesInk; }
    int RowCount() const { return body->rowCount; }
    /// The parts that the cut's users count. Its record holds no count of its own: the value it keeps beside the
    /// reference count is whether it crosses ink, so a cut that crosses or touches ink is of one part, a clean one of
    /// none.
    int PartCount() const { return CrossesInk() ? 1 : 0; }
    std::span<const CCutRow> Rows() const { return body->Rows(); }
    /// The cut's column in row y; see CCutRow::x.
    int PositionAt(int y) const { return Rows()[static_cast<size_t>(y)].x; }

    /// Moves to the straight cut at x, which is at least Right().
    void AdvanceTo(int x);
    /// Moves every row to its own column.
    void SetPositions(std::span<const int> positions);
    /// Moves to the white path with these edges, which a gap of the line must have.
    void SetRange(int left, int right);
    /// Smooths a cut that crosses ink, by up to n pixels a row and pass.
    void Relax(int n);
    /// Moves every row in which the other cut lies further right.
    void MaxWith(const CRLEBound& other);

    CutOrder Compare(const CRLEBound& other) const;
    /// Whether both edges of the cut lie left of both edges of the other. A cut that lies left of the other or on it in
    /// every row, as one does that shares some rows with the other, is only left of it.
    bool LiesWhollyLeftOf(const CRLEBound& other) const {
        return std::max(Left(), Right()) < std::min(other.Left(), other.Right());
    }
    bool IsNear(const CRLEBound& other, int tolerance) const;
    /// Whether the cut lies left of the white path with these edges.
    bool IsLeftOf(int left, int right) const;
    /// Whether the cut goes through ink along one column.
    bool IsStraight() const;
    /// From the first to the last row in which the cuts differ; both ends are the row count when there is none.
    CRowRange GetDifferingRows(const CRLEBound& other) const;

    /// The image from this cut to `rightCut`, and where it lies in the line. It may be blank. With `trimRows` it has
    /// only the rows in which the cuts differ, and there is no image when they never do.
    CRLEImage CutImageBetween(const CRLEBound& rightCut, Cvx::CPoint& origin, bool trimRows) const;

    /// Fills width + 1 counts for the ink right of the cut: the rows from the column's first black pixel down.
    void FillLeftProfile(int16_t* counts) const;
    /// The same from the column's last black pixel up.
    void FillRightProfile(int16_t* counts) const;

private:
    Cvx::CPtr<CRLEBoundBody> body;

    explicit CRLEBound(Cvx::CPtr<CRLEBoundBody> cut) : body(std::move(cut)) {}
};

}  // namespace Draveth

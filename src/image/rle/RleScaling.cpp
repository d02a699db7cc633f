// The operations of CRLEImage that change its scale.

#include "image/rle/RatioTable.h"
#include "image/rle/RleImage.h"
#include "image/rle/RunWriter.h"

#include <algorithm>
#include <limits>

namespace Draveth {

namespace {

/// Room for `source` with each row repeated as often as growing to the new height may take.
Cvx::CPtr<CRLEImageData> CreateScaledBody(const CRLEImage& source, int newWidth, int newHeight) {
    // Runs have 16-bit coordinates and 32767 ends a row: doubling an image 16384 wide would write ends of 32768,
    // which wrap to negative values and leave rows no image may have.
    CVX_ASSERT(newWidth >= 1 && newWidth <= MaxRleSize && newHeight >= 1 && newHeight <= MaxRleSize);
    const int64_t repeats = (newHeight + source.Height() - 1) / source.Height();
    const int64_t capacity = repeats * source.Capacity();
    // A word count past the range of int would wrap and give a body too small for the rows written into it, as
    // stretching one row of 70000 words to 32766 rows would.
    CVX_ASSERT(capacity <= std::numeric_limits<int>::max());
    return CRLEImageData::Create(newWidth, newHeight, static_cast<int>(capacity));
}

/// Resamples both dimensions at once, so that a shrunk pixel is decided by its whole cell.
class CRLEResampler {
public:
    CRLEResampler(const CRLEImage& source, CRLEImageData& result)
        : next(source.Rows()),
          oldWidth(source.Width()),
          oldHeight(source.Height()),
          newWidth(result.width),
          newHeight(result.height),
          columns(std::max(oldWidth, newWidth), std::min(oldWidth, newWidth)),
          rows(std::max(oldHeight, newHeight), std::min(oldHeight, newHeight)),
          writer(result) {
        inkSteps.resize(oldWidth + 1);
    }

    void Run() {
        if (newHeight < oldHeight) {
            for (int y = 0; y < newHeight; ++y)
                WriteRow(rows.Span(y));
            return;
        }
        for (int y = 0; y < oldHeight; ++y) {
            const CRun* const written = writer.Position();
            WriteRow(1);
            writer.RepeatRow(written, rows.Span(y) - 1);
        }
    }

private:
    const CRun* next;
    const int oldWidth;
    const int oldHeight;
    const int newWidth;
    const int newHeight;
    /// Both tables lead from the smaller size to the larger.
    const CRatioTable columns;
    const CRatioTable rows;
    CRunWriter writer;
    /// The ink of each source column less that of the column before.
    Cvx::CFastArray<int, 128> inkSteps;

    /// Makes one row out of the next `rowCount` source rows.
    void WriteRow(int rowCount) {
        if (newWidth < oldWidth) {
            CountInk(rowCount);
            WriteNarrowed(rowCount);
        } else if (rowCount > 1) {
            CountInk(rowCount);
            WriteWidened(rowCount);
        } else {
            for (; !next->IsRowEnd(); ++next)
                writer.AddRun(columns[next->start], columns[next->end]);
            ++next;
        }
        writer.EndRow();
    }

    void CountInk(int rowCount) {
        int* const steps = inkSteps.data();
        std::fill_n(steps, oldWidth + 1, 0);
        for (; rowCount > 0; --rowCount, ++next) {
            for (; !next->IsRowEnd(); ++next) {
                ++steps[next->start];
                --steps[next->end];
            }
        }
    }

    void WriteNarrowed(int rowCount) {
        const int* step = inkSteps.data();
        int columnInk = 0;
        for (int x = 0; x < newWidth; ++x) {
            const int span = columns.Span(x);
            int cellInk = 0;
            for (int i = 0; i < span; ++i) {
                columnInk += *step++;
                cellInk += columnInk;
            }
            if (2 * cellInk >= span * rowCount)
                writer.AddRun(x, x + 1);
        }
    }

    void WriteWidened(int rowCount) {
        const int* step = inkSteps.data();
        int columnInk = 0;
        for (int x = 0; x < oldWidth; ++x) {
            columnInk += *step++;
            if (2 * columnInk >= rowCount)
                writer.AddRun(columns[x], columns[x + 1]);
        }
    }
};

/// A cell of four holds two black pixels when both its columns have one, or one column has two.
void WriteHalvedRow(const CRun* inEither, const CRun* inBoth, CRunWriter& writer) {
    for (; !inEither->IsRowEnd(); ++inEither) {
        const int start = inBoth->start == inEither->start ? inEither->start / 2 : (inEither->start + 1) / 2;
        int end = inEither->end / 2;
        for (; inBoth->start < inEither->end; ++inBoth)
            end = std::max(end, (inBoth->end + 1) / 2);
        writer.AddRun(start, end);
    }
    writer.EndRow();
}

}  // namespace

CRLEImage CRLEImage::StretchTo(int newWidth, int newHeight) const {
    if (newWidth == Width() && newHeight == Height())
        return *this;
    auto result = CreateScaledBody(*this, newWidth, newHeight);
    CRLEResampler(*this, *result).Run();
    return result;
}

CRLEImage CRLEImage::HalveSize() const {
    CVX_ASSERT(Width() < MaxRleSize);
    if (Height() == 1)
        return {};
    auto result = CreateScaledBody(*this, (Width() + 1) / 2, Height() / 2);
    CRunWriter writer(*result);
    CWorkRow inEither(Width());
    CWorkRow inBoth(Width());
    const CRun* upper = Rows();
    for (int y = 0; y < result->height; ++y) {
        const CRun* const lower = NextRow(upper);
        RleRowUnion(upper, lower, inEither.Runs());
        RleRowIntersect(upper, lower, inBoth.Runs());
        WriteHalvedRow(inEither.Runs(), inBoth.Runs(), writer);
        upper = NextRow(lower);
    }
    return result;
}

CRLEImage CRLEImage::DoubleSize() const {
    auto result = CreateScaledBody(*this, 2 * Width(), 2 * Height());
    const CRun* row = Rows();
    CRun* target = result->Rows();
    for (int y = 0; y < Height(); ++y) {
        CRun* const copy = RleRowsDoubleX(row, target, 1);
        row += copy - target;
        target = std::copy(target, copy, copy);
    }
    return result;
}

CRLEImage CRLEImage::ScaleByPowerOfTwo(int exponent) const {
    CRLEImage scaled = *this;
    for (; exponent < 0; ++exponent)
        scaled = scaled.HalveSize();
    for (; exponent > 0; --exponent)
        scaled = scaled.DoubleSize();
    return scaled;
}

void CRLEImage::ResampleWidth(int newWidth) {
    // A width past 32766 would give run ends that don't fit their 16 bits or that read as a row's end.
    CVX_ASSERT(newWidth >= 1 && newWidth <= MaxRleSize);
    const CRatioTable columns(newWidth, Width());
    CRLEImageData& data = MakeUnique();
    RewriteRuns(data, [&](CRun run, CRunWriter& writer) { writer.AddRun(columns[run.start], columns[run.end]); });
    data.width = newWidth;
}

void CRLEImage::ResampleHeight(int newHeight) {
    CVX_ASSERT(newHeight >= 1);
    if (newHeight >= Height()) {
        *this = StretchTo(Width(), newHeight);
        return;
    }
    const CRatioTable rows(Height(), newHeight);
    CRLEImageData& data = MakeUnique();
    CRowUnion united(data.width);
    const CRun* row = data.Rows();
    CRun* target = data.Rows();
    for (int y = 0; y < newHeight; ++y) {
        united.Clear();
        for (int i = rows.Span(y); i > 0; --i, row = NextRow(row))
            united.Add(row);
        target = RleRowsCopy(united.Row(), target, 1);
    }
    data.height = newHeight;
}

}  // namespace Draveth

#pragma once

#include "image/rle/RleImage.h"
#include "platform/corvix/FastArray.h"

namespace Draveth {

/// Writes rows into room that was sized beforehand. A RowEnd must stand before that room.
class CRunWriter {
public:
    CRunWriter(CRun* rows, int capacity) : next(rows), limit(rows + capacity) {}
    explicit CRunWriter(CRLEImageData& body) : CRunWriter(body.Rows(), body.Capacity()) {}

    /// Runs come in the order of their starts. An empty run is skipped; one that meets the last is joined to it.
    void AddRun(int start, int end) {
        if (start >= end)
            return;
        if (start > next[-1].end)
            Put(CRun(start, end));
        else if (end > next[-1].end)
            next[-1].end = static_cast<int16_t>(end);
    }

    void EndRow() { Put(RowEnd); }

    /// Appends one complete row several times.
    void RepeatRow(const CRun* row, int times) {
        const CRun* const rowEnd = NextRow(row);
        CVX_ASSERT((rowEnd - row) * times <= limit - next);
        for (; times > 0; --times)
            for (const CRun* word = row; word != rowEnd; ++word)
                *next++ = *word;
    }

    CRun* Position() const { return next; }

private:
    CRun* next;
    CRun* limit;

    void Put(CRun word) {
        CVX_ASSERT(next < limit);
        *next++ = word;
    }
};

/// Room for any one row of a given width. It starts as the empty row.
class CWorkRow {
public:
    explicit CWorkRow(int width) {
        words.resize(MaxRowWords(width) + 1);
        words[0] = words[1] = RowEnd;
    }

    CRun* Runs() { return words.data() + 1; }

private:
    Cvx::CFastArray<CRun, 128> words;
};

/// The union of any number of rows.
class CRowUnion {
public:
    explicit CRowUnion(int width) : first(width), second(width) {}
    CRowUnion(const CRowUnion&) = delete;
    CRowUnion& operator=(const CRowUnion&) = delete;

    void Clear() { *current = RowEnd; }
    void Add(const CRun* row) {
        RleRowUnion(current, row, spare);
        std::swap(current, spare);
    }
    const CRun* Row() const { return current; }

private:
    CWorkRow first;
    CWorkRow second;
    CRun* current = first.Runs();
    CRun* spare = second.Runs();
};

/// Rewrites every row in place: `rewrite(run, writer)` may add one run for each that it is given.
template <class Rewrite>
void RewriteRuns(CRLEImageData& body, Rewrite&& rewrite) {
    CRunWriter writer(body);
    const CRun* run = body.Rows();
    for (int y = 0; y < body.height; ++y, ++run) {
        for (; !run->IsRowEnd(); ++run)
            rewrite(CRun(*run), writer);
        writer.EndRow();
    }
}

}  // namespace Draveth

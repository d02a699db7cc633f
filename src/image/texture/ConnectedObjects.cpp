#include "image/texture/ConnectedObjects.h"

#include "image/rle/RunWriter.h"

namespace Draveth {

namespace {

void Extend(Cvx::CRect& rect, const Cvx::CRect& other) {
    rect = rect.Union(other);
}

}  // namespace

const CRun* CConnectedAreaBuilder::AddRow(const CRun* row) {
    constexpr int None = -1;
    size_t above = lastRowStart;
    lastRowStart = runs.size();
    for (; !row->IsRowEnd(); ++row) {
        while (above < lastRowStart && runs[above].run.end < row->start)
            ++above;
        int record = None;
        for (size_t i = above; i < lastRowStart && runs[i].run.start <= row->end; ++i) {
            if (!AreConnected(runs[i].run, *row))
                continue;
            if (record == None)
                record = runs[i].record;
            else
                Merge(record, runs[i].record);
        }
        if (record == None) {
            record = static_cast<int>(records.size());
            records.push_back({{}, record});
        }
        Extend(records[record].area, {row->start, y, row->end, y + 1});
        records[record].area.weight += row->Length();
        runs.push_back({*row, record});
    }
    FinishMerges();
    ++y;
    return row + 1;
}

std::vector<CSimpleConnArea> CConnectedAreaBuilder::Objects() const {
    std::vector<CSimpleConnArea> objects;
    for (int i = 0; i < std::ssize(records); ++i)
        if (records[i].mergedInto == i)
            objects.push_back(records[i].area);
    return objects;
}

/// The runs are known to touch.
bool CConnectedAreaBuilder::AreConnected(CRun above, CRun below) const {
    if (connectivity == Connectivity::Corners)
        return true;
    return above.start < below.end && below.start < above.end &&
           (connectivity == Connectivity::Sides || (above.Length() >= 2 && below.Length() >= 2));
}

int CConnectedAreaBuilder::FindRoot(int record) {
    while (records[record].mergedInto != record)
        record = records[record].mergedInto = records[records[record].mergedInto].mergedInto;
    return record;
}

void CConnectedAreaBuilder::Merge(int kept, int other) {
    kept = FindRoot(kept);
    other = FindRoot(other);
    if (kept != other) {
        records[other].mergedInto = kept;
        mergedInRow.push_back(other);
    }
}

/// A merged record may still take runs until its row ends, so its box goes to its root only then.
void CConnectedAreaBuilder::FinishMerges() {
    if (mergedInRow.empty())
        return;
    for (const int record : mergedInRow)
        Extend(records[FindRoot(record)].area, records[record].area);
    for (size_t i = lastRowStart; i < runs.size(); ++i)
        runs[i].record = FindRoot(runs[i].record);
    mergedInRow.clear();
}

std::vector<CSimpleConnArea> ProcessConnectedObjects(const CRLEImage& image, const Cvx::CRect& rect,
                                                     Connectivity connectivity) {
    CConnectedAreaBuilder builder(connectivity, rect.top);
    CWorkRow clipped(image.Width());
    const CRun* row = image.Row(rect.top);
    for (int y = rect.top; y < rect.bottom; ++y, row = NextRow(row)) {
        RleRowsCutColumns(row, rect.left, rect.right, clipped.Runs(), 0, 1);
        builder.AddRow(clipped.Runs());
    }
    return builder.Objects();
}

}  // namespace Draveth

#include "image/texture/ConnectedObjects.h"

#include "image/rle/RunWriter.h"
#include "platform/corvix/Rounding.h"

namespace Draveth {

namespace {

/// Finished objects are handed on this often, so that the lists of those still growing stay short.
constexpr int HandOverRows = 32;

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
            if (!checker.AreConnected(runs[i].run, *row))
                continue;
            if (record == None)
                record = runs[i].record;
            else
                Merge(record, runs[i].record);
        }
        if (record == None) {
            record = static_cast<int>(records.size());
            records.push_back({.area = {}, .mergedInto = record});
            areas.push_back(record);
            ++areaCount;
        }
        Extend(records[record].area, {row->start, y, row->end, y + 1});
        records[record].area.weight += row->Length();
        runs.push_back({*row, record});
    }
    FinishMerges();
    ++y;
    return row + 1;
}

void CConnectedAreaBuilder::TakeOpenAreas(std::vector<int>& open) {
    CVX_ASSERT(open.empty());
    ++handOver;
    for (size_t i = lastRowStart; i < runs.size(); ++i) {
        if (CRecord& record = records[runs[i].record]; record.heldAt != handOver) {
            record.heldAt = handOver;
            open.push_back(runs[i].record);
        }
    }
    std::erase_if(areas, [&](int record) { return records[record].heldAt == handOver; });
}

void CConnectedAreaBuilder::HandOverAreas(CConnectedObjectsProcessor& processor, std::vector<int>& open) {
    std::vector<CSimpleConnArea> finished;
    finished.reserve(areas.size());
    for (const int record : areas)
        if (records[record].mergedInto == record)
            finished.push_back(records[record].area);
    areas = std::move(open);
    open.clear();
    processor.ProcessObjects(finished);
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
    hadMerges = !mergedInRow.empty();
    if (!hadMerges)
        return;
    for (const int record : mergedInRow)
        Extend(records[FindRoot(record)].area, records[record].area);
    areaCount -= static_cast<int>(mergedInRow.size());
    for (size_t i = lastRowStart; i < runs.size(); ++i)
        runs[i].record = FindRoot(runs[i].record);
    mergedInRow.clear();
}

void CConnectedAreaBuilder::ResolveStoredRows() {
    for (size_t i = storedFrom; i < runs.size(); ++i)
        runs[i].record = FindRoot(runs[i].record);
}

int ProcessConnectedObjects(const CRLEImage& image, const Cvx::CRect& rect, CConnectedObjectsProcessor& processor,
                            const CConnectedChecker& checker, int cellSize) {
    CConnectedAreaBuilder builder(checker, rect.top);
    CWorkRow clipped(image.Width());
    std::vector<int> open;
    const CRun* row = image.Row(rect.top);
    for (int y = rect.top; y < rect.bottom;) {
        const int end = std::min(rect.bottom, Cvx::FloorDiv(y + 2 * cellSize - 1, cellSize) * cellSize);
        for (; y < end; ++y, row = NextRow(row)) {
            RleRowsCutColumns(row, rect.left, rect.right, clipped.Runs(), 0, 1);
            builder.AddRow(clipped.Runs());
            if (y % HandOverRows == 0 || y == end - 1) {
                // At the last row nothing is held back, so that every object reaches the processor.
                if (y < rect.bottom - 1)
                    builder.TakeOpenAreas(open);
                builder.HandOverAreas(processor, open);
            }
        }
        if (end - cellSize >= 1)
            processor.FinishRows(end - cellSize);
        else if (end == rect.bottom)
            processor.FinishRows(end);
    }
    return builder.AreaCount();
}

int Process8ConnectedObjects(const CRLEImage& image, CConnectedObjectsProcessor& processor, const Cvx::CRect& rect,
                             int cellSize) {
    return ProcessConnectedObjects(image, rect, processor, Connected8Checker, cellSize);
}

int Process4ConnectedObjects(const CRLEImage& image, CConnectedObjectsProcessor& processor, const Cvx::CRect& rect,
                             int cellSize) {
    return ProcessConnectedObjects(image, rect, processor, Connected4Checker, cellSize);
}

}  // namespace Draveth

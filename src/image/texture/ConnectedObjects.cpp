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
    // Rows are dropped from the oldest, so the row above is stored as long as any row is.
    CVX_ASSERT(y == 0 || !rowStarts.empty());
    size_t above = lastRowStart;
    lastRowStart = runBase + runs.size();
    rowStarts.push_back(lastRowStart);
    for (; !row->IsRowEnd(); ++row) {
        while (above < lastRowStart && RunAt(above).run.end < row->start)
            ++above;
        int record = None;
        for (size_t i = above; i < lastRowStart && RunAt(i).run.start <= row->end; ++i) {
            if (!checker.AreConnected(RunAt(i).run, *row))
                continue;
            if (record == None)
                record = RunAt(i).record;
            else
                Merge(record, RunAt(i).record);
        }
        if (record == None) {
            record = NewRecord();
            areas.push_back(record);
            ++areaCount;
        }
        Extend(records[record].area, {row->start, y, row->end, y + 1});
        records[record].area.weight += row->Length();
        runs.push_back({*row, record});
    }
    FinishMerges();
    ++y;
    if (!stored)
        DropRows(rowStarts.size() - 1);
    return row + 1;
}

int CConnectedAreaBuilder::NewRecord() {
    if (freeRecords.empty()) {
        const int record = static_cast<int>(records.size());
        records.push_back({.area = {}, .mergedInto = record});
        return record;
    }
    const int record = freeRecords.back();
    freeRecords.pop_back();
    records[record] = {.area = {}, .mergedInto = record};
    return record;
}

/// A released slot points nowhere, so that it cannot be released twice.
void CConnectedAreaBuilder::ReleaseRecord(int record) {
    CVX_ASSERT(records[record].mergedInto != -1);
    records[record].mergedInto = -1;
    freeRecords.push_back(record);
}

/// Row by row: an empty row starts where the next one does, so its start alone cannot tell how far to drop.
void CConnectedAreaBuilder::DropRows(size_t count) {
    CVX_ASSERT(count <= rowStarts.size());
    rowStarts.erase(rowStarts.begin(), rowStarts.begin() + static_cast<std::ptrdiff_t>(count));
    const size_t firstKept = rowStarts.empty() ? runBase + runs.size() : rowStarts.front();
    CVX_ASSERT(firstKept >= runBase && firstKept - runBase <= runs.size());
    runs.erase(runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(firstKept - runBase));
    runBase = firstKept;
}

void CConnectedAreaBuilder::DropOldestRow() {
    CVX_ASSERT(stored && !rowStarts.empty());
    DropRows(1);
}

void CConnectedAreaBuilder::DeleteObjectsOfRuns(std::span<const size_t> indices) {
    CVX_ASSERT(stored && merged.empty());
    bool hasDeleted = false;
    for (const size_t index : indices) {
        CVX_ASSERT(index >= runBase && index - runBase < runs.size());
        const int record = RunAt(index).record;
        if (records[record].mergedInto == -1)
            continue;  // deleted for an earlier run of the same object
        CVX_ASSERT(records[record].mergedInto == record);
        ReleaseRecord(record);
        hasDeleted = true;
    }
    if (hasDeleted)
        std::erase_if(areas, [&](int record) { return records[record].mergedInto == -1; });
}

void CConnectedAreaBuilder::TakeOpenAreas(std::vector<int>& open) {
    CVX_ASSERT(open.empty());
    ++handOver;
    for (size_t i = lastRowStart; i < runBase + runs.size(); ++i) {
        if (CRecord& record = records[RunAt(i).record]; record.heldAt != handOver) {
            record.heldAt = handOver;
            open.push_back(RunAt(i).record);
        }
    }
    std::erase_if(areas, [&](int record) { return records[record].heldAt == handOver; });
}

/// Without stored rows no run of the row above points at an object handed on or merged away, so all of them are
/// released. With them, the stored runs still name the objects handed on, which stay until the caller deletes them.
void CConnectedAreaBuilder::HandOverAreas(CConnectedObjectsProcessor& processor, std::vector<int>& open) {
    std::vector<CSimpleConnArea> finished;
    finished.reserve(areas.size());
    for (const int record : areas) {
        if (records[record].mergedInto == record)
            finished.push_back(records[record].area);
        if (!stored)
            ReleaseRecord(record);
    }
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
    for (size_t i = lastRowStart; i < runBase + runs.size(); ++i)
        RunAt(i).record = FindRoot(RunAt(i).record);
    if (stored) {
        // No longer an object of its own, yet still named by the runs of earlier rows.
        std::erase_if(areas, [&](int record) { return records[record].mergedInto != record; });
        merged.insert(merged.end(), mergedInRow.begin(), mergedInRow.end());
    }
    mergedInRow.clear();
}

void CConnectedAreaBuilder::ResolveStoredRows() {
    for (CLabelledRun& each : runs)
        each.record = FindRoot(each.record);
    for (const int record : merged)
        ReleaseRecord(record);
    merged.clear();
}

int ProcessConnectedObjects(const CRLEImage& image, const Cvx::CRect& rect, CConnectedObjectsProcessor& processor,
                            CConnectedAreaBuilder& builder, int cellSize) {
    const auto addRow = [&](const CRun* row) {
        builder.AddRow(row);
        if (builder.HasMergedObjects())
            builder.ResolveStoredRows();
    };
    // So that the builder's rows are the image's.
    for (int y = 0; y < rect.top; ++y)
        addRow(EmptyRow);
    CWorkRow clipped(image.Width());
    std::vector<int> open;
    const CRun* row = image.Row(rect.top);
    for (int y = rect.top; y < rect.bottom;) {
        const int end = std::min(rect.bottom, Cvx::FloorDiv(y + 2 * cellSize - 1, cellSize) * cellSize);
        for (; y < end; ++y, row = NextRow(row)) {
            RleRowsCutColumns(row, rect.left, rect.right, clipped.Runs(), 0, 1);
            addRow(clipped.Runs());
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
    CConnectedAreaBuilder builder(Connected8Checker);
    return ProcessConnectedObjects(image, rect, processor, builder, cellSize);
}

int Process4ConnectedObjects(const CRLEImage& image, CConnectedObjectsProcessor& processor, const Cvx::CRect& rect,
                             int cellSize) {
    CConnectedAreaBuilder builder(Connected4Checker);
    return ProcessConnectedObjects(image, rect, processor, builder, cellSize);
}

}  // namespace Draveth

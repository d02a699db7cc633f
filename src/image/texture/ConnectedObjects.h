#pragma once

#include "image/rle/RleImage.h"

#include <algorithm>
#include <deque>
#include <span>
#include <vector>

namespace Draveth {

/// Tells whether two runs of neighbouring rows, which touch at least at a corner, belong to one object.
class CConnectedChecker {
public:
    virtual bool AreConnected(CRun above, CRun current) const = 0;

protected:
    ~CConnectedChecker() = default;
};

/// Runs that touch, if only at a corner, are joined.
class CConnected8Checker final : public CConnectedChecker {
public:
    bool AreConnected(CRun, CRun) const override { return true; }
};

/// Runs that share a column are joined.
class CConnected4Checker final : public CConnectedChecker {
public:
    bool AreConnected(CRun above, CRun current) const override {
        return above.start < current.end && current.start < above.end;
    }
};

/// Runs that share a column are joined, unless one of them is a single pixel, which joins nothing.
class CConnectedSinglePixelChecker final : public CConnectedChecker {
public:
    bool AreConnected(CRun above, CRun current) const override {
        return current.Length() >= 2 && above.Length() >= 2 && above.start < current.end && current.start < above.end;
    }
};

inline const CConnected8Checker Connected8Checker;
inline const CConnected4Checker Connected4Checker;
inline const CConnectedSinglePixelChecker ConnectedSinglePixelChecker;

/// A connected object as texture is measured by it.
struct CSimpleConnArea : Cvx::CRect {
    /// Its black pixels; but where two arms meet, only those that the left one had gathered count on.
    int weight = 0;

    int Size() const { return std::max(Width(), Height()); }
};

/// The limits within which an object is small.
struct CSmallObjectDeterminant {
    int maxWeight;
    int maxSize;

    bool IsSmall(const CSimpleConnArea& area) const { return area.weight <= maxWeight && area.Size() <= maxSize; }
};

/// Receives the objects of a traversal as they are finished, and the rows of the texture grid that are done.
class CConnectedObjectsProcessor {
public:
    virtual ~CConnectedObjectsProcessor() = default;

    virtual void ProcessObjects(std::span<const CSimpleConnArea>) {}
    /// The rows above `y` are done.
    virtual void FinishRows(int) {}
};

/// Labels the runs of an image, row by row, and gathers its objects for a processor. Without `keepRows` only the row
/// above is held, and every object is released as it is handed on. With it, the labelled rows stay until the caller
/// drops the oldest, and the objects stay, handed on or not, until the caller deletes them, for the stored runs name
/// them; those merged away stay until `ResolveStoredRows` points the stored runs past them.
class CConnectedAreaBuilder {
public:
    explicit CConnectedAreaBuilder(const CConnectedChecker& connectedChecker, bool keepRows = false)
        : checker(connectedChecker), stored(keepRows) {}

    /// Returns the position after the row.
    const CRun* AddRow(const CRun* row);

    /// The objects met so far.
    int AreaCount() const { return areaCount; }
    /// Moves the objects that have a run in the last row out of those to be handed on. `open` must be empty.
    void TakeOpenAreas(std::vector<int>& open);
    /// Hands the objects gathered since the last time to the processor, and then gathers `open` again.
    void HandOverAreas(CConnectedObjectsProcessor& processor, std::vector<int>& open);
    /// Whether the last row added joined objects, so that the stored rows may point at objects merged away.
    bool HadMerges() const { return hadMerges; }
    /// Whether objects merged away wait for `ResolveStoredRows`, as they only do while rows are stored.
    bool HasMergedObjects() const { return !merged.empty(); }
    /// Points every run still stored at the object that it now belongs to, and releases the objects merged away.
    void ResolveStoredRows();
    /// Drops the runs of the oldest stored row, which will not be asked for again.
    void DropOldestRow();
    /// The object of a stored run, which is known by the number of runs added before it.
    const CSimpleConnArea& ObjectOfRun(size_t index) const {
        CVX_ASSERT(index >= runBase && index - runBase < runs.size());
        return records[runs[index - runBase].record].area;
    }
    /// Deletes the objects of these stored runs, each once however many of its runs are named. The stored runs must
    /// point at the objects they belong to, and none of them may be asked for again.
    void DeleteObjectsOfRuns(std::span<const size_t> indices);
    /// The rows held, and the room taken for objects.
    size_t StoredRows() const { return rowStarts.size(); }
    size_t RecordSlots() const { return records.size(); }

private:
    struct CRecord {
        CSimpleConnArea area;
        int mergedInto;   ///< its own index for a root
        int heldAt = -1;  ///< the last hand-over at which it was still open
    };
    struct CLabelledRun {
        CRun run;
        int record;
    };

    const CConnectedChecker& checker;
    int y = 0;
    int areaCount = 0;
    std::vector<CRecord> records;
    /// Slots of `records` released, to be taken again by new objects.
    std::vector<int> freeRecords;
    /// The objects that have not been handed on, in the order they were begun; without stored rows those merged away
    /// are skipped, and with them they are taken out.
    std::vector<int> areas;
    int handOver = 0;
    /// The stored runs; the first is the run numbered `runBase`, and `rowStarts` numbers the first run of each row.
    std::vector<CLabelledRun> runs;
    size_t runBase = 0;
    std::deque<size_t> rowStarts;
    size_t lastRowStart = 0;
    std::vector<int> mergedInRow;
    /// Objects merged away whose runs may still be stored, awaiting `ResolveStoredRows`.
    std::vector<int> merged;
    bool hadMerges = false;
    bool stored;

    CLabelledRun& RunAt(size_t index) { return runs[index - runBase]; }
    int NewRecord();
    void ReleaseRecord(int record);
    void DropRows(size_t count);
    int FindRoot(int record);
    void Merge(int kept, int other);
    void FinishMerges();
};

/// Labels the part of an image that lies in the rectangle with the builder, which has been given no rows yet, and hands
/// its objects to the processor: every 32 rows those that are finished, and the rest at the end. Rows are taken in
/// chunks that end at multiples of `cellSize`, and after each the processor hears that the rows a chunk above are
/// done. Returns the number of objects.
int ProcessConnectedObjects(const CRLEImage& image, const Cvx::CRect& rect, CConnectedObjectsProcessor& processor,
                            CConnectedAreaBuilder& builder, int cellSize);
int Process8ConnectedObjects(const CRLEImage& image, CConnectedObjectsProcessor& processor, const Cvx::CRect& rect,
                             int cellSize);
int Process4ConnectedObjects(const CRLEImage& image, CConnectedObjectsProcessor& processor, const Cvx::CRect& rect,
                             int cellSize);

}  // namespace Draveth

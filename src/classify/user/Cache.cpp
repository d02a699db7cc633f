#include "classify/user/Cache.h"

#include <algorithm>
#include <utility>

#include "classify/user/PatternEditor.h"
#include "platform/corvix/ScopeExit.h"

namespace Draveth {
namespace {

// Serial numbers are unique among all sets that live at one time.
constinit int liveSetCount = 0;
constinit uint32_t lastSerial = 1;

constexpr Cvx::CError ERR_DV_USER_PATTERN_TOO_WIDE_TO_MIRROR{"ERR_DV_USER_PATTERN_TOO_WIDE_TO_MIRROR"};

PatternEditor& CurrentEditor() {
    static PatternEditor editor;
    return editor;
}

int64_t RasterBytesOf(const CCachePattern& pattern) {
    return static_cast<int64_t>(pattern.Raster().Entries().size_bytes());
}

int UnscaledWidthOf(const CCachePattern& pattern) {
    return pattern.IsUnscaled() ? pattern.Geometry().FullWidth() : 0;
}

}  // namespace

PatternEditor SetPatternEditor(PatternEditor editor) {
    return std::exchange(CurrentEditor(), std::move(editor));
}

Cvx::CPtr<CCache> CreateCacheForParams() {
    return Cvx::MakeObject<CCache>();
}

CCache::CCache() {
    if (liveSetCount++ == 0)
        lastSerial = 1;
}

CCache::~CCache() {
    --liveSetCount;
    undoRecords.clear();
    entries.clear();
    CollectUserGraphemes();
}

uint32_t CCache::NextSerial() {
    return ++lastSerial;
}

uint32_t CCache::GetAttributes() const {
    return changeStep != savedStep ? ModifiedAttribute : 0;
}

bool CCache::SetAttributes(uint32_t mask, uint32_t value) {
    if ((mask & ModifiedAttribute) != 0)
        savedStep = changeStep;
    if ((value & ModifiedAttribute) != 0)
        savedStep = NeverSaved;
    return true;
}

bool CCache::Edit(WindowHandle parentWindow, std::string_view fontName, int fontSize) {
    Cvx::CheckOrThrow(CurrentEditor() != nullptr, ERR_DV_NO_TRAINING_DIALOG);
    const bool wasRecording = SetTrainingMode(true);
    const int64_t firstStep = changeStep;
    bool isAccepted = false;
    const Cvx::CScopeExit finish([&] {
        if (!isAccepted)
            Rollback(firstStep);
        SetTrainingMode(wasRecording);
    });
    isAccepted = CurrentEditor()(*this, parentWindow, fontName, fontSize);
    return isAccepted;
}

// A pattern that an undo may bring back needs its grapheme as much as a present one. Let an editing run delete the only
// pattern of the ligature "am", another set end meanwhile and collect the user graphemes, and a ligature "en" be made:
// were the ligature's code left out here, "en" would get it, and the pattern that a Cancel restores would read "en".
void CCache::MarkUsedUserGraphemes(CGridSet& used) const {
    const auto mark = [&](const CCachePattern* pattern) {
        if (!pattern)
            return;
        CVX_ASSERT(IsValidGrapheme(pattern->Item().grapheme));
        if (IsUserGrapheme(pattern->Item().grapheme))
            used.Add(pattern->Item().grapheme);
    };
    for (const CEntry& entry : entries)
        mark(entry.pattern.get());
    for (const CCacheUndoRecord& record : undoRecords)
        mark(record.savedPattern.get());
}

int CCache::IndexOf(uint32_t serial) const {
    for (int index = 0; index < PatternCount(); ++index)
        if (entries[index].pattern->Serial() == serial)
            return index;
    return -1;
}

uint32_t CCache::PredecessorSerial(int index) const {
    return index == 0 ? 0 : entries[index - 1].pattern->Serial();
}

int CCache::PlaceAfter(uint32_t predecessorSerial) const {
    if (predecessorSerial == 0)
        return 0;
    const int index = IndexOf(predecessorSerial);
    CVX_ASSERT(index >= 0);
    return index + 1;
}

const CCachePattern* CCache::FindPattern(uint32_t serial) const {
    const int index = IndexOf(serial);
    return index < 0 ? nullptr : entries[index].pattern.get();
}

bool CCache::HasTrainedPatterns() const {
    return std::ranges::any_of(Patterns(), &CCachePattern::IsTrained);
}

void CCache::ChangePattern(const CCachePattern& pattern, const CTrainingItem& item) {
    // A file may hold a row of 32767 cells or more, which is read and matched as stored; but a change of table draws
    // it mirrored, and mirrored a row can climb beyond the entries' 16 bits: 60000 cells of one sample, white in their
    // first 20000, run from -20000 to 20000 as stored and to 40000 mirrored. That is the file's, not ours, so it is
    // refused by name, before anything is recorded.
    Cvx::CheckOrThrow(item.translationTable == pattern.Item().translationTable || pattern.Raster().TryMirrored(),
                      ERR_DV_USER_PATTERN_TOO_WIDE_TO_MIRROR, std::to_string(pattern.Raster().Width()));
    RecordChange(IndexOf(pattern.Serial())).SetItem(item);
    // The old grapheme may have had no other pattern: a set of one pattern of "a" changed to "b" holds "b" only.
    RebuildGraphemes();
}

void CCache::DeletePattern(const CCachePattern& pattern) {
    DeleteAt(IndexOf(pattern.Serial()));
}

void CCache::Link(int index, std::unique_ptr<CCachePattern> pattern) {
    maxUnscaledWidth = std::max(maxUnscaledWidth, UnscaledWidthOf(*pattern));
    memorySize += RasterBytesOf(*pattern);
    graphemes.Add(pattern->Item().grapheme);
    const CSampleSize size = pattern->Geometry().image;
    entries.insert(entries.begin() + index, {size, std::move(pattern)});
}

std::unique_ptr<CCachePattern> CCache::Unlink(int index) {
    CVX_ASSERT(index >= 0 && index < PatternCount());
    std::unique_ptr<CCachePattern> pattern = std::move(entries[index].pattern);
    entries.erase(entries.begin() + index);
    memorySize -= RasterBytesOf(*pattern);
    if (UnscaledWidthOf(*pattern) == maxUnscaledWidth) {
        maxUnscaledWidth = 0;
        for (const CCachePattern& other : Patterns())
            maxUnscaledWidth = std::max(maxUnscaledWidth, UnscaledWidthOf(other));
    }
    // Rebuilt on every unlink, an undone change among them: when the changed "b" pattern is replaced by the "a" that
    // it was, "b" must leave the set with it.
    RebuildGraphemes();
    return pattern;
}

void CCache::RebuildGraphemes() {
    graphemes.Empty();
    for (const CCachePattern& pattern : Patterns())
        graphemes.Add(pattern.Item().grapheme);
}

void CCache::InsertPattern(int index, std::unique_ptr<CCachePattern> pattern) {
    const uint32_t serial = pattern->Serial();
    Link(index, std::move(pattern));
    Record({.change = Change::Added, .serial = serial});
}

void CCache::DeleteAt(int index) {
    const uint32_t predecessor = PredecessorSerial(index);
    Record({.change = Change::Saved, .savedPattern = Unlink(index), .predecessorSerial = predecessor});
}

void CCache::MoveToFront(int index) {
    if (index == 0)
        return;
    Record({.change = Change::MovedToFront, .predecessorSerial = PredecessorSerial(index)});
    CEntry moved = std::move(entries[index]);
    std::move_backward(entries.begin(), entries.begin() + index, entries.begin() + index + 1);
    entries.front() = std::move(moved);
}

// Gives the pattern for altering.
CCachePattern& CCache::RecordChange(int index) {
    CVX_ASSERT(index >= 0 && index < PatternCount());
    CCachePattern& pattern = *entries[index].pattern;
    Record({.change = Change::Saved,
            .savedPattern = isRecording ? std::make_unique<CCachePattern>(pattern) : nullptr,
            .predecessorSerial = PredecessorSerial(index)});
    return pattern;
}

void CCache::AddResolution(int resolution) {
    CVX_ASSERT(resolution > 0 || resolution == AllResolutions);
    if (std::ranges::any_of(resolutions, [&](int listed) { return listed == resolution || listed == AllResolutions; }))
        return;
    resolutions.push_back(resolution);
    Record({.change = Change::ResolutionAdded, .resolution = resolution});
}

void CCache::RemoveResolution(int resolution) {
    CVX_ASSERT(resolution > 0 || resolution == AllResolutions);
    const size_t removed = std::erase(resolutions, resolution);
    CVX_ASSERT(removed == 1);
    Record({.change = Change::ResolutionRemoved, .resolution = resolution});
}

bool CCache::HasResolutionNear(int resolution) const {
    CVX_ASSERT(resolution >= 1);
    return std::ranges::any_of(resolutions, [&](int listed) {
        return listed == AllResolutions || std::abs(resolution - listed) <= resolution / 20;
    });
}

bool CCache::SetTrainingMode(bool on) {
    if (!on)
        undoRecords.clear();
    return std::exchange(isRecording, on);
}

void CCache::Record(CCacheUndoRecord record) {
    if (isRecording)
        AppendUndoRecord(std::move(record));
    ++changeStep;
}

void CCache::AppendUndoRecord(CCacheUndoRecord record) {
    CVX_ASSERT(isRecording);
    CVX_ASSERT(undoRecords.empty() || undoRecords.back().step == changeStep - 1);
    record.step = changeStep;
    undoRecords.push_back(std::move(record));
}

bool CCache::CanRollback(int64_t step) const {
    // A step that is still to come is no place to go back to, however many changes are recorded: the rollback would
    // end above it.
    return step == changeStep || (step < changeStep && !undoRecords.empty() && undoRecords.front().step <= step);
}

void CCache::Rollback(int64_t step) {
    CVX_ASSERT(CanRollback(step));
    while (!undoRecords.empty() && undoRecords.back().step >= step) {
        Revert(undoRecords.back());
        changeStep = undoRecords.back().step;
        undoRecords.pop_back();
    }
    CVX_ASSERT(changeStep == step);
    // The step at which the set was saved has been undone, and its number will go to another change.
    if (savedStep > changeStep)
        savedStep = NeverSaved;
}

void CCache::Revert(CCacheUndoRecord& record) {
    switch (record.change) {
        case Change::Added:
            Unlink(IndexOf(record.serial));
            break;
        case Change::Saved: {
            if (const int present = IndexOf(record.savedPattern->Serial()); present >= 0) {
                CVX_ASSERT(entries[present].pattern != record.savedPattern);
                Unlink(present);
            }
            Link(PlaceAfter(record.predecessorSerial), std::move(record.savedPattern));
            break;
        }
        case Change::MovedToFront: {
            const int place = PlaceAfter(record.predecessorSerial);
            CVX_ASSERT(place > 1);
            std::rotate(entries.begin(), entries.begin() + 1, entries.begin() + place);
            break;
        }
        case Change::ResolutionAdded: {
            const size_t removed = std::erase(resolutions, record.resolution);
            CVX_ASSERT(removed == 1);
            break;
        }
        case Change::ResolutionRemoved:
            CVX_ASSERT(std::ranges::find(resolutions, record.resolution) == resolutions.end());
            resolutions.push_back(record.resolution);
            break;
    }
}

}  // namespace Draveth

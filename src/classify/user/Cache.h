#pragma once

#include <draveth/UserPattern.h>

#include <algorithm>
#include <memory>
#include <ranges>
#include <vector>

#include "classify/patterns/RecVariantList.h"
#include "classify/user/CachePattern.h"
#include "grapheme/translation/UserGraphemes.h"
#include "platform/corvix/Rational.h"
#include "shape/MetricImage.h"

namespace Draveth {

class CPatternFileReader;
struct CPlacement;

/// How far a sample given to the patterns is to be trusted.
enum class SampleKind { Weak, Strong, Taught };

/// The patterns that the user has trained, and those that the engine has taught itself from confident readings.
///
/// They stand in the order in which they are compared: new ones and those that have just matched well come first.
/// Every change, a change of order included, has a step number and can be recorded for undoing.
class CCache : public IUserPattern, private CUserGraphemesCallback {
public:
    /// In the list of resolutions: the patterns suit every one.
    static constexpr int AllResolutions = -1;

    CCache();
    CCache(const CCache&) = delete;
    CCache& operator=(const CCache&) = delete;
    ~CCache() override;

    uint32_t GetAttributes() const override;
    bool SetAttributes(uint32_t mask, uint32_t value) override;
    bool HasLostRecords() const override { return hasLostRecords; }
    void ForgetLostRecords() override { hasLostRecords = false; }
    /// Only trained patterns are stored. Loading replaces everything.
    void Serialize(Cvx::CArchive& archive) override;
    bool Edit(WindowHandle parentWindow, std::string_view fontName, int fontSize) override;

    // Matching

    /// Appends a reading for each similar pattern; returns the index of the heaviest, or -1.
    int Recognize(const CMetricImage& image, CRecVariantList& list, const CGridSet& allowed, int translationTable);
    /// Appends a reading for each pattern that fits the left end of the image; its tag points to the pattern.
    void RecognizeOpenBound(const CMetricImage& image, CRecVariantList& list, const CGridSet& allowed,
                            int translationTable);
    /// Appends a reading for each similar pattern of the item; returns the index of the nearest, or -1.
    int FindSimilar(const CMetricImage& image, const CTrainingItem& item, CRecVariantList& list);
    /// The width, with its margins, of the widest pattern that is kept at its own size.
    int MaxUnscaledWidth() const { return maxUnscaledWidth; }

    // Learning

    /// Teaches one image. `reference`, which may be null, is how the patterns read it before.
    void AddPattern(const CMetricImage& image, CTrainingItem item, const CRecVariant* reference, SampleKind kind,
                    uint8_t percentage);
    /// Whether the automatic patterns exceed their share; trained ones do not count.
    bool IsFull() const;
    /// Deletes one automatic pattern that has not been used lately, a poorly confirmed one if possible.
    void Evict();

    // The patterns

    int PatternCount() const { return static_cast<int>(entries.size()); }
    int64_t MemorySize() const { return memorySize; }
    /// A range of constant references. A pattern keeps its address until it is deleted or a change to it is undone.
    auto Patterns() const {
        return entries |
               std::views::transform([](const CEntry& entry) -> const CCachePattern& { return *entry.pattern; });
    }
    const CCachePattern* FindPattern(uint32_t serial) const;
    bool HasTrainedPatterns() const;
    /// The graphemes that have at least one pattern.
    const CGridSet& Graphemes() const { return graphemes; }
    bool HasPatternOf(Grapheme grapheme) const { return graphemes.Has(grapheme); }
    void ChangePattern(const CCachePattern& pattern, const CTrainingItem& item);
    void DeletePattern(const CCachePattern& pattern);

    // The resolutions of the images that they were trained on

    std::span<const int> Resolutions() const { return resolutions; }
    void AddResolution(int resolution);
    void RemoveResolution(int resolution);
    /// Whether some pattern was trained within a twentieth of this resolution.
    bool HasResolutionNear(int resolution) const;

    // Undoing

    /// While on, changes are recorded so that they can be undone. Returns the previous mode.
    bool SetTrainingMode(bool on);
    /// The number that the next change will get.
    int64_t ChangeStep() const { return changeStep; }
    bool CanRollback(int64_t step) const;
    /// Undoes the changes from this one on.
    void Rollback(int64_t step);

private:
    /// The size is repeated here so that a scan rejects most patterns without leaving the array.
    struct CEntry {
        CSampleSize size;
        std::unique_ptr<CCachePattern> pattern;
    };

    enum class Change {
        Added,
        /// Removed, or about to change: the saved pattern takes the place of the present one, if any.
        Saved,
        MovedToFront,
        ResolutionAdded,
        ResolutionRemoved
    };

    /// Patterns are known by their serials, their neighbours by the serial of the one before: 0 for the first place.
    struct CCacheUndoRecord {
        /// The number of the change that it undoes.
        int64_t step = 0;
        Change change;
        /// Of the added pattern.
        uint32_t serial = 0;
        /// The pattern as it was before it was removed or changed.
        std::unique_ptr<CCachePattern> savedPattern{};
        /// Of the pattern before the removed, changed or moved one.
        uint32_t predecessorSerial = 0;
        int resolution = 0;
    };

    static constexpr int64_t NeverSaved = -1;

    std::vector<CEntry> entries;
    /// The bytes of the patterns' rasters.
    int64_t memorySize = 0;
    int maxUnscaledWidth = 0;
    CGridSet graphemes;
    std::vector<int> resolutions;
    /// One for each of the latest steps, oldest first: while recording is on, every change has one.
    std::vector<CCacheUndoRecord> undoRecords;
    // Steps are 64-bit: every letter of a confident word teaches the set at least one change, so one process that reads
    // a million pages of 2200 letters with the same set passes 2^31 changes. At 32 bits the count would wrap and come
    // round to the saved step again, and a set whose trained patterns took new samples would read as saved, and the
    // samples would be lost at the end.
    int64_t changeStep = 1;
    int64_t savedStep = 1;
    bool hasLostRecords = false;
    bool isRecording = false;

    static uint32_t NextSerial();
    void MarkUsedUserGraphemes(CGridSet& used) const override;

    int IndexOf(uint32_t serial) const;
    uint32_t PredecessorSerial(int index) const;
    /// The place after the pattern of this serial, which must be there; 0 for the serial 0.
    int PlaceAfter(uint32_t predecessorSerial) const;
    void Link(int index, std::unique_ptr<CCachePattern> pattern);
    std::unique_ptr<CCachePattern> Unlink(int index);
    void RebuildGraphemes();
    void InsertPattern(int index, std::unique_ptr<CCachePattern> pattern);
    void DeleteAt(int index);
    void MoveToFront(int index);
    CCachePattern& RecordChange(int index);
    void Record(CCacheUndoRecord record);
    void AppendUndoRecord(CCacheUndoRecord record);
    void Revert(CCacheUndoRecord& record);

    template <class Filter>
    void Scan(const CMetricImage& image, CRecVariantList& list, int distanceLimit, Filter isWanted);
    bool AcceptMatch(int index, const CPlacement& match, CRecVariantList& list);

    bool Reinforce(const CMetricImage& image, CTrainingItem& item, const CRecVariant& reference, SampleKind kind,
                   uint8_t percentage);
    void Contradict(int index, SampleKind kind);
    void Learn(const CMetricImage& image, const CTrainingItem& item, SampleKind kind, uint8_t percentage);

    void Store(Cvx::CArchive& archive) const;
    void Load(Cvx::CArchive& archive);
    bool LoadPatterns(CPatternFileReader& reader);
    bool LoadResolutions(CPatternFileReader& reader, bool recordsFailed);
};

/// The image as the patterns are compared with it: with the line's slant put back. `rowShifts`, unless empty, receives
/// how far each row moved.
CMetricImage MakeCacheMetricImage(const CMetricImage& image, Cvx::rational slant, std::span<int> rowShifts = {});

/// A new set without patterns.
Cvx::CPtr<CCache> CreateCacheForParams();

}  // namespace Draveth

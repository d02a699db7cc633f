#include "classify/user/Cache.h"
#include "platform/corvix/Settings.h"

namespace Draveth {
namespace {

constinit const Cvx::CSetup<int> MaxCachePatternsCount{"Draveth\\Cache", "MaxCachePatternsCount", 200};
constinit const Cvx::CSetup<int> MaxCacheMemorySize{"Draveth\\Cache", "MaxCacheMemorySize", 409600};

/// A pattern nearer than this to a sample is praised or blamed for its reading.
constexpr int ResponsibleDistance = 20;
/// A sample nearer than this to a pattern of its item goes into that pattern.
constexpr int SamePatternDistance = 145;
/// Beyond this a sample shows something new, and is added even to a pattern that has enough.
constexpr int NovelSampleDistance = 62;

constexpr int LowestTrainedScore = 25;
constexpr int WellConfirmedScore = 51;

int ScoreOf(SampleKind kind) {
    return kind == SampleKind::Weak ? 25 : kind == SampleKind::Strong ? 50 : 100;
}

void Confirm(CCachePattern& pattern, SampleKind kind) {
    // The ceiling first: a stored score may be as high as an int holds, and 2147483647 plus 100 would overflow.
    pattern.SetScore(std::min(pattern.Score(), CCachePattern::MaxScore) + ScoreOf(kind));
    if (kind == SampleKind::Taught)
        pattern.MarkTrainedByUser();
}

Cvx::CPoint OffsetOf(const CCacheMatch& match) {
    return {match.offsetX, match.offsetY};
}

}  // namespace

void CCache::AddPattern(const CMetricImage& image, CTrainingItem item, const CRecVariant* reference, SampleKind kind,
                        uint8_t percentage) {
    if (reference && reference->grapheme != 0 && Reinforce(image, item, *reference, kind, percentage))
        return;
    if (item.grapheme != 0)
        Learn(image, item, kind, percentage);
}

// True when the pattern that gave the reference reading has taken the sample. If that pattern was right, the item
// inherits its letters and style.
bool CCache::Reinforce(const CMetricImage& image, CTrainingItem& item, const CRecVariant& reference, SampleKind kind,
                       uint8_t percentage) {
    const int index = IndexOf(reference.cache.pattern);
    if (index < 0)
        return false;
    const CTrainingItem& known = entries[index].pattern->Item();
    if (known.grapheme != reference.grapheme)
        return false;
    const bool wasRight = known.IsSameReading(item);
    if (wasRight)
        item = known;
    if (reference.cache.distance >= ResponsibleDistance)
        return false;
    if (!wasRight) {
        Contradict(index, kind);
        return false;
    }
    CCachePattern& pattern = RecordChange(index);
    Confirm(pattern, kind);
    pattern.AddSample(image, OffsetOf(reference.cache), false, item.letters, percentage);
    return true;
}

void CCache::Contradict(int index, SampleKind kind) {
    CCachePattern& pattern = RecordChange(index);
    if (pattern.Score() >= CCachePattern::MaxScore)
        return;
    const int score = pattern.Score() - ScoreOf(kind);
    if (pattern.IsTrained())
        pattern.SetScore(std::max(score, LowestTrainedScore));
    else if (score >= 0)
        pattern.SetScore(score);
    else
        DeleteAt(index);
}

void CCache::Learn(const CMetricImage& image, const CTrainingItem& item, SampleKind kind, uint8_t percentage) {
    CRecVariantList similar;
    const int nearest = FindSimilar(image, item, similar);
    if (nearest >= 0 && similar[nearest].cache.distance < SamePatternDistance) {
        const CCacheMatch& match = similar[nearest].cache;
        CCachePattern& pattern = RecordChange(IndexOf(match.pattern));
        pattern.AddSample(image, OffsetOf(match), match.distance > NovelSampleDistance, item.letters, percentage);
        Confirm(pattern, kind);
        CVX_ASSERT(pattern.Score() >= 0);
        return;
    }
    if (IsFull())
        Evict();
    auto pattern = std::make_unique<CCachePattern>(NextSerial(), image, item, percentage);
    Confirm(*pattern, kind);
    CVX_ASSERT(pattern->Score() >= 0);
    InsertPattern(0, std::move(pattern));
}

bool CCache::IsFull() const {
    const auto exceeds = [](int64_t count, int64_t bytes) {
        return count > MaxCachePatternsCount || bytes > MaxCacheMemorySize;
    };
    if (!exceeds(PatternCount(), MemorySize()))
        return false;
    int64_t count = 0, bytes = 0;
    for (const CCachePattern& pattern : Patterns()) {
        if (!pattern.IsTrained()) {
            ++count;
            bytes += static_cast<int64_t>(pattern.Raster().Entries().size_bytes());
        }
    }
    return exceeds(count, bytes);
}

void CCache::Evict() {
    const auto findLastAutomatic = [this](int first, int scoreLimit) {
        for (int index = PatternCount() - 1; index >= first; --index)
            if (const CCachePattern& pattern = *entries[index].pattern;
                !pattern.IsTrained() && pattern.Score() < scoreLimit)
                return index;
        return -1;
    };
    int victim = findLastAutomatic(PatternCount() - PatternCount() / 4, WellConfirmedScore);
    if (victim < 0)
        victim = findLastAutomatic(0, CCachePattern::MaxScore + 1);
    if (victim >= 0)
        DeleteAt(victim);
}

}  // namespace Draveth

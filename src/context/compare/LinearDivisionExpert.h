#pragma once

#include <array>
#include <span>

#include "grapheme/Grapheme.h"
#include "line/LineType.h"
#include "shape/MetricImage.h"

namespace Draveth {

class CContextVariant;

/// The two special graphemes whose structural pattern tells one letter from a pair that looks like it.
struct CMergeKeys {
    Grapheme whole;
    Grapheme pair;

    bool operator==(const CMergeKeys&) const = default;
};

/// A letter, the two letters that look like it when they touch, and the special graphemes of the two readings, as
/// the merges are listed.
struct CMerge {
    Grapheme whole;
    Grapheme left;
    Grapheme right;
    CMergeKeys keys;
};

/// What a reading shows over a stretch: the graphemes of up to three pieces and, for each cut between them, what the
/// piece before it and the piece after it say of the cut. Graphemes and numbers that the reading lacks are 0.
struct CDivisionSide {
    /// In a merge row, a number that matches any other.
    static constexpr int AnyNumber = 8;

    std::array<Grapheme, 3> graphemes{};
    std::array<int, 4> numbers{};

    /// The same graphemes, and each pair of numbers equal or one of them a wildcard.
    bool Matches(const CDivisionSide& other) const;
};

/// A known merge as it is looked up: the two sides and their special graphemes, the lower key first.
struct CMergeRow {
    CDivisionSide first;
    CDivisionSide second;
    Grapheme firstKey = 0;
    Grapheme secondKey = 0;
};

/// Asks the structural rules which of two readings of the same stretch of a line is right when one of them reads a
/// known merge, as "m" against "rn". One record serves one comparison.
class CStructLinearDivisionExpert {
public:
    /// The answer when the rules have no opinion.
    static constexpr int NoOpinion = 0x7FFFFFFF;

    /// The known merges as listed, in the order in which they are tried.
    static std::span<const CMerge> Merges();
    /// The same merges as they are looked up.
    static std::span<const CMergeRow> Rows();
    /// The first row whose sides are the two readings', either way round, or null. `swapped` tells that the first
    /// reading matched the row's second side. When nothing matches and the setting allows it, the sticks "|", "l" and
    /// "I" are taken for one another.
    static const CMergeRow* FindRow(const CDivisionSide& first, const CDivisionSide& second, bool& swapped);

    /// The readings and their letters from the first piece of the stretch to the last one.
    void Init(const CContextVariant& firstDivision, int firstStart, int firstEnd, const CContextVariant& secondDivision,
              int secondStart, int secondEnd);
    /// Positive in favour of the first reading, negative for the second; 0 when a reading has more than three pieces
    /// on the stretch, `NoOpinion` when the readings make no known merge or the rules have nothing to say.
    int Evaluate();

    /// What a reading shows from its letter `start` to its letter `end`. Reaching `end` in more than two steps, or not
    /// at all, is a fault of the caller.
    static CDivisionSide SideOf(const CContextVariant& division, int start, int end);
    /// One image of the stretch that both readings cover.
    CMetricImage StretchImage() const;
    bool IsSwapped() const { return swapped; }

private:
    /// The line type whose patterns judge the stretch.
    CLineTypeFlags patternKey;
    bool swapped = false;
    const CContextVariant* first = nullptr;
    const CContextVariant* second = nullptr;
    int firstStart = 0;
    int firstEnd = 0;
    int secondStart = 0;
    int secondEnd = 0;
};

}  // namespace Draveth

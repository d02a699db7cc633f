#pragma once

#include "engine/extraction/LineGeometry.h"
#include "image/measure/ConnectedAreas.h"

#include <optional>

namespace Draveth {

/// Decides which connected areas in the rows of a line belong to that line.
class CAreaClassifier {
public:
    /// Ink within or beyond one of `cuts` is taken for the separator. All arguments must outlive the classifier.
    CAreaClassifier(std::span<const CConnectedArea> areas, const CLineGeometry& line, std::span<const CLineCut> cuts,
                    int resolution);

    /// One entry for each area.
    std::vector<bool> FindAreasOfLine() const;
    /// Whether a nearly black area, an inch wide at least, spans the line from top to bottom.
    bool HasSolidObject() const;

private:
    enum class AccentTest { Loose, Strict };

    const std::span<const CConnectedArea> areas;
    const CLineGeometry& line;
    const std::span<const CLineCut> cuts;
    const int resolution;
    const int height;
    const int speckSize;
    std::vector<const CConnectedArea*> byCentre;

    bool IsRemoved(const CConnectedArea& area) const;
    bool IsSpeck(const CConnectedArea& area) const;
    bool BelongsAbove(const CConnectedArea& area) const;
    bool BelongsBelow(const CConnectedArea& area) const;
    std::optional<bool> IsSeparator(const CConnectedArea& area) const;
    bool IsIntrudingBar(const CConnectedArea& area) const;
    bool IsHorizontalBar(const CConnectedArea& area) const;
    bool IsAccent(const CConnectedArea& mark, AccentTest test) const;
    bool HangsBelowLetter(const CConnectedArea& mark) const;
    template <class Test>
    bool AnyNeighbour(const CConnectedArea& area, Test test) const;
};

}  // namespace Draveth

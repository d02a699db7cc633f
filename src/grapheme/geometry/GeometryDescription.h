#pragma once

#include <cstdint>

#include "grapheme/translation/TranslationGeometry.h"
#include "platform/corvix/FastArray.h"
#include "platform/corvix/Rect.h"

namespace Draveth {

/// Geometries that do not come from a translation table.
namespace Geometries {

inline constexpr CGeometryZone TrademarkTop = {{{100, 100}, {50, 70}, {0, 0}}};

inline constexpr const TranslationGeometry& Unknown = AnyGeometry;
inline constexpr TranslationGeometry PWithLetterHeight{Zones::AnyTop, Zones::XHeight, Zones::Descender, Zones::Base};
inline constexpr TranslationGeometry PWithoutLetterHeight{Zones::XHeight, Zones::AnyTop, Zones::Descender, Zones::Base};
inline constexpr TranslationGeometry TrademarkHigh{TrademarkTop, Zones::AnyTop, Zones::Base, Zones::AnyBottom};
inline constexpr TranslationGeometry ShortIWithBreve{Zones::CapitalOrHigher, Zones::AnyTop, Zones::Base,
                                                     Zones::AnyBottom};

}  // namespace Geometries

/// How a recognised piece stands on its line, in pixels.
struct CMeasuredGeometry {
    static constexpr int16_t Unknown = 32767;

    int16_t top = 0;                 ///< above the base line
    int16_t bottom = 0;              ///< below the base line
    int16_t secondTop = Unknown;     ///< of the letter's body: the metric image's upper mark
    int16_t secondBottom = Unknown;  ///< the lower mark
    bool isBottomFirm = true;        ///< otherwise a misplaced bottom costs less
    Cvx::CShortRect rect;
};

/// A reading's two index marks, the lowering one as bit 0 and the raising one as bit 1: the geometry reads a reading
/// that carries both as a case of its own.
enum class IndexMark : uint8_t { None, Lower, Upper, Both };

/// The mark of a reading whose flags are `flags`: their top two bits.
constexpr IndexMark IndexMarkOf(uint16_t flags) {
    return static_cast<IndexMark>(flags >> 14);
}

/// What it costs to take a piece for a letter of some geometry.
class CGeometryDescription {
public:
    static int LetterCost(const TranslationGeometry& geometry, IndexMark mark, const CMeasuredGeometry& measured,
                          int letterHeight);
    /// The cost of where B's top and bottom lie relative to A's, which does not depend on the base line.
    static int PairCost(const TranslationGeometry& geometryA, IndexMark markA, const CMeasuredGeometry& a,
                        const TranslationGeometry& geometryB, IndexMark markB, const CMeasuredGeometry& b,
                        int letterHeight);
};

/// The geometries that a reading may have. The "all" predicates hold for an empty list.
class CGeometryList : public Cvx::CFastArray<const TranslationGeometry*, 16> {
public:
    /// Keeps the first occurrence of each object.
    void RemoveDuplicates();

    bool AnyTopZoneIs(const CGeometryZone& zone) const;
    bool AllTopZonesAre(const CGeometryZone& zone) const;
    bool AllSecondTopZonesAre(const CGeometryZone& zone) const { return AllSecondTopZonesAreEither(zone, zone); }
    bool AllSecondTopZonesAreEither(const CGeometryZone& first, const CGeometryZone& second) const;
    bool AllBottomZonesAre(const CGeometryZone& zone) const;
    bool AllSecondBottomZonesAre(const CGeometryZone& zone) const;
};

}  // namespace Draveth

#pragma once

namespace Draveth {

/// Bounds in hundredths.
struct CZoneRange {
    int low = 0;
    int high = 0;

    bool operator==(const CZoneRange&) const = default;
};

/// Where one horizontal edge of a letter may lie, as a weighted sum of three measures of its line: the base line, the
/// letter height and the capital height, in this order. Tops count upwards, bottoms downwards.
struct CGeometryZone {
    static constexpr int RangeCount = 3;

    CZoneRange ranges[RangeCount];

    /// The range that is compared with a measurement.
    constexpr const CZoneRange& InLetterHeights() const { return ranges[1]; }
    bool operator==(const CGeometryZone&) const = default;
};

/// The zones that the translation tables are written in.
namespace Zones {

inline constexpr CGeometryZone AnyTop = {{{100, 100}, {-300, 300}, {0, 0}}};
inline constexpr CGeometryZone XHeight = {{{100, 100}, {100, 100}, {0, 0}}};
/// Equal to `XHeight` and a zone of its own. Every test of a letter's zones compares values, so the two answer alike
/// there; the caches of zone arithmetic go by where a zone lies, and keep the results of each apart.
inline constexpr CGeometryZone SecondXHeight = {{{100, 100}, {100, 100}, {0, 0}}};
inline constexpr CGeometryZone XHeightToAscender = {{{100, 100}, {100, 15}, {0, 100}}};
inline constexpr CGeometryZone Ascender = {{{100, 100}, {125, 15}, {0, 100}}};
inline constexpr CGeometryZone Capital = {{{100, 100}, {0, 0}, {100, 100}}};
inline constexpr CGeometryZone AboveCapital = {{{100, 100}, {10, 50}, {100, 100}}};
inline constexpr CGeometryZone CapitalOrHigher = {{{100, 100}, {0, 300}, {100, 0}}};
inline constexpr CGeometryZone MiddleOrHigher = {{{100, 100}, {50, 300}, {0, 0}}};
inline constexpr CGeometryZone MiddleToCapital = {{{100, 100}, {50, 0}, {0, 100}}};

inline constexpr CGeometryZone AnyBottom = {{{-100, -100}, {-300, 300}, {0, 0}}};
/// The bottom of a mark that hangs from the top line, such as a quotation mark or a Hebrew maqaf.
inline constexpr CGeometryZone AboveMiddle = {{{-100, -100}, {-300, -50}, {0, 0}}};
/// The bottom of a Hebrew maqaf, which hangs from the top line and ends in its upper third, well above a hyphen.
inline constexpr CGeometryZone UpperThird = {{{-100, -100}, {-300, -65}, {0, 0}}};
/// The bottom of a Hebrew hyphen, which ends no higher than a little below the middle, so that with the tolerance of
/// the zones a maqaf's bottom fits it freely only in a narrow band above the middle, where some faces' hyphens end.
inline constexpr CGeometryZone BelowMiddle = {{{-100, -100}, {-48, 300}, {0, 0}}};
inline constexpr CGeometryZone Base = {{{-100, -100}, {0, 0}, {0, 0}}};
inline constexpr CGeometryZone BaseOrLower = {{{-100, -100}, {0, 300}, {0, 0}}};
inline constexpr CGeometryZone Descender = {{{-100, -100}, {20, 300}, {0, 0}}};
inline constexpr CGeometryZone MiddleOrLower = {{{-100, -100}, {-50, 300}, {0, 0}}};
inline constexpr CGeometryZone MiddleToBase = {{{-100, -100}, {-50, 0}, {0, 0}}};

}  // namespace Zones

/// How a letter stands on its line when a certain grapheme draws it. The second zones are those of the letter's body,
/// without its ascender or descender. The default fits anything.
struct TranslationGeometry {
    CGeometryZone top = Zones::AnyTop;
    CGeometryZone secondTop = Zones::AnyTop;
    CGeometryZone bottom = Zones::AnyBottom;
    CGeometryZone secondBottom = Zones::AnyBottom;

    bool operator==(const TranslationGeometry&) const = default;
};

/// What a reading with no geometry is taken to have.
inline constexpr TranslationGeometry AnyGeometry;

}  // namespace Draveth

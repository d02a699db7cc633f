#pragma once

#include <cstdint>
#include <string>

#include "grapheme/Grapheme.h"
#include "platform/corvix/Flags.h"

namespace Draveth {

/// The highest weight that a classifier gives.
inline constexpr int MaxVariantWeight = 55;

/// Which blocks of a variant are filled, where the reading came from, and its position mark.
enum RecVariantFlag : uint16_t {
    RVF_Cache = 0x01,          ///< user-pattern block, style and letter case
    RVF_Omnifont = 0x02,       ///< omnifont block
    RVF_Raster = 0x04,         ///< raster block
    RVF_Contour = 0x08,        ///< contour block
    RVF_Structural = 0x10,     ///< structural decision and probable-grapheme classes
    RVF_Position = 0x20,       ///< position block
    RVF_Percentage = 0x40,     ///< percentage
    RVF_Taught = 0x80,         ///< taught by the user; style and letter case are filled
    RVF_Trivial = 0x100,       ///< the single reading of a trivial fragment
    RVF_Synthetic = 0x200,     ///< no classifier measured this reading
    RVF_Merge = 0x400,         ///< proposed by a splitter's merge estimation
    RVF_Accent = 0x800,        ///< assembled from a base letter and an accent
    RVF_Subscript = 0x4000,    ///< lowered form, mark "-"
    RVF_Superscript = 0x8000,  ///< raised form, mark "+"
};
using RecVariantFlags = Cvx::CFlags<RecVariantFlag>;

/// Where on the line a reading stands. The values are those of the variant's flags.
enum class PositionMark : uint16_t { None = 0, Subscript = RVF_Subscript, Superscript = RVF_Superscript };

/// Style bits of a taught or user-pattern reading. Bold and NotBold exclude each other.
enum RecVariantStyle : uint16_t { RVS_Bold = 0x1, RVS_NotBold = 0x2, RVS_Italic = 0x4 };

/// Letter case of a taught or user-pattern reading.
enum class VariantCase : uint8_t { None, Small, Capital, Title };

/// What the first-level structural rule of a grapheme said.
enum class StructDecision : uint8_t { Rejected, DontKnow, Approved };

/// The verdict of the user-pattern classifier.
struct CCacheMatch {
    int16_t weight = 0;
    int16_t distance = 0;
    int16_t offsetX = 0;  ///< the shift at which the pattern matched best
    int16_t offsetY = 0;
    uint32_t pattern = 0;  ///< number of the user pattern
};

/// The verdict of the omnifont, raster or contour classifier.
struct CClassifierMatch {
    int16_t weight = 0;
    int16_t distance = 0;
    int16_t pattern = 0;  ///< variant number of the nearest pattern
};

/// How well a punctuation reading suits the size and position of the piece.
struct CPositionMatch {
    static constexpr int16_t FromPartner = -1;

    int16_t distance = 0;
    int16_t pattern = 0;  ///< variant number, or FromPartner
};

/// One reading of one image piece, with what each classifier said of it. The flags tell which blocks count.
struct CRecVariant {
    static constexpr uint8_t NoPercentage = 255;
    static constexpr uint8_t MaxConfidenceLevel = 4;
    /// The bit of `probableClasses` which says that still other graphemes are possible.
    static constexpr uint8_t OtherGraphemesClass = 0x8;

    RecVariantFlags flags;
    Grapheme grapheme = 0;
    int16_t weight = 0;      ///< the key of every ranking
    uint8_t percentage = 0;  ///< quality of the best pattern: 0..100 or NoPercentage
    VariantCase letterCase = VariantCase::None;
    CCacheMatch cache;
    uint16_t style = 0;  ///< RecVariantStyle bits
    CClassifierMatch omnifont;
    CClassifierMatch raster;
    CClassifierMatch contour;
    CPositionMatch position;
    StructDecision structDecision = StructDecision::Rejected;
    uint8_t probableClasses = 0;  ///< four class bits named by the structural decision
    uint8_t firstConfidence = 0;  ///< 0..MaxConfidenceLevel
    uint8_t secondConfidence = 0;

    bool Has(RecVariantFlag flag) const { return flags.Has(flag); }
    bool IsShifted() const { return Has(RVF_Subscript) || Has(RVF_Superscript); }
    void SetMark(PositionMark mark) {
        if (mark != PositionMark::None)
            flags.Set(static_cast<RecVariantFlag>(mark));
    }
    bool HasSameMarks(const CRecVariant& other) const {
        return Has(RVF_Subscript) == other.Has(RVF_Subscript) && Has(RVF_Superscript) == other.Has(RVF_Superscript);
    }
    /// Variants of one grapheme with different position marks are different readings.
    bool IsSameReading(const CRecVariant& other) const { return grapheme == other.grapheme && HasSameMarks(other); }
};

bool IsValidRecVariant(const CRecVariant& variant);

/// Fills the blocks that the stronger variant lacks from a weaker variant of the same grapheme.
void MergeRecVariant(CRecVariant& stronger, const CRecVariant& weaker);

/// Negative when `a` ranks first: the higher weight, then the smaller distance in the first block that both have.
inline int CompareRecVariants(const CRecVariant& a, const CRecVariant& b) {
    if (a.weight != b.weight)
        return b.weight - a.weight;
    const auto bothHave = [&](RecVariantFlag block) { return a.Has(block) && b.Has(block); };
    if (bothHave(RVF_Cache))
        return a.cache.distance - b.cache.distance;
    if (bothHave(RVF_Omnifont))
        return a.omnifont.distance - b.omnifont.distance;
    if (bothHave(RVF_Contour))
        return a.contour.distance - b.contour.distance;
    if (bothHave(RVF_Raster))
        return a.raster.distance - b.raster.distance;
    return 0;
}

/// The variant as logs show it, such as "a/o12(45, o45:30)".
std::string RecVariantToString(const CRecVariant& variant);
std::string_view StructDecisionName(StructDecision decision);

}  // namespace Draveth

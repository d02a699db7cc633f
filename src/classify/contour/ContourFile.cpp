#include "classify/contour/ContourFile.h"

#include <algorithm>

#include "classify/patterns/CommonPatterns.h"
#include "classify/patterns/PatternFile.h"
#include "classify/patterns/PatternList.h"
#include "shape/features/ContourFeatures.h"

namespace Draveth {

namespace {

constexpr uint32_t Magic = 0x564E4350;  // "PCNV"
constexpr uint32_t Version = 2;
constexpr uint32_t HasWeightTable = 0x1;
constexpr size_t ReservedBytes = 24;

struct CLayout {
    uint32_t subVersion;
    uint32_t number;
    uint32_t featureCount;

    bool operator==(const CLayout&) const = default;
};

constexpr CLayout PresentLayout{2, 19, ContourFeatureCount};
constexpr CLayout OldLayout{1, 18, 90};

/// The old layout has the zones first, each with four features that have since been dropped.
CFeaturePattern ReadOldPattern(Cvx::CArchive& archive) {
    CFeaturePattern pattern;
    pattern.id = ReadRawPatternId(archive);
    uint8_t* zone = pattern.descriptors.data() + CContourFeatures::FirstZone;
    for (int i = 0; i < 4; ++i, zone += CContourFeatures::PerZone) {
        archive.ReadBytes(zone, 6);
        archive.ReadBytes(1);
        archive.ReadBytes(zone + 6, 8);
        archive.ReadBytes(3);
    }
    archive.ReadBytes(pattern.descriptors.data(), CContourFeatures::FirstZone);
    return pattern;
}

/// Old files hold their records in any order.
std::vector<CFeaturePattern> ReadOldPatterns(Cvx::CArchive& archive, const CPatternList* selection) {
    const int32_t count = archive.Read<int32_t>();
    CheckNotCorrupted(archive, count >= 0);
    std::vector<CFeaturePattern> patterns(archive.CheckCount(count, 4 + OldLayout.featureCount));
    for (CFeaturePattern& pattern : patterns) {
        pattern = ReadOldPattern(archive);
        CheckNotCorrupted(archive, IsValidGrapheme(pattern.id.grapheme));
    }
    // For a record of one pattern this answers as `Has`. A record of any variant, which `Has` cannot be asked of,
    // stays when its grapheme is selected, and is refused below: the present layout holds single patterns only.
    if (selection != nullptr)
        std::erase_if(patterns, [&](const CFeaturePattern& pattern) { return !selection->HasAnyVariant(pattern.id); });

    // The kept records are added one by one into the order of the present layout, which has a place only for one
    // pattern of a standard grapheme, and none for a second record of one id.
    std::ranges::sort(patterns, {}, &CFeaturePattern::id);
    CRecordOrderCheck order;
    for (const CFeaturePattern& pattern : patterns)
        order.Next(archive, pattern.id);
    CheckNotCorrupted(archive, std::ranges::adjacent_find(patterns, {}, &CFeaturePattern::id) == patterns.end());
    return patterns;
}

}  // namespace

CContourFile ReadContourFile(const std::string& fileName, const CPatternList* selection) {
    Cvx::CArchive archive = Cvx::CArchive::FromFile(fileName);
    CheckNotCorrupted(archive, archive.Read<uint32_t>() == Magic);
    CheckCompatible(archive, archive.Read<uint32_t>() == Version);
    const CLayout layout{archive.Read<uint32_t>(), archive.Read<uint32_t>(), archive.Read<uint32_t>()};
    CheckCompatible(archive, layout == PresentLayout || layout == OldLayout);
    const auto flags = archive.Read<uint32_t>();
    archive.ReadBytes(ReservedBytes);

    CContourFile contents;
    contents.patterns =
        layout == OldLayout ? ReadOldPatterns(archive, selection) : ReadFeaturePatterns(archive, selection);
    if ((flags & HasWeightTable) != 0)
        contents.weights = ReadWeightTable(archive);
    // An old file's table is checked as its records are converted: one whose distances lie outside 0..INT32_MAX,
    // with a weight above the highest or rising with the distance, is damage, named. The present layout's table is
    // taken as it stands once it has the two points that every classification interpolates between, which
    // `ReadWeightTable` asks of every table; a subset checks the rest (`CContourPatterns::CreateSubset`).
    if (layout == OldLayout)
        CheckNotCorrupted(archive, contents.weights.IsValid(0, INT32_MAX));
    return contents;
}

void WriteContourFile(const std::string& fileName, const CContourFile& contents) {
    Cvx::CArchive archive = Cvx::CArchive::ForStoring(fileName);
    for (const uint32_t word :
         {Magic, Version, PresentLayout.subVersion, PresentLayout.number, PresentLayout.featureCount, HasWeightTable})
        archive.Write<uint32_t>(word);
    WriteZeros(archive, ReservedBytes);
    WriteFeaturePatterns(archive, contents.patterns);
    contents.weights.Write(archive);
    archive.SaveToFile(fileName);
}

}  // namespace Draveth

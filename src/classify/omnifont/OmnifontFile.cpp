#include "classify/omnifont/OmnifontFile.h"

#include <algorithm>

#include "classify/omnifont/OmnifontDifPatterns.h"
#include "classify/omnifont/OmnifontPatterns.h"
#include "classify/patterns/CommonPatterns.h"
#include "classify/patterns/PatternFile.h"
#include "classify/patterns/PatternList.h"

namespace Draveth {

namespace {

constexpr int32_t Format = 15;
constexpr uint32_t HasDistanceLimitsFlag = 0x1;
constexpr size_t GeometryRowSize = 32;

/// What each version of the format brought.
constexpr int32_t StableVariantsVersion = 2;
constexpr int32_t ScaledConstantsVersion = 3;
constexpr int32_t PairModelVersion = 4;
constexpr int32_t CurrentVersion = PairModelVersion;

struct CHeader {
    int32_t diffPatternCount;
    int32_t geometryRowCount;
    uint32_t flags;
    int32_t version;
};

CHeader ReadHeader(Cvx::CArchive& archive) {
    const uint32_t magic = archive.Read<uint32_t>();
    const int32_t format = archive.Read<int32_t>();
    const int32_t featureLayout = archive.Read<int32_t>();
    const int32_t reservedCount = archive.Read<int32_t>();
    const CHeader header{archive.Read<int32_t>(), archive.Read<int32_t>(), archive.Read<uint32_t>(),
                         archive.Read<int32_t>()};
    archive.ReadBytes(8);
    CheckNotCorrupted(archive, magic == ClassifierFileMagic && reservedCount >= 0 && header.diffPatternCount >= 0 &&
                                   header.geometryRowCount >= 0);
    CheckCompatible(archive,
                    format == Format && header.version <= CurrentVersion && featureLayout == OmnifontFeatureLayout);
    return header;
}

/// Whether a file of this version came before the one that brought `change`. Versions below 0 are no earlier ones:
/// their records stand as they are.
bool PredatesVersion(int32_t version, int32_t change) {
    return version >= 0 && version < change;
}

void UpgradeDiffPattern(COmnifontDifPattern& record, int32_t version) {
    const auto isIdle = [](const CDiffPatternTerm& term) { return term.weight == 0; };
    if (PredatesVersion(version, ScaledConstantsVersion) && record.IsEmpty() &&
        std::ranges::all_of(record.terms, isIdle)) {
        record.divisor = 100;
        record.constant = record.constant > 0 ? 240 : -240;
    }
    if (PredatesVersion(version, StableVariantsVersion) &&
        (record.ids.first.variant != CPatternId::AnyVariant || record.ids.second.variant != CPatternId::AnyVariant))
        record.isDisabled = true;
}

std::vector<COmnifontDifPattern> ReadDiffPatterns(Cvx::CArchive& archive, const CHeader& header,
                                                  const CPatternList* selection,
                                                  std::span<const CFeaturePattern> patterns) {
    archive.Read<int32_t>();  // The total number of terms.
    std::vector<COmnifontDifPattern> records;
    for (int32_t left = header.diffPatternCount; left > 0; left--) {
        COmnifontDifPattern record;
        record.ids = {ReadRawPatternId(archive), ReadRawPatternId(archive)};
        record.ReadBody(archive);
        record.ReadTerms(archive);
        if (!IsValidGrapheme(record.ids.first.grapheme) || !IsValidGrapheme(record.ids.second.grapheme) ||
            (selection != nullptr && !selection->HasBoth(record.ids)))
            continue;
        UpgradeDiffPattern(record, header.version);
        // Out of order, the lookup would find another grapheme's records: a damaged file, not a fault of the program.
        CheckNotCorrupted(archive, records.empty() || records.back().ids.first.grapheme <= record.ids.first.grapheme);
        records.push_back(std::move(record));
    }
    // A record that is scored divides by its divisor and evaluates its features, so one that can be, enabled with a
    // divisor below 1 or a feature of no known kind, means a damaged file. Records that no pair of this file's
    // patterns reaches are kept as they stand: one that a lookup finds is scored only for two readings that carry
    // this set's omnifont blocks, and a grapheme or a variant that has no feature pattern here gives no reading one.
    CheckNotCorrupted(archive, COmnifontDifPatterns(records).AreScoredRecordsSound(patterns));
    return records;
}

void WriteDiffPatterns(Cvx::CArchive& archive, const std::vector<COmnifontDifPattern>& records) {
    archive.Write<int32_t>(CountTerms(records));
    for (const COmnifontDifPattern& record : records) {
        record.ids.first.Write(archive);
        record.ids.second.Write(archive);
        record.WriteBody(archive);
        record.WriteTerms(archive);
    }
}

std::vector<CDistanceLimits> ReadDistanceLimits(Cvx::CArchive& archive) {
    std::vector<CDistanceLimits> limits(archive.CheckCount(std::max(archive.Read<int32_t>(), 0), 2 * sizeof(uint16_t)));
    for (CDistanceLimits& limit : limits)
        limit = {archive.Read<uint16_t>(), archive.Read<uint16_t>()};
    return limits;
}

void WriteDistanceLimits(Cvx::CArchive& archive, const std::vector<CDistanceLimits>& limits) {
    archive.Write<int32_t>(static_cast<int32_t>(limits.size()));
    for (const CDistanceLimits& limit : limits) {
        archive.Write<uint16_t>(limit.raster);
        archive.Write<uint16_t>(limit.omnifont);
    }
}

void SerializePairModel(Cvx::CArchive& archive, CPairModel& model) {
    for (int16_t* coefficient : {&model.omnifontDistance, &model.rasterDifference, &model.omnifontWeight,
                                 &model.rasterWeight, &model.constant})
        archive.Serialize(*coefficient);
}

}  // namespace

COmnifontFile ReadOmnifontFile(const std::string& fileName, const CPatternList* selection) {
    Cvx::CArchive archive = Cvx::CArchive::FromFile(fileName);
    const CHeader header = ReadHeader(archive);
    COmnifontFile contents;
    contents.patterns = ReadFeaturePatterns(archive, selection);
    // Each table is evaluated only to weigh a reading of a kept record: the main one for a record of any grapheme,
    // the other for the marks estimated by their position. A table that no record leads to is taken as the file
    // gives it; one that a record leads to needs the two points it interpolates between.
    contents.weights.Read(archive);
    if (!contents.patterns.empty())
        CheckCanWeigh(archive, contents.weights);
    contents.diffPatterns = ReadDiffPatterns(archive, header, selection, contents.patterns);
    if (header.version >= PairModelVersion)
        SerializePairModel(archive, contents.pairModel);
    contents.graphemeGeometry.resize(archive.CheckCount(header.geometryRowCount, GeometryRowSize));
    for (CGraphemeGeometry& row : contents.graphemeGeometry)
        row.Read(archive);
    contents.punctuationWeights.Read(archive);
    const auto isMark = [](const CFeaturePattern& record) { return PunctuationPairGraphemes.Has(record.id.grapheme); };
    if (std::ranges::any_of(contents.patterns, isMark))
        CheckCanWeigh(archive, contents.punctuationWeights);
    if ((header.flags & HasDistanceLimitsFlag) != 0)
        contents.distanceLimits = ReadDistanceLimits(archive);
    return contents;
}

void WriteOmnifontFile(const std::string& fileName, const COmnifontFile& contents) {
    const bool hasDistanceLimits = !contents.distanceLimits.empty();
    Cvx::CArchive archive = Cvx::CArchive::ForStoring(fileName);
    archive.Write<uint32_t>(ClassifierFileMagic);
    archive.Write<int32_t>(Format);
    archive.Write<int32_t>(OmnifontFeatureLayout);
    WriteZeros(archive, 4);
    archive.Write<int32_t>(static_cast<int32_t>(contents.diffPatterns.size()));
    archive.Write<int32_t>(static_cast<int32_t>(contents.graphemeGeometry.size()));
    archive.Write<uint32_t>(hasDistanceLimits ? HasDistanceLimitsFlag : 0);
    archive.Write<int32_t>(CurrentVersion);
    WriteZeros(archive, 8);

    WriteFeaturePatterns(archive, contents.patterns);
    contents.weights.Write(archive);
    WriteDiffPatterns(archive, contents.diffPatterns);
    CPairModel pairModel = contents.pairModel;
    SerializePairModel(archive, pairModel);
    for (const CGraphemeGeometry& row : contents.graphemeGeometry)
        row.Write(archive);
    contents.punctuationWeights.Write(archive);
    if (hasDistanceLimits)
        WriteDistanceLimits(archive, contents.distanceLimits);
    archive.SaveToFile(fileName);
}

}  // namespace Draveth

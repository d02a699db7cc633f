#include "classify/raster/RasterFile.h"

#include <algorithm>
#include <set>

#include "classify/patterns/PatternFile.h"
#include "classify/patterns/PatternList.h"

namespace Draveth {

namespace {

constexpr int32_t OldVersion = 6;
constexpr int32_t CurrentVersion = 7;
constexpr size_t OldRecordSize = 240;
constexpr size_t RecordHeadSize = 11;
constexpr size_t GeometryRowSize = 48;
constexpr size_t DiffGroupSize = 8;

enum class HeaderFlag : uint32_t {
    HasDiffPatterns = 0x1,
    // The scaling options of an old file, which has no geometry block.
    RemoveSlant = 0x2,
    KeepCentre = 0x4,
    AspectRules = 0x8,
};

struct CHeader {
    int32_t version;
    int32_t recordCount;
    int32_t geometryRowCount;
    Cvx::CFlags<HeaderFlag> flags;
};

/// The bytes from a position within a record up to the next multiple of the alignment.
size_t Padding(size_t offset, size_t alignment) {
    return (alignment - offset % alignment) % alignment;
}

size_t RecordSize(const CRasterGeometry& geometry) {
    size_t size = RecordHeadSize;
    for (int row = 0; row < geometry.rows; row++) {
        size += geometry.SumsPerRow();
        if (geometry.HasCheckpoint(row))
            size += Padding(size, 2) + sizeof(int16_t);
    }
    return size + Padding(size, 4);
}

CHeader ReadHeader(Cvx::CArchive& archive) {
    const uint32_t magic = archive.Read<uint32_t>();
    const CHeader header{archive.Read<int32_t>(), archive.Read<int32_t>(), archive.Read<int32_t>(),
                         archive.Read<HeaderFlag>()};
    archive.ReadBytes(4);
    const int32_t requiredRevision = archive.Read<int32_t>();
    archive.ReadBytes(12);
    CheckNotCorrupted(archive, magic == ClassifierFileMagic);
    CheckCompatible(archive,
                    header.version == OldVersion || (header.version == CurrentVersion && requiredRevision <= 0));
    CheckNotCorrupted(archive, header.recordCount >= 0 && header.geometryRowCount >= 0);
    return header;
}

CRasterGeometry ReadGeometry(Cvx::CArchive& archive, const CHeader& header) {
    if (header.version == OldVersion) {
        Cvx::CFlags<ScalingOption> options;
        options.Set(ScalingOption::RemoveSlant, header.flags.Has(HeaderFlag::RemoveSlant));
        options.Set(ScalingOption::KeepCentre, header.flags.Has(HeaderFlag::KeepCentre));
        options.Set(ScalingOption::AspectRules, header.flags.Has(HeaderFlag::AspectRules));
        return {.options = options.Bits()};
    }
    const CRasterGeometry geometry{archive.Read<int32_t>(), archive.Read<int32_t>(), archive.Read<uint32_t>(),
                                   archive.Read<uint32_t>()};
    CheckCompatible(archive, geometry.IsValid());
    return geometry;
}

/// All of a record after its id, which began at `start`.
CRasterPattern ReadRecordBody(Cvx::CArchive& archive, CPatternId id, size_t start, const CRasterGeometry& geometry) {
    CRasterPattern record{id, archive.Read<int32_t>(), archive.Read<int16_t>(), archive.Read<uint8_t>()};
    record.sums.resize(geometry.rows * geometry.SumsPerRow());
    for (int row = 0; row < geometry.rows; row++) {
        archive.ReadBytes(&record.sums[row * geometry.SumsPerRow()], geometry.SumsPerRow());
        if (geometry.HasCheckpoint(row)) {
            archive.ReadBytes(Padding(archive.Position() - start, 2));
            record.thresholds[row] = archive.Read<int16_t>();
        }
    }
    return record;
}

std::vector<CRasterPattern> ReadRecords(Cvx::CArchive& archive, int32_t count, const CRasterGeometry& geometry,
                                        const CPatternList* selection) {
    const size_t recordSize = RecordSize(geometry);
    std::vector<CRasterPattern> records;
    CRecordOrderCheck order;
    for (size_t left = archive.CheckCount(count, recordSize); left > 0; left--) {
        const size_t start = archive.Position();
        const CPatternId id = ReadRawPatternId(archive);
        CheckNotCorrupted(archive, IsValidGrapheme(id.grapheme));
        // Only the kept records are indexed, so only they must be in order and of one pattern of a standard grapheme.
        if (selection == nullptr || selection->HasAnyVariant(id)) {
            order.Next(archive, id);
            records.push_back(ReadRecordBody(archive, id, start, geometry));
        }
        archive.ReadBytes(start + recordSize - archive.Position());
    }
    return records;
}

/// Old records come in any order and carry no thresholds.
std::vector<CRasterPattern> ReadOldRecords(Cvx::CArchive& archive, int32_t count, const CRasterGeometry& geometry,
                                           const CPatternList* selection) {
    std::vector<CRasterPattern> records;
    for (size_t left = archive.CheckCount(count, OldRecordSize); left > 0; left--) {
        CRasterPattern record{ReadRawPatternId(archive)};
        archive.ReadBytes(2);
        const int16_t base = archive.Read<int16_t>();
        const int32_t scale = archive.Read<int32_t>();
        record.quality = archive.Read<uint8_t>();
        archive.ReadBytes(15);
        record.sums = archive.ReadArray<uint8_t>(geometry.rows * geometry.SumsPerRow());
        archive.ReadBytes(2);
        CheckNotCorrupted(archive, IsValidGrapheme(record.id.grapheme));
        if (selection != nullptr && !selection->HasAnyVariant(record.id))
            continue;
        CheckNotCorrupted(archive, IsStandardPatternId(record.id));
        // Stored constants that disagree with the rows, or an id twice, are damage to the file, named and not asserted.
        CheckNotCorrupted(archive, record.DeriveConstants(geometry) && record.base == base && record.scale == scale);
        records.push_back(std::move(record));
    }
    std::ranges::sort(records, {}, &CRasterPattern::id);
    CheckNotCorrupted(archive, std::ranges::adjacent_find(records, {}, &CRasterPattern::id) == records.end());
    return records;
}

void WriteRecord(Cvx::CArchive& archive, const CRasterPattern& record, const CRasterGeometry& geometry) {
    CVX_ASSERT(std::ssize(record.sums) == geometry.rows * geometry.SumsPerRow());
    const size_t start = archive.Position();
    record.id.Write(archive);
    archive.Write<int32_t>(record.scale);
    archive.Write<int16_t>(record.base);
    archive.Write<uint8_t>(record.quality);
    for (int row = 0; row < geometry.rows; row++) {
        archive.WriteBytes(&record.sums[row * geometry.SumsPerRow()], geometry.SumsPerRow());
        if (geometry.HasCheckpoint(row)) {
            WriteZeros(archive, Padding(archive.Position() - start, 2));
            archive.Write<int16_t>(record.thresholds[row]);
        }
    }
    WriteZeros(archive, Padding(archive.Position() - start, 4));
}

std::vector<CRasterGraphemeGeometry> ReadGeometryRows(Cvx::CArchive& archive, int32_t count) {
    std::vector<CRasterGraphemeGeometry> rows(archive.CheckCount(count, GeometryRowSize));
    for (CRasterGraphemeGeometry& row : rows) {
        row.vertical.Read(archive);
        row.width.Read(archive);
        row.aspect.Read(archive);
    }
    return rows;
}

CRasterDiffPattern ReadDiffRecord(Cvx::CArchive& area, CPatternId first) {
    CRasterDiffPattern record{{first, ReadRawPatternId(area)},
                              area.Read<int16_t>(),
                              area.Read<int16_t>(),
                              area.Read<int16_t>(),
                              area.Read<uint8_t>()};
    record.terms.resize(area.Read<uint8_t>());
    for (CRasterDiffPattern::CPixelTerm& term : record.terms)
        term = {area.Read<uint8_t>(), area.Read<int8_t>()};
    return record;
}

/// Hands on the records of a group one by one, from its offset for as long as one begins before `end`: a record's
/// size is its own, so the last may run past `end`, and one whose offset is not below `end` holds nothing. Groups may
/// thus share bytes of the area. Answers false, at the first record that runs past the area, before reading it.
template <class Take>
bool WalkGroup(const std::vector<uint8_t>& bytes, CPatternId first, size_t offset, size_t end, Take&& take) {
    constexpr size_t fixedSize = CRasterDiffPattern::FixedStoredSize;
    for (size_t position = offset; position < end;) {
        const bool fits = position + fixedSize <= bytes.size() &&
                          position + fixedSize + 2 * size_t{bytes[position + fixedSize - 1]} <= bytes.size();
        if (!fits)
            return false;
        const size_t size = fixedSize + 2 * size_t{bytes[position + fixedSize - 1]};
        Cvx::CArchive record = Cvx::CArchive::FromBytes({bytes.begin() + position, bytes.begin() + position + size});
        take(ReadDiffRecord(record, first));
        position += size;
    }
    return true;
}

/// The section is an area of records and then a list of groups, each a first pattern and the offset of its records.
/// Every group is walked as far as its records lie within the area. Without a selection the records are kept as they
/// stand; with one, only the groups of selected standard first patterns count, each of their records must be sound,
/// and a group that keeps nothing leaves no trace. `layout`, when given, gets where the file placed the groups.
std::vector<CRasterDiffPattern> ReadDiffPatterns(Cvx::CArchive& archive, const CRasterGeometry& geometry,
                                                 const CPatternList* selection, CRasterDiffLayout* layout) {
    Cvx::CArchive area = Cvx::CArchive::FromBytes(archive.ReadArray<uint8_t>(archive.Read<int32_t>()), archive.Name());
    area.SetDamageError(ERR_DV_PATTERNS_FILE_CORRUPTED);
    CRasterDiffLayout read{area.Bytes().size()};
    read.groups.resize(archive.CheckCount(archive.Read<uint32_t>(), DiffGroupSize));
    // Read unsigned: a damaged negative offset leaves its group empty or fails the check, never reads before the area.
    for (CRasterDiffLayout::CGroup& group : read.groups)
        group = {ReadRawPatternId(archive), archive.Read<uint32_t>()};

    std::vector<CRasterDiffPattern> records;
    // The first patterns of the groups so far: a lookup reads only the first group of its first pattern, even when
    // that group holds no record.
    std::set<CPatternId> firstsSeen;
    for (size_t group = 0; group < read.groups.size(); group++) {
        CRasterDiffLayout::CGroup& entry = read.groups[group];
        const bool repeats = !firstsSeen.insert(entry.first).second;
        const size_t end = group + 1 < read.groups.size() ? read.groups[group + 1].offset : read.areaSize;
        const size_t before = records.size();
        entry.runsPastArea = !WalkGroup(area.Bytes(), entry.first, entry.offset, end, [&](CRasterDiffPattern record) {
            record.repeatsGroup = records.size() == before && repeats;
            records.push_back(std::move(record));
        });
        entry.recordCount = records.size() - before;
        // A record that runs past the area is damage where a lookup would read it: in the first group of a standard
        // first pattern of one variant, since a reading carries the number of the one pattern it matched. In a
        // group that is never read, as one whose first pattern is of any variant, the records within the area are
        // kept. A selection checks the groups it walks.
        const bool isLookedUp = IsBelowUserGraphemes(entry.first.grapheme) && entry.first.variant >= 0 && !repeats;
        area.Check(selection != nullptr || !entry.runsPastArea || !isLookedUp);
    }
    // The lookup finds a grapheme's groups by the order of first graphemes; out of order, it would find the wrong
    // ones, and a group before a lower grapheme none at all. The groups of user graphemes are never looked up: they
    // need only come after the others, in any order among themselves. The whole file is checked before a selection
    // indexes what it keeps.
    area.Check(std::ranges::is_sorted(records, {}, [](const auto& record) {
        const CPatternId first = record.ids.first;
        return IsBelowUserGraphemes(first.grapheme) ? FileGrapheme(first) : uint16_t{FirstUserGrapheme};
    }));
    // The selection keeps the records of the groups it walks where the file placed them.
    if (selection != nullptr)
        records = CRasterDiffPatterns(std::move(records), selection, archive.Name(), read).Records();
    else if (layout != nullptr)
        *layout = std::move(read);
    CRasterDiffPatterns(records, nullptr).CheckReachableRecords(geometry.rows * geometry.width, archive.Name());
    return records;
}

void WriteDiffPatterns(Cvx::CArchive& archive, std::span<const CRasterDiffPattern> records) {
    Cvx::CArchive area = Cvx::CArchive::ForStoring(), groups = Cvx::CArchive::ForStoring();
    const CRasterDiffPattern* previous = nullptr;
    std::set<CPatternId> firstsWritten;
    const auto startGroup = [&](CPatternId first) {
        first.Write(groups);
        groups.Write<int32_t>(static_cast<int32_t>(area.Position()));
        firstsWritten.insert(first);
    };
    for (const CRasterDiffPattern& record : records) {
        // The empty group that a read kept before this one, so that it still hides this one when read again.
        if (record.repeatsGroup && !firstsWritten.contains(record.ids.first))
            startGroup(record.ids.first);
        if (previous == nullptr || previous->ids.first != record.ids.first || record.repeatsGroup)
            startGroup(record.ids.first);
        previous = &record;
        CVX_ASSERT(record.terms.size() <= UINT8_MAX);
        record.ids.second.Write(area);
        for (const int16_t field : {record.bias, record.divisor, record.distanceWeight})
            area.Write<int16_t>(field);
        area.Write<uint8_t>(record.kind);
        area.Write<uint8_t>(static_cast<uint8_t>(record.terms.size()));
        for (const CRasterDiffPattern::CPixelTerm term : record.terms) {
            area.Write<uint8_t>(term.pixel);
            area.Write<int8_t>(term.weight);
        }
    }
    archive.Write<int32_t>(static_cast<int32_t>(area.Position()));
    archive.WriteArray<uint8_t>(area.Bytes());
    archive.Write<uint32_t>(static_cast<uint32_t>(groups.Position() / DiffGroupSize));
    archive.WriteArray<uint8_t>(groups.Bytes());
}

}  // namespace

CRasterFile ReadRasterFile(const std::string& fileName, const CPatternList* selection, CRasterDiffLayout* diffLayout) {
    Cvx::CArchive archive = Cvx::CArchive::FromFile(fileName);
    const CHeader header = ReadHeader(archive);
    CRasterFile contents;
    contents.geometry = ReadGeometry(archive, header);
    const auto readRecords = header.version == OldVersion ? ReadOldRecords : ReadRecords;
    contents.patterns = readRecords(archive, header.recordCount, contents.geometry, selection);
    contents.graphemeGeometry = ReadGeometryRows(archive, header.geometryRowCount);
    if (header.flags.Has(HeaderFlag::HasDiffPatterns))
        contents.diffPatterns = ReadDiffPatterns(archive, contents.geometry, selection, diffLayout);
    contents.weights = ReadWeightTable(archive);
    return contents;
}

void WriteRasterFile(const std::string& fileName, const CRasterFile& contents) {
    const CRasterGeometry& geometry = contents.geometry;
    const bool hasDiffPatterns = !contents.diffPatterns.empty();
    Cvx::CArchive archive = Cvx::CArchive::ForStoring(fileName);
    archive.Write<uint32_t>(ClassifierFileMagic);
    archive.Write<int32_t>(CurrentVersion);
    archive.Write<int32_t>(static_cast<int32_t>(contents.patterns.size()));
    archive.Write<int32_t>(static_cast<int32_t>(contents.graphemeGeometry.size()));
    archive.Write<HeaderFlag>(hasDiffPatterns ? HeaderFlag::HasDiffPatterns : HeaderFlag{});
    WriteZeros(archive, 20);

    archive.Write<int32_t>(geometry.rows);
    archive.Write<int32_t>(geometry.width);
    archive.Write<uint32_t>(geometry.options);
    archive.Write<uint32_t>(geometry.checkpointMask);
    for (const CRasterPattern& record : contents.patterns)
        WriteRecord(archive, record, geometry);
    for (const CRasterGraphemeGeometry& row : contents.graphemeGeometry) {
        row.vertical.Write(archive);
        row.width.Write(archive);
        row.aspect.Write(archive);
    }
    if (hasDiffPatterns)
        WriteDiffPatterns(archive, contents.diffPatterns);
    contents.weights.Write(archive);
    archive.SaveToFile(fileName);
}

}  // namespace Draveth

#include "classify/structural/patterns/StructCodeFile.h"

#include "classify/patterns/PatternFile.h"
#include "platform/corvix/Factory.h"

namespace Draveth {

namespace {

constexpr uint32_t Magic = 0x50534E56;  // "VNSP"
constexpr int Version = 33;
constexpr uint32_t HasRecords = 0x1;

std::string Banner() {
    return "\r\n\r\nStandard patterns file. Do not edit!\r\nVarnel build version " +
           std::string(Cvx::GetBuildVersion()) + "\r\n\r\n";
}

void ReadHeader(Cvx::CArchive& archive) {
    CheckNotCorrupted(archive, archive.Read<uint32_t>() == Magic);
    const int version = archive.ReadSmallValue();
    Cvx::CheckOrThrow(version <= Version, Cvx::ERR_BAD_ARCHIVE_VERSION, archive.Name());
    CheckCompatible(archive, version == Version);
    archive.ReadString();
}

/// Reads a reference to a program that is empty or starts with a rule of the given shape. A program of the other shape
/// would be called with the wrong result record, so the file is refused as damaged rather than trusted.
int ReadRuleReference(Cvx::CArchive& archive, const Qel::CQelAssemblyData& assembly, Qel::FunctionShape shape) {
    const int program = assembly.ReadCodeReference(archive);
    const auto& functions = assembly.programs[program].functions;
    CheckNotCorrupted(archive, functions.empty() || functions.front().Shape() == shape);
    return program;
}

/// An id that is neither the empty id nor one of a defined grapheme comes from a damaged file: refused by name. The
/// empty id loads, as in every pattern file; no reading asks for it.
CPatternId ReadDefinedPatternId(Cvx::CArchive& archive) {
    const CPatternId id = ReadRawPatternId(archive);
    CheckNotCorrupted(archive, id.IsValid());
    return id;
}

/// A negative count is a damaged file. A count of more records than the rest of the file can hold is an early end,
/// and like every other early end it raises the archive's own error: reading the records would run out of bytes.
size_t ReadRecordCount(Cvx::CArchive& archive, size_t leastRecordSize) {
    const int32_t count = archive.Read<int32_t>();
    CheckNotCorrupted(archive, count >= 0);
    return archive.CheckCount(count, leastRecordSize);
}

// Records are meant to come in ascending order of grapheme, and nothing checks it: after "5" and "3" the index still
// rises and keeps every range inside the records, but the range of "3" is empty and its rule is never found. Records
// of user graphemes load too: they lie past the index, which never answers with them.
void ReadFirstLevelRecords(Cvx::CArchive& archive, CStructCodeFile& contents) {
    contents.firstLevel.resize(ReadRecordCount(archive, 9));
    for (auto& record : contents.firstLevel) {
        record.id = ReadDefinedPatternId(archive);
        record.runsByDefault = archive.Read<bool>();
        record.program = ReadRuleReference(archive, contents.assembly, Qel::FunctionShape::FirstLevel);
    }
}

void ReadDiffRecords(Cvx::CArchive& archive, CStructCodeFile& contents) {
    contents.differential.resize(ReadRecordCount(archive, 12));
    for (auto& record : contents.differential) {
        record.ids = ReadPatternIdPair(archive);
        record.program = ReadRuleReference(archive, contents.assembly, Qel::FunctionShape::Differential);
    }
}

void WriteRecords(Cvx::CArchive& archive, const CStructCodeFile& contents) {
    archive.Write<int32_t>(static_cast<int32_t>(contents.firstLevel.size()));
    for (const auto& record : contents.firstLevel) {
        record.id.Write(archive);
        archive.Write<bool>(record.runsByDefault);
        contents.assembly.WriteCodeReference(archive, record.program);
    }
    archive.Write<int32_t>(static_cast<int32_t>(contents.differential.size()));
    for (const auto& record : contents.differential) {
        record.ids.first.Write(archive);
        record.ids.second.Write(archive);
        contents.assembly.WriteCodeReference(archive, record.program);
    }
    archive.Write<int32_t>(static_cast<int32_t>(contents.modules.size()));
    for (const int program : contents.modules)
        contents.assembly.WriteCodeReference(archive, program);
}

}  // namespace

// An invalid pair comes from a damaged file: refused by name, not asserted. Out of order it loads; the halving then
// stays inside the records, though it may miss one of them.
CPatternIdPair ReadPatternIdPair(Cvx::CArchive& archive) {
    const CPatternId first = ReadDefinedPatternId(archive);
    const CPatternIdPair ids{first, ReadDefinedPatternId(archive)};
    CheckNotCorrupted(archive, ids.IsValid());
    return ids;
}

CStructCodeFile ReadStructCodeFile(const std::string& fileName) {
    Cvx::CArchive archive = Cvx::CArchive::FromFile(fileName);
    return ReadStructCodeFile(archive);
}

CStructCodeFile ReadStructCodeFile(Cvx::CArchive& archive) {
    // Only what this reader checks is refused as a damaged patterns file. An early end of the file, and damage
    // inside the rule library's own data and code references, raise the archive's error.
    ReadHeader(archive);

    CStructCodeFile contents;
    // The file, not the recogniser that runs its rules, names the operation library they are interpreted on.
    contents.library = archive.Read<bool>() ? OperationLibraryId::Second : OperationLibraryId::First;
    contents.assembly.Read(archive);
    if ((archive.Read<uint32_t>() & HasRecords) == 0)
        return contents;

    CheckCompatible(archive, archive.Read<OperationLibraryId>() == contents.library);
    ReadFirstLevelRecords(archive, contents);
    ReadDiffRecords(archive, contents);
    contents.modules.resize(ReadRecordCount(archive, 4));
    for (int& program : contents.modules)
        program = contents.assembly.ReadCodeReference(archive);
    return contents;
}

void WriteStructCodeFile(const std::string& fileName, const CStructCodeFile& contents) {
    Cvx::CArchive archive = Cvx::CArchive::ForStoring(fileName);
    archive.Write<uint32_t>(Magic);
    archive.WriteSmallValue(Version);
    archive.WriteString(Banner());
    archive.Write<bool>(contents.library == OperationLibraryId::Second);
    contents.assembly.Write(archive);
    archive.Write<uint32_t>(HasRecords);
    archive.Write<OperationLibraryId>(contents.library);
    WriteRecords(archive, contents);
    archive.SaveToFile(fileName);
}

}  // namespace Draveth

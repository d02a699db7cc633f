#include "classify/user/Cache.h"
#include "classify/user/PatternFileFormat.h"
#include "classify/user/PatternFileReader.h"
#include "platform/corvix/Factory.h"
#include "platform/corvix/ScopeExit.h"

namespace Draveth {
namespace {

using namespace UserPatternFile;

void WriteNumbers(Cvx::CArchive& archive, std::initializer_list<int32_t> numbers) {
    archive.WriteArray<int32_t>(numbers);
}

void WriteHeader(Cvx::CArchive& archive, int recordCount) {
    archive.Write<uint32_t>(Magic);
    WriteNumbers(archive, {Version, 0, recordCount, Current, 0, 0, 0});
    archive.WriteString("\r\n\r\nUser patterns file. Do not edit!\r\nVarnel build version: " +
                        std::string(Cvx::GetBuildVersion()) + " \r\n\r\n");
}

void WriteItem(Cvx::CArchive& archive, const CTrainingItem& item, VariantCase caseClass) {
    CVX_ASSERT(IsValidGrapheme(item.grapheme));
    // A user grapheme is stored as 0 and known again by its letters alone. Every trained pattern of one has them: the
    // teaching dialog names what it teaches, and a pattern read from a file is given "? ? ?" where it had none.
    CVX_ASSERT(!IsUserGrapheme(item.grapheme) || !item.letters.empty());
    const LetterView letters = item.letters;
    CVX_ASSERT(letters.size() < NoLetters);
    archive.Write<Grapheme>(IsUserGrapheme(item.grapheme) ? 0 : item.grapheme);
    archive.Write<uint8_t>(static_cast<uint8_t>(letters.size()));
    archive.WriteArray<Letter>(letters);
    const auto position = static_cast<int>(std::ranges::find(ScriptPositions, item.scriptPosition) - ScriptPositions);
    WriteNumbers(archive,
                 {position, item.translationTable, static_cast<int32_t>(item.styleFlags), static_cast<int>(caseClass)});
}

void WritePattern(Cvx::CArchive& archive, const CCachePattern& pattern) {
    WriteItem(archive, pattern.Item(), pattern.CaseClass());
    for (const CSampleSize& size : {pattern.Geometry().image, pattern.Geometry().scaled})
        WriteNumbers(archive, {size.width, size.height, size.base});
    WriteNumbers(archive, {pattern.MarginX(), pattern.MarginY(), pattern.Raster().SampleCount(), pattern.Score()});
    archive.WriteArray<int16_t>(pattern.Raster().Entries());
}

}  // namespace

void CCache::Serialize(Cvx::CArchive& archive) {
    if (archive.IsStoring())
        Store(archive);
    else
        Load(archive);
}

void CCache::Store(Cvx::CArchive& archive) const {
    WriteHeader(archive, static_cast<int>(std::ranges::count_if(Patterns(), &CCachePattern::IsTrained)));
    for (const CCachePattern& pattern : Patterns())
        if (pattern.IsTrained())
            WritePattern(archive, pattern);
    archive.Write<int32_t>(static_cast<int32_t>(resolutions.size()));
    archive.WriteArray<int32_t>(resolutions);
}

void CCache::Load(Cvx::CArchive& archive) {
    // The header is checked before anything is deleted: a foreign file must not leave an empty set to be saved over
    // the user's patterns.
    CPatternFileReader reader(archive);
    while (!entries.empty())
        DeleteAt(PatternCount() - 1);
    CollectUserGraphemes();

    LockUserGraphemeNotifications();
    const Cvx::CScopeExit unlock(&UnlockUserGraphemeNotifications);
    const bool arePatternsAsStored = LoadPatterns(reader);
    const bool areResolutionsAsStored = LoadResolutions(reader, !arePatternsAsStored);
    // A file without resolutions ends with its last counted record: whatever follows it is not read, and does not make
    // the set differ from the file.
    SetModified(!arePatternsAsStored || !areResolutionsAsStored);
    hasLostRecords = reader.HasLostRecords();
}

bool CCache::LoadPatterns(CPatternFileReader& reader) {
    for (int record = 0; record < reader.RecordCount(); ++record) {
        try {
            if (std::unique_ptr<CCachePattern> pattern = reader.ReadPattern(NextSerial()))
                InsertPattern(PatternCount(), std::move(pattern));
        } catch (const Cvx::CUserException&) {
            throw;
        } catch (const Cvx::CException& failure) {
            reader.ConfirmRecovery(failure, record);
            return false;
        }
    }
    return !reader.HasChangedRecords();
}

bool CCache::LoadResolutions(CPatternFileReader& reader, bool recordsFailed) {
    while (!resolutions.empty())
        RemoveResolution(resolutions.back());
    if (recordsFailed || !reader.HasResolutions()) {
        AddResolution(AllResolutions);
        return true;
    }
    try {
        // Each value is added as it is read, so that a list cut short keeps what came before the damage.
        for (int32_t left = reader.ReadResolutionCount(); left > 0; --left)
            AddResolution(reader.ReadResolution());
        return true;
    } catch (const Cvx::CException& failure) {
        reader.ConfirmRecovery(failure, reader.RecordCount());
        AddResolution(AllResolutions);
        return false;
    }
}

}  // namespace Draveth

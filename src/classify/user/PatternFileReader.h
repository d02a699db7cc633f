#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "classify/user/CachePattern.h"
#include "platform/corvix/Archive.h"
#include "platform/corvix/Flags.h"

namespace Draveth {

/// Reads the parts of a user-patterns file of any sub-version. It repairs, converts or drops the records that need it,
/// and tells the user of each kind of trouble once.
class CPatternFileReader {
public:
    /// Reads and checks all that precedes the records.
    explicit CPatternFileReader(Cvx::CArchive& archive);

    int RecordCount() const { return recordCount; }
    /// The next record; null when it had to be dropped.
    std::unique_ptr<CCachePattern> ReadPattern(uint32_t serial);
    /// Whether records were converted, repaired or found damaged.
    bool HasChangedRecords() const;

    bool HasResolutions() const;
    /// The stored resolution list is read one value at a time, so that values read before damage are kept.
    int32_t ReadResolutionCount();
    int32_t ReadResolution();

    /// Reports why reading cannot go on and asks whether to keep the records read so far; if not, cancels the load.
    /// Where nobody can answer, keeps them and says so.
    void ConfirmRecovery(const Cvx::CException& failure, int recordsRead);
    /// Whether records were dropped as damaged or lost after damage that reading could not pass: a save would leave
    /// them out for good.
    bool HasLostRecords() const;

private:
    enum class Trouble {
        OtherGeometry = 0x1,
        GraphemesLimit = 0x2,
        InvalidSymbols = 0x4,
        CorruptedItems = 0x8,
        Recovered = 0x10
    };

    struct CStoredItem {
        CTrainingItem item;
        VariantCase caseClass;
    };

    Cvx::CArchive& archive;
    int recordCount = 0;
    int subVersion = 0;
    Cvx::CFlags<Trouble> troubles;

    std::optional<CStoredItem> ReadItem();
    CLetterString ReadLetters();
    bool ResolveGrapheme(CTrainingItem& item);
    CPatternGeometry ReadGeometry();
    /// Refuses sizes that leave the record's length unknown; false, with the message, for sizes that do not agree.
    bool CheckGeometry(const CPatternGeometry& geometry, int sampleCount, int score);
    CBalanceRaster ReadRaster(const CPatternGeometry& geometry, int sampleCount);
    bool ConvertGeometry(CPatternGeometry& geometry, CBalanceRaster& raster);
    bool IsFirstTime(Trouble trouble);
    bool CheckIntact(bool condition);
};

}  // namespace Draveth

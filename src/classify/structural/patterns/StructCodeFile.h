#pragma once

#include <string>
#include <vector>

#include "classify/patterns/PatternId.h"
#include "classify/structural/rules/RuleFunction.h"
#include "platform/qel/AssemblyData.h"

namespace Draveth {

/// The contents of an "spt" file: rule programs, and the graphemes for which they speak. A record names its program
/// by the index in `assembly.programs`; the program's first function is the rule.
struct CStructCodeFile {
    struct CFirstLevelRecord {
        CPatternId id;
        bool runsByDefault = true;  ///< else only when approvals are rewarded
        int program = 0;

        bool operator==(const CFirstLevelRecord&) const = default;
    };

    struct CDiffRecord {
        CPatternIdPair ids;
        int program = 0;

        bool operator==(const CDiffRecord&) const = default;
    };

    OperationLibraryId library = OperationLibraryId::First;
    Qel::CQelAssemblyData assembly;
    std::vector<CFirstLevelRecord> firstLevel;  ///< in ascending order of grapheme
    std::vector<CDiffRecord> differential;      ///< in ascending order of ids
    std::vector<int> modules;                   ///< programs that only other rules call

    bool operator==(const CStructCodeFile&) const = default;
};

CStructCodeFile ReadStructCodeFile(const std::string& fileName);
void WriteStructCodeFile(const std::string& fileName, const CStructCodeFile& contents);

/// Reads the ids of a differential record, which must be a valid pair that does not come before the previous one.
CPatternIdPair ReadNextPatternIdPair(Cvx::CArchive& archive, CPatternIdPair previous);

}  // namespace Draveth

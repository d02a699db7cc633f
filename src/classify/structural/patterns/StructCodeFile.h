#pragma once

#include <string>
#include <vector>

#include "classify/patterns/PatternId.h"
#include "classify/structural/rules/RuleFunction.h"
#include "platform/qel/AssemblyData.h"

namespace Cvx {
class CArchive;
}

namespace Draveth {

/// The contents of an "spt" file: rule programs, and the graphemes for which they speak. A record names its program
/// by the index in `assembly.programs`; the program's first function is the rule.
struct CStructCodeFile {
    struct CFirstLevelRecord {
        CPatternId id;
        /// Else the rule runs only when approvals are rewarded; the file only keeps it, and the omnifont
        /// recogniser's structural checks of a reading use it.
        bool runsByDefault = true;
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
    std::vector<CFirstLevelRecord> firstLevel;  ///< meant to be in ascending order of grapheme; not checked
    std::vector<CDiffRecord> differential;      ///< meant to be in ascending order of ids; not checked
    std::vector<int> modules;                   ///< programs that only other rules call

    bool operator==(const CStructCodeFile&) const = default;
};

CStructCodeFile ReadStructCodeFile(const std::string& fileName);
CStructCodeFile ReadStructCodeFile(Cvx::CArchive& archive);
void WriteStructCodeFile(const std::string& fileName, const CStructCodeFile& contents);

/// Reads the ids of a differential record or model, which must name two defined graphemes, the lower first. Their
/// order among the records is not checked: records out of order load, and a look-up may then miss one.
CPatternIdPair ReadPatternIdPair(Cvx::CArchive& archive);

}  // namespace Draveth

#pragma once

#include <vector>

#include "platform/qel/ProgramState.h"

namespace Draveth {

struct CRuleVariableRecord {
    std::u16string name;
    std::u16string valueText;
    Cvx::CPtr<Qel::IQelVariableWrapper> value;  ///< null for an empty place on the stack
};

/// The variables of a running rule as a tracer shows them. The values are copies and outlive the run.
class CRuleVariableList : public std::vector<CRuleVariableRecord> {
public:
    /// Replaces the records by one for each variable of the state.
    void Fill(const Qel::CQelProgramState& state);
};

}  // namespace Draveth

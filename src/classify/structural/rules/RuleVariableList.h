#pragma once

#include <vector>

#include "platform/qel/ProgramState.h"

namespace Draveth {

struct CRuleVariableRecord {
    std::u16string name;
    std::u16string valueText;
    Cvx::CPtr<Qel::IQelVariableWrapper> value;  ///< null for an empty place on the stack
};

/// The variables of a running rule as a tracer shows them. The texts are taken as the list is filled; a value shares
/// the records that the run was given (its context, decision or feature pair), so it is asked again only while they
/// stand.
class CRuleVariableList : public std::vector<CRuleVariableRecord> {
public:
    /// Replaces the records by one for each variable of the state.
    void Fill(const Qel::CQelProgramState& state);
};

}  // namespace Draveth

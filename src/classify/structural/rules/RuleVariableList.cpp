/*
 * Copies the variables of a program state into records, in the order of their positions.
 */
#include "classify/structural/rules/RuleVariableList.h"

namespace Draveth {

void CRuleVariableList::Fill(const Qel::CQelProgramState& state) {
    clear();
    for (int position = 0; position < state.variables.Count(); ++position) {
        CRuleVariableRecord record;
        record.name = state.VariableName(position);
        // An empty place still gets its record, so record 2 remains variable 2.
        if (const Qel::CQelInterpreterVariableBase* variable = state.variables.At(position)) {
            record.value = variable->MakeWrapper();
            record.valueText = record.value->ValueText();
        }
        push_back(std::move(record));
    }
}

}  // namespace Draveth

/*
 * Binds the programs of an assembly to compiled functions and answers questions about them by
 * index, name or code offset. SetPrograms takes over the data, builds one code object for each
 * program and indexes the named ones. The code objects point into that data and the name index
 * holds views of its strings, so the three are replaced together. The error helpers turn the state
 * of a stopped run into a position and a readable text.
 */
#include "platform/qel/Assembly.h"

#include <algorithm>
#include <iterator>

#include "platform/corvix/Factory.h"
#include "platform/corvix/Text.h"
#include "platform/qel/ProgramState.h"

namespace Qel {

namespace {

// A function without a native entry passes, since it has nothing to compare. One mismatch is
// enough to make SetPrograms refuse the whole set.
bool HasDeclaredShapes(const CQelCode& code) {
    for (int i = 0; i < code.FunctionCount(); ++i) {
        const INativeFunction* native = code.NativeEntry(i);
        if (native != nullptr && native->Shape() != code.Function(i).Shape())
            return false;
    }
    return true;
}

}  // namespace

const CQelFunction& CQelCode::Function(int index) const {
    CVX_ASSERT(index >= 0 && index < FunctionCount());
    return program->functions[index];
}

// With several functions of one name, the first is found.
int CQelCode::FindFunction(std::u16string_view name) const {
    const auto found = std::ranges::find(program->functions, name, &CQelFunction::name);
    return found == program->functions.end() ? -1 : static_cast<int>(found - program->functions.begin());
}

bool CQelCode::HasCode(int function) const {
    return NativeEntry(function) != nullptr || (function < FunctionCount() && !Function(function).code.empty());
}

std::span<const uint32_t> CQelCode::GetProgram(int function) const {
    CVX_ASSERT(!Function(function).code.empty());
    return Function(function).code;
}

// An entry of the table is the index of a program in the same assembly, not a function of this
// program.
const CQelCode* CQelCode::ProcedureByIndex(int index) const {
    if (index < 0 || index >= std::ssize(program->procedures))
        return nullptr;
    return &assembly->Code(program->procedures[index]);
}

int64_t CQelCode::ErrorPosition(const CQelProgramState& state, uint32_t codeOffset) const {
    CVX_ASSERT(state.code == this);
    int64_t position = codeOffset;
    // A code word takes 4 bytes. If functions 0 and 1 have 5 and 3 words, offset 8 in function 2
    // is position 20 + 12 + 8 = 40.
    for (int function = 0; function < state.function; ++function)
        position += 4 * std::ssize(Function(function).code);
    return position;
}

void CQelCode::FillStateText(const CQelProgramState& state, std::u16string& text) const {
    CVX_ASSERT(state.code == this);
    const std::u16string& name = Function(state.function).name;
    // An unnamed function is shown by its index, as in "function 2".
    text = name.empty() ? Cvx::ToUtf16(Cvx::Format("function %d", state.function)) : name;
    text += Cvx::ToUtf16(Cvx::Format(" at byte %u", state.codeOffset));
    for (int position = 0; position < state.variables.Count(); ++position) {
        text += position == 0 ? u": " : u", ";
        // A variable may be null; its name is then followed by "=" and no value.
        const CQelInterpreterVariableBase* variable = state.variables.At(position);
        text +=
            state.VariableName(position) + u"=" + (variable != nullptr ? variable->MakeWrapper()->ValueText() : u"");
    }
}

const CQelStatement* CQelCode::StatementAt(int function, uint32_t codeOffset) const {
    if (function < 0 || function >= FunctionCount())
        return nullptr;
    const std::vector<CQelStatement>& statements = Function(function).statements;
    // Needs the statements in ascending order of codeOffset. With offsets 0, 8 and 20, a search
    // for 12 stops at 20 and steps back to 8, while 20 itself gives the last one. An offset past
    // the last statement's start also gives the last.
    const auto after = std::ranges::upper_bound(statements, codeOffset, {}, &CQelStatement::codeOffset);
    return after == statements.begin() ? nullptr : &*std::prev(after);
}

int CQelCode::StatementStart(int function, uint32_t codeOffset) const {
    const CQelStatement* statement = StatementAt(function, codeOffset);
    return statement != nullptr ? statement->start : -1;
}

int CQelCode::StatementEnd(int function, uint32_t codeOffset) const {
    const CQelStatement* statement = StatementAt(function, codeOffset);
    return statement != nullptr ? statement->end : -1;
}

bool CQelAssembly::SetPrograms(CQelAssemblyData newData) {
    // The keys are views of names held in `data`, so the index is emptied before the data is
    // replaced.
    programsByName.clear();
    codes.clear();
    data = std::move(newData);

    // The code objects get the address of each program inside `data`, so `data.programs` must not
    // be changed after this.
    codes.reserve(data.programs.size());
    for (const CQelProgram& program : data.programs)
        codes.emplace_back(*this, program, NativeFunctionsOf(program));
    if (!std::ranges::all_of(codes, HasDeclaredShapes)) {
        codes.clear();
        return false;
    }
    for (int i = 0; i < std::ssize(codes); ++i) {
        // emplace keeps an existing key, so the first of several programs with one name wins.
        // Unnamed ones are reached only by index.
        if (!codes[i].Name().empty())
            programsByName.emplace(codes[i].Name(), i);
    }
    return true;
}

// Runs only within SetPrograms, so the module list has to be set before it; a list set later binds
// nothing by itself. The unit is cut to the number of functions: 5 entries for a program of 2 give
// 2. When the unit is shorter, the functions beyond it have no native entry.
std::span<const INativeFunction* const> CQelAssembly::NativeFunctionsOf(const CQelProgram& program) const {
    for (const CQelCompiledNativeCode* module = modules; program.binding && module != nullptr; module = module->next) {
        if (module->moduleId == program.binding->moduleId) {
            const auto unit = module->UnitFrom(program.binding->entrySlot);
            return unit.first(std::min(unit.size(), program.functions.size()));
        }
    }
    return {};
}

const CQelCode& CQelAssembly::Code(int program) const {
    CVX_ASSERT(program >= 0 && program < std::ssize(codes));
    return codes[program];
}

const CQelCode* CQelAssembly::FindProgram(std::u16string_view programName) const {
    const auto found = programsByName.find(programName);
    return found == programsByName.end() ? nullptr : &codes[found->second];
}

void RegisterQelModule() {
    // The second callback takes back what the first one registered, under the same class name.
    Cvx::RegisterModule(
        "Qel", [] { Cvx::RegisterClass<CQelAssembly>(CQelAssembly::ClassName); },
        [] { Cvx::UnregisterCreateObjectFunction(CQelAssembly::ClassName); });
}

}  // namespace Qel

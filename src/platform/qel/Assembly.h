#pragma once

#include <string_view>
#include <unordered_map>

#include "platform/corvix/Object.h"
#include "platform/qel/AssemblyData.h"
#include "platform/qel/CompiledNativeCode.h"

namespace Qel {

class CQelAssembly;
struct CQelProgramState;

/// A program of an assembly, bound to its compiled functions. It lives as long as the assembly keeps its programs.
class CQelCode {
public:
    CQelCode(const CQelAssembly& assembly, const CQelProgram& program, std::span<const INativeFunction* const> native)
        : assembly(&assembly), program(&program), native(native) {}

    const std::u16string& Name() const { return program->name; }
    /// Which holds this code, and keeps it while it lives.
    const CQelAssembly& Assembly() const { return *assembly; }
    int FunctionCount() const { return static_cast<int>(program->functions.size()); }
    const CQelFunction& Function(int index) const;
    /// The index of a function, or -1.
    int FindFunction(std::u16string_view name) const;

    /// Whether a function can be run, natively or by the interpreter.
    bool HasCode(int function = 0) const;
    /// The compiled form of a function. Null beyond the unit, and when its module or slot is not in this build.
    const INativeFunction* NativeEntry(int function) const {
        return function >= 0 && function < std::ssize(native) ? native[function] : nullptr;
    }
    /// The code words of a function, which must have some.
    std::span<const uint32_t> GetProgram(int function) const;
    /// What an entry of the program's procedure table refers to, or null.
    const CQelCode* ProcedureByIndex(int index) const;

    // Where a run of this code stopped, for its error. Programs are stored as code, without the text they were written
    // in, so the place is told by the code: the position counts the bytes of code from the start of the program's
    // first function, its functions laid end to end, to the word at `codeOffset` in the running one; the text names
    // the function and the offset in it and shows each variable as a tracer does ("rule at byte 12: arg0=Normal,
    // var3=???").
    int64_t ErrorPosition(const CQelProgramState& state, uint32_t codeOffset) const;
    void FillStateText(const CQelProgramState& state, std::u16string& text) const;

    // The source of a program compiled from text, and where in it lies the statement whose code holds the word at
    // `codeOffset` of a function. A program read from a rules file has no source: the text is empty and both
    // positions are -1, as they are for an offset before the first statement or a function that is not there.
    void SourceText(std::u16string& text) const { text = program->source; }
    int StatementStart(int function, uint32_t codeOffset) const;
    /// Past the statement's last character.
    int StatementEnd(int function, uint32_t codeOffset) const;

private:
    const CQelAssembly* assembly;
    const CQelProgram* program;
    std::span<const INativeFunction* const> native;

    const CQelStatement* StatementAt(int function, uint32_t codeOffset) const;
};

/// The rule programs of one file, ready to be found and run.
class CQelAssembly : public Cvx::IObject {
public:
    static constexpr std::string_view ClassName = "QelAssemblyClass";

    CQelAssembly() = default;
    CQelAssembly(const CQelAssembly&) = delete;
    CQelAssembly& operator=(const CQelAssembly&) = delete;

    const std::u16string& Name() const { return name; }
    void SetName(std::u16string_view newName) { name = newName; }
    /// The list of modules to which SetPrograms binds.
    void SetCompiledModules(const CQelCompiledNativeCode* firstModule) { modules = firstModule; }
    /// Takes the programs and binds them. False when a compiled function has another shape than its program declares;
    /// the assembly is then empty.
    [[nodiscard]] bool SetPrograms(CQelAssemblyData newData);

    uint32_t CompatibilityWord() const { return data.compatibilityWord; }
    int ProgramCount() const { return static_cast<int>(codes.size()); }
    const CQelCode& Code(int program) const;
    /// The first program of that name, or null.
    const CQelCode* FindProgram(std::u16string_view programName) const;

private:
    std::u16string name;
    const CQelCompiledNativeCode* modules = nullptr;
    CQelAssemblyData data;
    std::vector<CQelCode> codes;
    std::unordered_map<std::u16string_view, int> programsByName;

    std::span<const INativeFunction* const> NativeFunctionsOf(const CQelProgram& program) const;
};

/// Announces the module "Qel", which makes assemblies creatable by name once it is loaded.
void RegisterQelModule();

}  // namespace Qel

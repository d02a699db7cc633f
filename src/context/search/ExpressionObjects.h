#pragma once

#include <string_view>

#include "platform/regexp/MachineStateSet.h"
#include "platform/regexp/RegExpCompiler.h"

// The expression library's objects, which the context makes by the names that the library registers them under.
namespace Draveth {

inline constexpr std::string_view RegExpCompilerClassName = "RegExpCompiler";
inline constexpr std::string_view MachineStateClassName = "NondeterministicMachineState";

/// Registers the two names; start-up does this before any line is read.
void RegisterExpressionClasses();
void UnregisterExpressionClasses();

/// An object registered under the name that is not of the interface fails an assertion.
Cvx::CPtr<RegExp::IRegExpCompiler> CreateRegExpCompiler();
Cvx::CPtr<RegExp::INondeterministicMachineState> CreateMachineState();

}  // namespace Draveth

#pragma once

#include <string>
#include <vector>

#include "classify/structural/patterns/StructCodeFile.h"
#include "classify/structural/patterns/StructDiffFile.h"
#include "rules/kit/RuleModule.h"
#include "samples/SampleMaker.h"

namespace Draveth::Patterns {

/// A first-level rule and the grapheme for which it speaks.
struct CFirstLevelBinding {
    int slot = 0;
    Grapheme grapheme = 0;
    /// Else it runs only when approvals are rewarded, and then its rejections count too.
    bool runsByDefault = false;
};

/// Reads the lines "slot grapheme runs|waits" of a binding file; # starts a comment.
std::vector<CFirstLevelBinding> ReadFirstLevelBindings(const std::string& fileName);

/// How each first-level rule answers the samples of each grapheme, and where it most often leaves, for checking the
/// bindings. `familyOf` names the font family of a sample.
std::string FirstLevelMatrix(const CSamples& samples, const std::vector<CFirstLevelBinding>& bindings,
                             const CSampleMaker& maker);

/// A module of compiled rules, and the letter that names its rules in reports and rule files.
struct CRuleModuleName {
    Rules::CRuleModule& module;
    char letter;
};

/// Every module of compiled rules; first-level rules are bound from module A only.
std::span<const CRuleModuleName> RuleModules();
const CRuleModuleName& RuleModuleById(uint32_t id);

/// A differential rule bound to a pair, and the models of its features for each font type that it serves.
struct CDiffBinding {
    CPatternIdPair ids;
    int slot = 0;
    uint32_t module = RuleModuleAId;
};

/// How many of the rules built are bound, by module, kind and range of a hundred slots; a module without rules is
/// left out.
std::string DescribeBoundSlots(const std::vector<CFirstLevelBinding>& firstLevel,
                               const std::vector<CDiffBinding>& differential);

/// The rule file: one native program for each rule that is bound, first-level records by grapheme and differential
/// records by pair.
CStructCodeFile MakeStructCodeFile(const std::vector<CFirstLevelBinding>& firstLevel,
                                   const std::vector<CDiffBinding>& differential);

/// A rule program that the engine asks for by name: the compiled functions of one unit from `entry` on, in slot order,
/// each under the name in `functions` that a caller looks up (empty for one that no caller asks for).
struct CNamedProgram {
    std::string name;
    uint32_t module = RuleModuleAId;
    int entry = 0;
    std::vector<std::u16string> functions;
};

/// Reads the lines "PROGRAM MODULE ENTRY FUNCTION..." of a file of named programs, where MODULE is a module's letter
/// and "-" leaves a function unnamed; # starts a comment.
std::vector<CNamedProgram> ReadNamedPrograms(const std::string& fileName);

/// Adds the named programs to a rule file as programs that no record runs. The trained models do not depend on them,
/// so the file's compatibility word stays as it is.
void AddNamedPrograms(CStructCodeFile& file, const std::vector<CNamedProgram>& named);

}  // namespace Draveth::Patterns

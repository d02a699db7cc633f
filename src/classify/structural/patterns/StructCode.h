#pragma once

#include <span>
#include <utility>

#include "classify/patterns/Patterns.h"
#include "classify/structural/patterns/StructCodeFile.h"
#include "classify/structural/patterns/StructPattern.h"
#include "platform/qel/Assembly.h"

namespace Draveth {

/// The structural rules of one font type, bound to the compiled rule modules: first-level rules by grapheme,
/// differential rules by pair, and single programs by name. The module "Qel" must have been loaded.
class CStructCode : public CPatterns {
public:
    /// `source` names the contents in an error text.
    explicit CStructCode(std::u16string_view fontType, CStructCodeFile contents = {}, std::string_view source = {});
    /// Its module records point back at it.
    CStructCode(const CStructCode&) = delete;
    CStructCode& operator=(const CStructCode&) = delete;
    /// Unhooks the assembly from the compiled modules: an error raised by one of its programs may keep it alive.
    ~CStructCode() override;

    /// Rules are never selected: the whole file is read.
    void Load(const std::string& fileName, const CPatternList* selection) override;
    /// Not supported: an assertion failure.
    std::unique_ptr<CPatterns> CreateSubset(const CPatternList* selection) const override;
    /// The graphemes that have a first-level rule.
    void GetGraphemes(CGridSet& graphemes) const override;

    const Qel::CQelAssembly& Assembly() const {
        CVX_ASSERT(assembly != nullptr);
        return *assembly;
    }
    /// The same assembly, as the checks of a reading ask for it when they find their rule programs by name.
    const Qel::CQelAssembly& AssemblyForRecords() const { return Assembly(); }
    std::span<const CStructPattern> Patterns() const { return patterns; }
    std::span<const CStructDiffPatternCode> DiffCodes() const { return diffCodes; }
    std::span<const CStructModule> Modules() const { return modules; }

    /// The position in Patterns() of the first first-level pattern with exactly this id, or -1; -1 for every user
    /// grapheme. The grapheme has to be a valid one.
    int FindPatternIndex(CPatternId id) const;
    /// The differential rule with exactly these ids, or null; among rules stored for the same ids, the one the
    /// bisection meets.
    const CStructDiffPatternCode* FindRecordByPatternId(CPatternIdPair ids) const;
    /// None when the program, the function or its code is missing.
    CRuleFunction FindFunction(std::u16string_view program, std::u16string_view function) const;
    /// As FindFunction, but a function without code is found too: run, it fails as a broken rule. The checks of a
    /// reading ask for their rules so.
    CRuleFunction FindRule(std::u16string_view program, std::u16string_view function) const;
    /// The predicate "check_merge_<name>", which tells whether a piece read as the grapheme is really one character.
    CRuleFunction FindMergeCheck(Grapheme grapheme) const;

private:
    std::u16string fontType;
    OperationLibraryId library = OperationLibraryId::First;
    Cvx::CPtr<Qel::CQelAssembly> assembly;
    std::vector<CStructPattern> patterns;
    /// Entry g is the position of the first pattern whose grapheme is g or more (the count when there is none), for
    /// every standard grapheme and the first user one; patterns of user graphemes lie past its last entry.
    std::vector<int> graphemeIndex;
    std::vector<CStructDiffPatternCode> diffCodes;
    std::vector<CStructModule> modules;

    void Assign(CStructCodeFile contents, std::string_view source);
    void BuildGraphemeIndex();
    /// The program of that name and the index of its function, -1 when either is missing.
    std::pair<const Qel::CQelCode*, int> FindByName(std::u16string_view program, std::u16string_view function) const;
};

}  // namespace Draveth

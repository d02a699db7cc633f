#include "classify/structural/patterns/StructCode.h"

#include "classify/patterns/PatternFile.h"
#include "classify/patterns/PatternsManager.h"
#include "classify/structural/patterns/PairBisection.h"
#include "grapheme/GridSet.h"
#include "platform/corvix/Factory.h"
#include "platform/corvix/Text.h"

namespace Draveth {

namespace {

Cvx::CPtr<Qel::CQelAssembly> CreateQelAssembly(std::u16string_view name) {
    auto assembly = Cvx::CreateObject<Qel::CQelAssembly>(Qel::CQelAssembly::ClassName);
    assembly->SetName(name);
    assembly->SetCompiledModules(Qel::CompiledModules());
    return assembly;
}

}  // namespace

CStructCode::CStructCode(std::u16string_view fontType, CStructCodeFile contents, std::string_view source)
    : fontType(fontType) {
    Assign(std::move(contents), source);
}

CStructCode::~CStructCode() {
    if (assembly != nullptr)
        assembly->SetCompiledModules(nullptr);
}

void CStructCode::Assign(CStructCodeFile contents, std::string_view source) {
    const auto bound = CreateQelAssembly(fontType);
    // A file whose program is bound to a compiled rule of another shape was written for other rules than these: run,
    // the rule would be handed the wrong result record. It is refused as a file of another make, by name.
    Cvx::CheckOrThrow(bound->SetPrograms(std::move(contents.assembly)), ERR_DV_PATTERNS_FILE_INCOMPATIBLE, source);
    assembly = bound;
    library = contents.library;

    patterns.clear();
    for (const auto& record : contents.firstLevel)
        patterns.push_back(
            {record.id, record.runsByDefault, CRuleFunction(library, assembly->Code(record.program), 0)});
    BuildGraphemeIndex();

    diffCodes.clear();
    diffCodes.reserve(contents.differential.size());
    for (const auto& record : contents.differential) {
        const Qel::CQelCode& program = assembly->Code(record.program);
        diffCodes.push_back({record.ids, &program, CRuleFunction(library, program, 0)});
    }

    modules.clear();
    modules.reserve(contents.modules.size());
    for (const int program : contents.modules)
        modules.push_back({this, &assembly->Code(program)});
}

void CStructCode::BuildGraphemeIndex() {
    graphemeIndex.assign(FirstUserGrapheme + 1, 0);
    const int count = static_cast<int>(patterns.size());
    int position = 0;
    for (int grapheme = 0; grapheme <= FirstUserGrapheme; ++grapheme) {
        while (position < count && patterns[position].id.grapheme < grapheme)
            ++position;
        graphemeIndex[grapheme] = position;
    }
}

// Found by name at each check, so that a program named after a user grapheme made after the file was read is found
// too. The look-up in the assembly's map of names costs nothing that shows: the 184 pages of the books take 0.123 s a
// page of CPU with it and without it.
CRuleFunction CStructCode::FindMergeCheck(Grapheme grapheme) const {
    return FindRule(u"check_merge_" + Cvx::ToUtf16(GraphemeName(grapheme)), u"проверить_графему");
}

void CStructCode::Load(const std::string& fileName, const CPatternList*) {
    // Read whole before anything is replaced: a file cut short inside its differential records, read over a loaded
    // set, would otherwise leave new first-level rules beside half of the new differential ones.
    Assign(ReadStructCodeFile(fileName), fileName);
}

std::unique_ptr<CPatterns> CStructCode::CreateSubset(const CPatternList*) const {
    CVX_FAIL();
}

void CStructCode::GetGraphemes(CGridSet& graphemes) const {
    graphemes = {};
    for (const CStructPattern& pattern : patterns)
        graphemes.Add(pattern.id.grapheme);
}

int CStructCode::FindPatternIndex(CPatternId id) const {
    CVX_ASSERT(id.grapheme >= 0);
    CVX_ASSERT(IsValidGrapheme(id.grapheme));
    if (IsUserGrapheme(id.grapheme))
        return -1;
    for (int position = graphemeIndex[id.grapheme]; position < graphemeIndex[id.grapheme + 1]; ++position) {
        if (patterns[position].id == id)
            return position;
    }
    return -1;
}

const CStructDiffPatternCode* CStructCode::FindRecordByPatternId(CPatternIdPair ids) const {
    CVX_ASSERT(ids.IsValid());
    const int position = BisectByIds(diffCodes, ids, [](const CStructDiffPatternCode& code) { return code.ids; });
    return position >= 0 ? &diffCodes[position] : nullptr;
}

// The checks of a reading run on the operation library of the file, as its patterns do: the code words of a program
// mean something only in the tables of the library it was written for.
CRuleFunction CStructCode::FindFunction(std::u16string_view program, std::u16string_view function) const {
    const auto [code, position] = FindByName(program, function);
    return position >= 0 ? CRuleFunction(library, *code, position) : CRuleFunction();
}

CRuleFunction CStructCode::FindRule(std::u16string_view program, std::u16string_view function) const {
    const auto [code, position] = FindByName(program, function);
    return position >= 0 ? CRuleFunction::Named(library, *code, position) : CRuleFunction();
}

std::pair<const Qel::CQelCode*, int> CStructCode::FindByName(std::u16string_view program,
                                                             std::u16string_view function) const {
    const Qel::CQelCode* code = AssemblyForRecords().FindProgram(program);
    return {code, code != nullptr ? code->FindFunction(function) : -1};
}

std::unique_ptr<CPatterns> CreateStructCode(std::u16string_view fontType, const std::string& fileName,
                                            const CPatternList*) {
    return std::make_unique<CStructCode>(fontType, ReadStructCodeFile(fileName), fileName);
}

}  // namespace Draveth

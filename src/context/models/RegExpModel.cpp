/*
 * Matches words against a regular expression by walking their variants through a nondeterministic
 * state machine. PrepareLetterSets compiles the expression and narrows the body letters to those
 * the machine can use. MarkApostropheVariants then walks each variant position by position,
 * splitting it where candidates lead to different states and deleting readings that do not end in
 * a final state. The walk uses the machine compiled during preparation, so that must come first.
 */
#include "context/models/RegExpModel.h"

#include <draveth/TextLanguage.h>

#include <algorithm>

#include "context/search/ContextStack.h"
#include "context/search/ExpressionObjects.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

// Shared by all variants of one pass. Once it is reached, a variant that still needs a step is
// deleted, though one already at its end in a final state is still accepted.
constexpr int MaxAcceptedVariants = 64;

/// The candidates of one position that lead to the same state.
struct CBranch {
    Cvx::CPtr<RegExp::INondeterministicMachineState> state;
    CLetterString letters;
};

/// In the order of their states.
std::vector<CBranch> FindBranches(const CContextVariant& variant, int index,
                                  const RegExp::INondeterministicMachineState& state) {
    std::vector<CBranch> branches;
    for (Letter letter : variant.GetLetters(index)) {
        const auto next = state.Step({&letter, 1}, static_cast<int>(variant[index].position));
        if (!next)
            continue;
        // The search stops at the first state not smaller than the new one, which is either its
        // equal or the place to insert. If "1" and "l" lead to equal states they share one branch,
        // and the variant need not split.
        auto branch =
            std::ranges::find_if(branches, [&](const CBranch& known) { return known.state->Compare(*next) >= 0; });
        if (branch == branches.end() || branch->state->Compare(*next) != 0)
            branch = branches.insert(branch, {next});
        branch->letters += letter;
    }
    return branches;
}

}  // namespace

CRegExpModel::CRegExpModel(CContextAnalizer& analizer, const ITextLanguageItem& item)
    : CModel(analizer, &item, PassOfItem) {
    RegisterModelClass(ModelClass::RegExp);
    CVX_ASSERT(item.GetKind() == LanguageItemKind::RegularExpression);
}

bool CRegExpModel::PrepareLetterSets() {
    FillBaseLetterSets();
    letterSets(WordPart::Body) |= item->GetLetterSet(LetterSetKind::Alphabet) | CLetterSet{LetterUnknown};
    letterSets(ScriptPosition::Superscript, WordPart::Body) |= item->GetLetterSet(LetterSetKind::Superscript);
    letterSets(ScriptPosition::Subscript, WordPart::Body) |= item->GetLetterSet(LetterSetKind::Subscript);

    RegExp::LetterSetsByPosition letters;
    for (ScriptPosition position : AllScriptPositions) {
        CLetterSet& body = letterSets(position, WordPart::Body);
        // Forbidden letters go before compiling, so the machine is built without them.
        body -= LanguageSet().GetLetterSet(LetterSetKind::Forbidden);
        letters[static_cast<int>(position)] = body;
    }
    machine = CreateRegExpCompiler()->Compile(item->GetExpression(), letters, true);

    letters = machine->GetLetterSets();
    for (ScriptPosition position : AllScriptPositions)
        letterSets(position, WordPart::Body) &= letters[static_cast<int>(position)];
    // With no body letter left at any script position nothing could match, so preparation fails.
    const bool readsNothing = std::ranges::all_of(
        AllScriptPositions, [&](ScriptPosition position) { return letterSets(position, WordPart::Body).IsEmpty(); });
    return !readsNothing && CModel::PrepareLetterSets();
}

void CRegExpModel::MarkApostropheVariants() {
    const auto start = CreateMachineState();
    start->Initialize(machine->CreateState(nullptr));
    int acceptedCount = 0;
    variants.DeleteIf([](const CContextVariant& variant) { return variant.unknownCount >= 2; });
    variants.ForEach([&](CContextVariant& variant) { Walk(variant, variant.bodyStart, *start, acceptedCount); });
    CModel::MarkApostropheVariants();
}

// Takes one position per call. The variant may be deleted on return, so callers must not touch it
// afterwards.
void CRegExpModel::Walk(CContextVariant& variant, int index, const RegExp::INondeterministicMachineState& state,
                        int& acceptedCount) const {
    if (index == variant.bodyEnd && state.IsFinal()) {
        acceptedCount++;
        return;
    }
    const bool mayGoOn = index < variant.bodyEnd && acceptedCount < MaxAcceptedVariants && !IsContextStackLarge();
    const std::vector<CBranch> branches = mayGoOn ? FindBranches(variant, index, state) : std::vector<CBranch>();
    // Reached when no candidate fits, the body ends in a non-final state, or a limit stops the
    // walk.
    if (branches.empty()) {
        delete &variant;
        return;
    }

    // The copies come first, as walking on narrows the variant and may delete it.
    Cvx::CFastArray<CContextVariant*, 8> readings{&variant};
    // The variant itself serves the first branch; three branches need two copies.
    while (readings.size() < std::ssize(branches))
        readings.push_back(&InsertCopyBefore(variant));
    for (int i = 0; i < readings.size(); i++) {
        readings[i]->SetLetterText(index, branches[i].letters);
        Walk(*readings[i], index + 1, *branches[i].state, acceptedCount);
    }
}

}  // namespace Draveth

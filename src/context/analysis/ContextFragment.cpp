#include "context/analysis/ContextFragment.h"

#include <algorithm>
#include <climits>

#include "context/analysis/ContextAnalizer.h"
#include "context/compare/DiffComparator.h"
#include "context/compare/HeightHistogram.h"
#include "context/models/Model.h"
#include "context/search/ContextStack.h"
#include "context/search/ProcessorGroupRun.h"
#include "context/trigram/LeftContextTranslationsTable.h"
#include "fragment/LineFragment.h"

namespace Draveth {

CContextFragment::CContextFragment(const CRecognitionState& initialState, const CRecognitionState& liveState,
                                   const CLeftContext* storedContext, int startPosition, int endPosition)
    : height(storedContext ? storedContext->height : liveState.lineHeights->GetReliableMainHeight()),
      startPosition(startPosition),
      endPosition(endPosition),
      initialState(initialState),
      liveState(liveState) {
    CVX_ASSERT(startPosition < endPosition);
}

std::unique_ptr<CGLDArc> CContextFragment::Clone() const {
    CVX_FAIL();
}

CWordVertex& CContextFragment::Start() const {
    CVX_ASSERT(Owner() != nullptr);
    return static_cast<CWordVertex&>(*Owner());
}

CWordVertex& CContextFragment::End() const {
    CVX_ASSERT(Target() != nullptr);
    return static_cast<CWordVertex&>(*Target());
}

CLineFragment& CContextFragment::Fragment() const {
    return Start().Cut().Fragment();
}

CLineFragment& CContextFragment::LastFragment() const {
    return WordGraph().cuts[endPosition - 1]->Fragment();
}

CLineTypeFlags CContextFragment::LineFlags() const {
    return liveState.position.lineType;
}

FragmentFlags CContextFragment::ReadingMode() const {
    return Fragment().Flags();
}

CLeftContextTranslationsTable& CContextFragment::GetLeftContextTable() const {
    return *initialState.leftContextTables[LineFlags().Has(LineType::Italic)][Pass()];
}

// The graph has one order slot, "goes after the other", and the word's ranking of which of two words is the better
// is its answer, unchanged and not negated: the order of a vertex's words follows the slot. Of two words from one
// vertex the ranking puts higher the one of the lower class, and within a class the longer one, and a vertex tries its
// words from the lowest rank up: first the words between two places where a word may start, the shortest first, last
// the words that reach the start of a later part. Tried the other way round, the first word from each vertex would
// run over all the spaces to the end of the line, and as the graph always takes a vertex's first word, long lines lost
// their spaces ("stepsandwr...") or were left unread.
bool CContextFragment::IsWorseThan(const CGLDArc& other) const {
    const auto& rival = static_cast<const CContextFragment&>(other);
    return std::pair(-SortClass(), endPosition) > std::pair(-rival.SortClass(), rival.endPosition);
}

int CContextFragment::SortClass() const {
    if (End().wordFlags.HasAny(LaterPartFlags))
        return 0;
    if (Start().wordFlags.HasAny(WordStartFlags) && End().wordFlags.HasAny(WordStartFlags))
        return 3;
    // A piece's group is its fragment: the first cut of a fragment stands for the group's first piece, the last cut
    // for its last one.
    const int limit = WordGraph().pieceLimit;
    if (limit > 0 && (Start().position > limit || !Start().Cut().Prev()))
        return End().position > limit || !End().Cut().Next() ? 2 : 1;
    return 1;
}

void CContextFragment::Recognize() {
    flags.Set(WordArcFlag::Recognized);
    // A word starts alone at a vertex that is the first and only member of its group, but only at the line's first cut.
    // Nothing forms groups of vertices, so each vertex is its group's one member and the mark, read as written, stands
    // on every word. Where that changed a reading, the word started at the first cut of a later fragment of the line,
    // where the mark lets the number model take a lone raised number and the punctuation strings and the word models
    // a lone bullet, as their rules are written. The apostrophe of "n'osa", white on both sides, is a fragment of its
    // own: its raised one reads as a number, whose allowance for one letter (2) outweighs the point its reading loses
    // against the apostrophe's punctuation string (0), so the French elision line of the command-line tests reads
    // "n1 osa". Of the books' 184 pages, two read worse and none better (words 1.98% wrong either way): e056 "says—-"
    // as "says—•" (0.21% of letters against 0.11%), h023 "but no" as "but 110", a number reading that no other start
    // admits (0.77% against 0.64%); the 40 pages read the same.
    flags.Set(WordArcFlag::StartsAlone,
              Start().Cut().IsAloneInGroup() && !Start().Cut().Prev() && Fragment().Position().fragmentCount == 1);
    mainHeight = height != 0 ? height : Fragment().Line().Height();
    CVX_ASSERT(mainHeight >= 1);
    flags.Set(WordArcFlag::MayBeWordPart, MayBeWordPart());

    BuildVariants();
    if (!HasVariants())
        return;
    bestScore = CComparatorBinding(CContextAnalizer::Current().Comparator(), *this)->EvaluateSecondBonuses(Best());
    ComputeWordStatistics();
    pathStepCounts = {0, 0, Best().StepStarts().size(), 0, 0, 0};
    CountSlantVotes();
    flags.Set(WordArcFlag::Reliable, DecideReliability());
}

bool CContextFragment::MayBeWordPart() const {
    int innerSpaces = 0;
    for (const CWordVertex* vertex = Start().NextVertex(); vertex != &End(); vertex = vertex->NextVertex())
        innerSpaces += vertex->wordFlags.HasAny(WordStartFlags);
    if (innerSpaces >= 4)
        return false;
    if ((!Start().Prev() && !liveState.flags.Has(StateFlag::AtWordStart)) ||
        (!End().Next() && !liveState.flags.Has(StateFlag::NoCarryAtEnd)) || Start().wordFlags.HasAny(LaterPartFlags))
        return true;
    if (!End().wordFlags.HasAny(LaterPartFlags))
        return false;
    // The piece check is the fragment's and takes no piece: the end vertex's piece names the fragment asked, that of
    // the later part starting there, as the hypothesis asks that part when its last word ends there.
    const CFragmentEnding ending = End().Cut().Fragment().CheckPieces();
    return ending.strongHyphen && !ending.dash;
}

void CContextFragment::BuildVariants() {
    CContextStack::Reset();
    CVariantList found;
    CProcessorGroupRun run(*this, found);
    run.RunGroups();
    generatedPaths = run.GeneratedPaths();
    PruneFlaggedVariants(found);
    CComparatorBinding(CContextAnalizer::Current().Comparator(), *this)->SortVariants(found);
    variants.TakeAll(found);
    CContextStack::Reset();
}

void CContextFragment::PruneFlaggedVariants(CVariantList& list) {
    int fewestUnknown = INT_MAX;
    for (const CContextVariant& variant : list)
        if (!variant.flags.Has(VariantFlag::Penalized))
            fewestUnknown = std::min(fewestUnknown, variant.unknownCount);
    if (fewestUnknown == INT_MAX)
        return;
    list.DeleteIf([=](const CContextVariant& variant) {
        return variant.flags.Has(VariantFlag::Penalized) &&
               !(variant.model->IsOfModelClass(ModelClass::Word) && variant.unknownCount < fewestUnknown);
    });
}

void CContextFragment::SetAgreedVariant(CContextVariant& variant, const CLeftContext& agreedContext) {
    variant.Detach();
    variants.DeleteAll();
    variants.AddLast(&variant);
    context = agreedContext;
    height = context.height;
    if (height != 0)
        mainHeight = height;
}

}  // namespace Draveth

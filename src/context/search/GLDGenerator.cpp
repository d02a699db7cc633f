/*
 * Turns the cuts and pieces of a word into a graph of steps and lists the paths through it, the
 * most promising first. Init collects the steps from left to right, then prunes them and weighs
 * the ways to the end from right to left, as both need the later cuts settled. Reset picks a walk
 * mode and must come before the first Generate; the same graph can be walked again in another
 * mode. Each Generate call follows one start to its end or to a failure, adding nodes to a tree in
 * which paths share their beginnings, and leaves the untried steps in a queue for later calls.
 */
#include "context/search/GLDGenerator.h"

#include <algorithm>
#include <climits>

#include "context/analysis/ContextFragment.h"
#include "context/compare/CutHeuristics.h"
#include "context/compare/EquivalentSticks.h"
#include "context/search/ContextStack.h"
#include "context/trigram/TrigrammChecker.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "fragment/splitters/ImageSplitter.h"
#include "grapheme/translation/GridMap.h"
#include "grapheme/translation/TwinGraphemesTable.h"
#include "platform/corvix/Settings.h"

namespace Draveth {
namespace {

constinit Cvx::CSetup<bool> UseStructResultInGenerator{"Draveth\\Structural", "UseStructResultInGenerator2", false};

constexpr uint8_t LeadingPart = 1;
constexpr uint8_t BodyPart = 2;
constexpr uint8_t TrailingPart = 4;
constexpr uint8_t FinalParts = BodyPart | TrailingPart;

constexpr int None = -1;
// Starting value for the maxima, meaning that no way to the end has been found yet.
constexpr int NoWay = -32768;
// Limits the nodes of the tree, failed ones included, and not the number of paths listed.
constexpr size_t MaxResults = 1000;

/// What the word's search is charged for each object the generator makes, as the variants are (`CContextStack`).
constexpr size_t NominalVertexBytes = 40;
constexpr size_t NominalStepBytes = 24;
constexpr size_t NominalResultBytes = 24;
constexpr size_t NominalAlternativeBytes = 12;
constexpr size_t NominalMachineStateBytes = 16;

/// A step stays in the part of the one before it or moves on to the next.
constexpr uint8_t PartsAfter(uint8_t parts) {
    // Leading (1) gives 3, leading or body; body (2) gives 6, body or trailing. Trailing is masked
    // out before the shift, as no part follows it.
    return parts | (parts & (LeadingPart | BodyPart)) << 1;
}
constexpr uint8_t PartsBefore(uint8_t parts) {
    // The reverse of the rule above: trailing (4) may come after body or trailing, so it gives 6.
    return parts | parts >> 1;
}

// The bonus is a bool added to the weight, so it is worth exactly 1, and nothing while the setting
// is off, as it is by default.
int OwnWeight(CImageRecognizer& arc, int8_t index) {
    const CRecVariant& reading = arc.result[index];
    const bool earnsBonus = UseStructResultInGenerator && reading.Has(RVF_Structural) &&
                            reading.structDecision == StructDecision::Approved &&
                            !CEquivalentSticks::Check2({&arc, reading.grapheme, index});
    return StepWeight(arc, index) + earnsBonus;
}

/// The states are shared, so the first one to arrive is taken as it is and must be the caller's own.
void MergeInto(Cvx::CPtr<RegExp::INondeterministicMachineState>& sum,
               Cvx::CPtr<RegExp::INondeterministicMachineState> state) {
    if (!sum)
        sum = std::move(state);
    else if (state)
        sum->Merge(*state);
}

}  // namespace

void CGLDGenerator::Init(const CContextFragment& word, CPathRules pathRules) {
    Cleanup();
    rules = std::move(pathRules);
    endsAtAnyWordEnd = word.ReachesLastCut();
    CollectSteps(word);
    PruneDeadEnds();
    ComputeBestWeights();
}

// Assigning empty rules releases the machine, and clearing the vectors releases the states that
// their elements hold, while their capacity stays for the next word.
void CGLDGenerator::Cleanup() {
    rules = {};
    vertices.clear();
    steps.clear();
    results.clear();
    queue.clear();
    isFresh = false;
}

void CGLDGenerator::CollectSteps(const CContextFragment& word) {
    CVX_ASSERT(word.startPosition <= word.endPosition);
    const int last = word.endPosition - word.startPosition;
    vertices.resize(last + 1);
    CContextStack::Charge(NominalVertexBytes * vertices.size());
    // A path starts as if it had arrived in the leading part, so its first step may be leading or
    // body but not trailing.
    vertices[0].reach = LeadingPart;
    if (rules.vertexMachines)
        vertices[0].machineState = rules.machine;

    // Going from left to right, a cut has received its reach and machine states from the earlier
    // cuts before its own steps are made. A cut with no reach gets none.
    for (int index = 0; index < last; index++) {
        const CImageSplitter& cut = *word.WordGraph().cuts[word.startPosition + index];
        CVertex& vertex = vertices[index];
        vertex.isWordEnd = cut.IsEnd();
        vertex.firstStep = static_cast<int>(steps.size());
        if (vertex.reach != 0)
            for (CImageRecognizer& arc : cut.Pieces())
                if (const int target = arc.To().index - word.startPosition; target <= last)
                    AddArcSteps(arc, vertex, target);
        vertex.endStep = static_cast<int>(steps.size());
    }
    vertices[last].isWordEnd = true;
}

void CGLDGenerator::AddArcSteps(CImageRecognizer& arc, const CVertex& from, int target) {
    const unsigned usable = FindUsableReadings(arc);
    for (int8_t index = 0; index < arc.result.Count(); index++) {
        const PartMask parts = usable >> index & 1 ? PartsOfReading(arc, index) & PartsAfter(from.reach) : 0;
        if (parts == 0)
            continue;
        const Grapheme grapheme = arc.result[index].grapheme;
        const ScriptPosition position = ScriptPositionOf(arc.result[index]);
        // The state is merged into the target before its reach is set, so with vertex machines on,
        // a cut that can be reached has a state too. A reading that the machine refuses leaves no
        // step.
        if (from.machineState) {
            CMachineState state = Advance(from.machineState, grapheme, position);
            if (!state)
                continue;
            MergeInto(vertices[target].machineState, std::move(state));
        }
        // The weight of the whole way stays NoWay until ComputeBestWeights, since the cuts to the
        // right are not known yet.
        steps.push_back({{&arc, grapheme, index}, position, parts, target, OwnWeight(arc, index), NoWay});
        CContextStack::Charge(NominalStepBytes);
        vertices[target].reach |= parts;
    }
}

/// One bit for each reading that no other one makes redundant.
unsigned CGLDGenerator::FindUsableReadings(const CImageRecognizer& arc) const {
    const CRecResult& readings = arc.result;
    unsigned usable = 0;
    for (int i = 0; i < readings.Count(); i++)
        usable |= unsigned{!IsCoveredBySticks(readings[i])} << i;
    if (!rules.twins)
        return usable;

    // A dropped reading is skipped and cannot drop others, so two twins never remove each other.
    // With readings of weight 10 and 4 and a twin weight of 5, the second goes, as 5 <= 6; at
    // weight 6 it stays, as 5 > 4.
    for (int i = 0; i < readings.Count(); i++) {
        if (!(usable >> i & 1))
            continue;
        for (const auto& twin : rules.twins->Twins(readings[i].grapheme))
            for (int j = 0; j < readings.Count(); j++)
                if (readings[j].grapheme == twin.grapheme && twin.weight <= readings[i].weight - readings[j].weight &&
                    readings[j].HasSameMarks(readings[i]))
                    usable &= ~(1u << j);
    }
    return usable;
}

// Bit numbers are the values of WordPart, so these must keep the order of LeadingPart, BodyPart
// and TrailingPart.
CGLDGenerator::PartMask CGLDGenerator::PartsOfReading(const CImageRecognizer& arc, int index) const {
    const CRecVariant& reading = arc.result[index];
    const ScriptPosition position = ScriptPositionOf(reading);
    PartMask parts = 0;
    for (WordPart part : AllWordParts)
        if ((*rules.graphemeSets)(position, part).Has(reading.grapheme))
            parts |= 1 << static_cast<int>(part);
    // Only a dictionary can do anything with a piece that is given up although it has a reading.
    if (reading.grapheme == GraphemeUnknown && (index > 0 || reading.weight < 0))
        parts &= BodyPart;
    return parts;
}

// Runs from right to left, so the reach of each target is already final when a step is cut down to
// the parts that can go on from there.
void CGLDGenerator::PruneDeadEnds() {
    for (auto vertex = vertices.rbegin(); vertex != vertices.rend(); ++vertex) {
        if (vertex->isWordEnd) {
            CVX_ASSERT(vertex->firstStep == vertex->endStep);
            // A word cannot end in its leading part: at least one body step is needed.
            vertex->reach &= FinalParts;
            continue;
        }
        PartMask onward = 0;
        // Surviving steps are moved together within the cut's own range. The ranges of other cuts
        // stay where they are, so their indices remain valid.
        int kept = vertex->firstStep;
        for (int index = vertex->firstStep; index < vertex->endStep; index++) {
            CStep& step = steps[index];
            step.parts &= vertices[step.target].reach;
            onward |= step.parts;
            if (step.parts != 0)
                steps[kept++] = step;
        }
        vertex->endStep = kept;
        vertex->reach &= PartsBefore(onward);
        CVX_ASSERT((vertex->reach != 0) == (kept > vertex->firstStep));
    }
}

void CGLDGenerator::ComputeBestWeights() {
    for (auto vertex = vertices.rbegin(); vertex != vertices.rend(); ++vertex) {
        // Indexed by the part of arrival: at a word end, nothing more is needed after body or
        // trailing, while leading has no way out.
        vertex->best = vertex->isWordEnd ? std::array{NoWay, 0, 0} : std::array{NoWay, NoWay, NoWay};
        const auto first = steps.begin() + vertex->firstStep, end = steps.begin() + vertex->endStep;
        for (auto step = first; step != end; ++step) {
            for (int part = 0; part < 3; part++) {
                if (!(step->parts >> part & 1))
                    continue;
                // Pruning left only parts that lead to an end, so NoWay is never added to here.
                // Penalties between neighbouring pieces are not included, as they depend on the
                // path taken.
                const int weight = vertices[step->target].best[part] + step->ownWeight;
                step->weight = std::max(step->weight, weight);
                // A step in the body serves paths that arrived in the leading part or in the body,
                // so it may raise both entries.
                for (int before = std::max(part - 1, 0); before <= part; before++)
                    vertex->best[before] = std::max(vertex->best[before], weight);
            }
            // Insertion sort, heaviest first: 5, 3 and then 4 become 5, 4, 3. Steps of equal
            // weight keep their order. FindStep and the queue of rivals rely on this.
            const auto place =
                std::find_if(first, step, [&](const CStep& other) { return other.weight < step->weight; });
            std::rotate(place, step, step + 1);
        }
    }
}

void CGLDGenerator::Reset(WalkMode walkMode) {
    CVX_ASSERT(walkMode != WalkMode::Machine || rules.machine);
    CVX_ASSERT(walkMode != WalkMode::Trigrams || rules.trigrammChecker);
    mode = walkMode;
    results.clear();
    queue.clear();
    isFresh = true;
}

// Ask HasMore first: a call with nothing left fails the assertion, unless the limit of results
// ended the listing.
CPath CGLDGenerator::Generate() {
    int last = None;
    if (std::exchange(isFresh, false)) {
        CVX_ASSERT(results.empty());
        if (vertices[0].firstStep < vertices[0].endStep)
            last = Extend({0, vertices[0].firstStep, None, 0});
    } else {
        // Once the limit of results has emptied the queue, the generation is over and says so at every call.
        CVX_ASSERT(!queue.empty() || results.size() == MaxResults);
        if (queue.empty())
            return {};
        const CAlternative alternative = queue.back();
        queue.pop_back();
        const CResult& rival = results[alternative.result];
        CVX_ASSERT(alternative.step < vertices[rival.vertex].endStep);
        // The alternative takes the place of its rival at the same cut, with the same parent and
        // weight before it. The node is passed by value, as Extend may reallocate the results.
        last = Extend({rival.vertex, alternative.step, rival.parent, rival.weightBefore});
    }
    if (last == None || !IsAcceptedPath(last))
        return {};

    path.clear();
    // Parents lead from the end to the start, so the path is collected backwards and then turned
    // round.
    for (int result = last; result != None; result = results[result].parent)
        path.push_back(steps[results[result].step].step);
    std::ranges::reverse(path);
    return path;
}

/// Walks on greedily from a step, and returns the result that ends the path.
int CGLDGenerator::Extend(CResult next) {
    for (;;) {
        if (results.size() == MaxResults) {
            queue.clear();
            return None;
        }
        const CStep& step = steps[next.step];
        const PartMask allowed = PartsAfter(next.parent == None ? LeadingPart : results[next.parent].parts);
        next.parts = step.parts & allowed;
        CVX_ASSERT(next.parts != 0);
        const int result = static_cast<int>(results.size());
        results.push_back(next);
        CContextStack::Charge(NominalResultBytes);
        // Only the next allowed step is queued; when its turn comes, it queues the one after it.
        // This is done before the guide is asked, so that a refused step does not take its rivals
        // with it.
        if (const int rival = FindStep(next.vertex, next.step + 1, allowed); rival != None)
            Enqueue({result, rival, next.weightBefore + steps[rival].weight});

        if (!PassesGuide(result))
            return None;
        if (EndsPath(step.target))
            return result;
        const int following = FindStep(step.target, vertices[step.target].firstStep, PartsAfter(next.parts));
        if (following == None)
            return None;
        // The penalty is that of the step just taken with the one before it: 10 so far, 5 for the
        // step and a penalty of 2 make 13.
        next = {step.target, following, result, next.weightBefore + step.ownWeight - CutPenalty(next)};
    }
}

/// Asks the trigrams and the machine about the newest step.
bool CGLDGenerator::PassesGuide(int index) {
    CResult& result = results[index];
    if (mode == WalkMode::Plain)
        return true;
    if (rules.trigrammChecker && !(result.parts & TrailingPart) && !HasKnownTrigrams(index, 3))
        return false;
    if (mode != WalkMode::Machine)
        return true;
    // Keeping the state in the node lets every branch go on from its parent's state without
    // replaying the path. A null state means that the machine has no way on.
    const CStep& step = steps[result.step];
    const CMachineState& before = result.parent == None ? rules.machine : results[result.parent].machineState;
    result.machineState = Advance(before, step.step.grapheme, step.position);
    return result.machineState != nullptr;
}

int CGLDGenerator::FindStep(int vertex, int from, PartMask allowed) const {
    for (int index = from; index < vertices[vertex].endStep; index++)
        if (steps[index].parts & allowed)
            return index;
    return None;
}

void CGLDGenerator::Enqueue(CAlternative alternative) {
    CContextStack::Charge(NominalAlternativeBytes);
    // The queue ascends, and a newcomer goes behind its equals, so among equal priorities the
    // latest is taken first.
    queue.insert(std::ranges::upper_bound(queue, alternative.priority, {}, &CAlternative::priority), alternative);
}

// An inner word end has no steps, so where it does not count as an end, the walk finds nothing to
// follow and fails.
bool CGLDGenerator::EndsPath(int vertex) const {
    return vertex == std::ssize(vertices) - 1 || (vertices[vertex].isWordEnd && endsAtAnyWordEnd);
}

int CGLDGenerator::CutPenalty(const CResult& result) const {
    if (result.parent == None)
        return 0;
    const CPathStep& left = steps[results[result.parent].step].step;
    const CPathStep& right = steps[result.step].step;
    return CCutHeuristics::ScoreCutPair(left.grapheme, left.arc->Summary().rightCut, right.grapheme,
                                        right.arc->Summary().leftCut);
}

bool CGLDGenerator::IsAcceptedPath(int result) const {
    if (mode == WalkMode::Machine)
        return results[result].machineState->IsFinal();
    // Here the guide has already checked the trigrams on the way, or there is no checker to ask.
    if (mode == WalkMode::Trigrams || !rules.trigrammChecker)
        return true;
    // The paths with known trigrams belong to the guided walks.
    while (result != None && results[result].parts & TrailingPart)
        result = results[result].parent;
    return result != None && !HasKnownTrigrams(result, INT_MAX);
}

/// Looks at the end of the body, up to the given result.
bool CGLDGenerator::HasKnownTrigrams(int result, int maxCount) const {
    if (!(results[result].parts & BodyPart))
        return true;
    Cvx::CFastArray<Grapheme, 64> graphemes;
    for (; result != None && !(results[result].parts & LeadingPart) && graphemes.size() < maxCount;
         result = results[result].parent)
        graphemes.push_back(steps[results[result].step].step.grapheme);
    return rules.trigrammChecker->CheckPath(rules.trigramTableIndex, {graphemes.begin(), graphemes.end()});
}

CGLDGenerator::CMachineState CGLDGenerator::Advance(const CMachineState& state, Grapheme grapheme,
                                                    ScriptPosition position) const {
    CContextStack::Charge(NominalMachineStateBytes);
    const CGridMap::CStrings strings = rules.letterMap->Strings(grapheme);
    // Strings of one letter are alternatives at the same place, so the machine takes them all in
    // one step.
    if (strings.Length() == 1) {
        Cvx::CFastArray<Letter, 64> letters;
        for (const CGridMap::CString string : strings)
            letters.push_back(string.letters[0]);
        return state->Step({letters.begin(), letters.end()}, static_cast<int>(position));
    }

    // Longer strings are run letter by letter, each from the same starting state, and the states
    // they reach are united. The result is null when none gets through.
    CMachineState reached;
    for (const CGridMap::CString string : strings) {
        CMachineState current = state;
        for (size_t i = 0; i < string.letters.size() && current; i++)
            current = current->Step(string.letters.substr(i, 1), static_cast<int>(position));
        MergeInto(reached, std::move(current));
    }
    return reached;
}

}  // namespace Draveth

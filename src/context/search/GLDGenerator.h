#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "context/analysis/WordPart.h"
#include "context/search/PathStep.h"
#include "context/search/WalkMode.h"
#include "grapheme/GridSet.h"
#include "platform/regexp/MachineStateSet.h"

namespace Draveth {

class CContextFragment;
class CGridMap;
class CTrigrammChecker;
class CTwinGraphemesTable;

/// What a processor allows a path to be made of.
struct CPathRules {
    const CWordSets<CGridSet>* graphemeSets = nullptr;
    const CGridMap* letterMap = nullptr;
    /// The rest may be left out.
    const CTwinGraphemesTable* twins = nullptr;
    const CTrigrammChecker* trigrammChecker = nullptr;
    int trigramTableIndex = 0;
    Cvx::CPtr<RegExp::INondeterministicMachineState> machine;
    /// Runs the machine over the whole graph beforehand and drops the readings that it never takes. This pays when
    /// the machine has few states.
    bool vertexMachines = false;
};

/// Lists the paths through a word, best first. It first works out the best way from each cut to the end, then walks
/// greedily and queues the next best step at every cut that it passes.
class CGLDGenerator {
public:
    void Init(const CContextFragment& word, CPathRules rules);
    /// Starts the listing afresh.
    void Reset(WalkMode mode);
    bool HasMore() const { return isFresh || !queue.empty(); }
    /// Follows the most promising start that is left. The path is empty when that came to nothing, and stays valid
    /// until the next call.
    CPath Generate();
    /// Lets go of the word and the machine states, but keeps the memory.
    void Cleanup();

private:
    using CMachineState = Cvx::CPtr<RegExp::INondeterministicMachineState>;
    /// The parts of a word that a step may belong to, one bit each.
    using PartMask = uint8_t;

    struct CStep {
        CPathStep step;
        ScriptPosition position;
        PartMask parts;
        int target;
        int ownWeight;
        /// Of the best way to the end that starts with this step.
        int weight;
    };
    struct CVertex {
        /// Its steps, best first.
        int firstStep = 0;
        int endStep = 0;
        bool isWordEnd = false;
        /// The parts in which a path can arrive here and go on.
        PartMask reach = 0;
        /// The weight of the best way on, by the part in which it arrived.
        std::array<int, 3> best{};
        CMachineState machineState;
    };
    /// A node of the tree of the paths tried so far.
    struct CResult {
        int vertex;
        int step;
        int parent;
        int weightBefore;
        PartMask parts = 0;
        CMachineState machineState = nullptr;
    };
    struct CAlternative {
        int result;
        int step;
        int priority;
    };

    CPathRules rules;
    bool endsAtAnyWordEnd = false;
    std::vector<CVertex> vertices;
    std::vector<CStep> steps;

    WalkMode mode = WalkMode::Plain;
    bool isFresh = false;
    std::vector<CResult> results;
    /// The best one last.
    std::vector<CAlternative> queue;
    std::vector<CPathStep> path;

    void CollectSteps(const CContextFragment& word);
    void AddArcSteps(CImageRecognizer& arc, const CVertex& from, int target);
    unsigned FindUsableReadings(const CImageRecognizer& arc) const;
    PartMask PartsOfReading(const CImageRecognizer& arc, int index) const;
    void PruneDeadEnds();
    void ComputeBestWeights();

    int Extend(CResult next);
    bool PassesGuide(int result);
    int FindStep(int vertex, int from, PartMask allowed) const;
    void Enqueue(CAlternative alternative);
    bool EndsPath(int vertex) const;
    int CutPenalty(const CResult& result) const;
    bool IsAcceptedPath(int result) const;
    bool HasKnownTrigrams(int result, int maxCount) const;
    CMachineState Advance(const CMachineState& state, Grapheme grapheme, ScriptPosition position) const;
};

}  // namespace Draveth

#pragma once

#include <functional>

#include "classify/patterns/FeatureDistance.h"
#include "samples/SampleMaker.h"
#include "training/Clustering.h"

namespace Draveth::Patterns {

/// The prototypes of one classifier while they are trained, in floating point.
///
/// They start as the clusters of each grapheme's samples. Then they learn from their mistakes: a sample that is nearly
/// misread pulls its own nearest prototype closer and pushes its rivals away. "No character" takes part as a rival at
/// a fixed distance, which is what fits the distances to the engine's weight thresholds.
class CPrototypeModel {
public:
    virtual ~CPrototypeModel() = default;

    void Train(const CCorpus& corpus);

protected:
    struct CScale {
        /// The distance at which a piece is as likely junk as a character.
        float junkDistance;
        /// The difference in distance that makes one reading e times as likely as another.
        float temperature;
    };
    /// A sample that draws a prototype towards itself or, with a negative gain, drives it off.
    struct CPull {
        const CSample* sample;
        float gain;
    };
    /// Finds the near prototypes as the engine will.
    using CSearch = std::function<std::vector<CPatternId>(const CSample&)>;

    /// The ids of the prototypes, in ascending order. The model's own arrays follow this numbering.
    std::vector<CPatternId> ids;

    explicit CPrototypeModel(CScale scale) : scale(scale) {}

    /// The share, in percent, of the samples won by each prototype that were its own.
    const std::vector<int>& Precisions() const { return precisions; }

    /// How many training samples each prototype wins at the given distance or nearer, as the right answer and wrongly.
    struct CCloseWins {
        std::vector<int> own;
        std::vector<int> others;
    };
    CCloseWins CountCloseWins(const CCorpus& corpus, float distance) const;

private:
    struct CContest;

    CScale scale;
    std::vector<int> precisions;

    virtual std::span<const uint8_t> FeaturesOf(const CSample& sample) const = 0;
    virtual void AddPrototype(const CCluster& cluster) = 0;
    virtual float Distance(int prototype, const CSample& sample) const = 0;
    virtual float GeometryPenalty(Grapheme grapheme, const CSample& sample) const = 0;
    virtual CSearch MakeSearch(const std::vector<int>& prototypes) const = 0;
    virtual void Adjust(int prototype, std::span<const CPull> pulls) = 0;

    /// Takes out the prototypes that do more harm than good. True when it took any, so that the rest learn again.
    virtual bool Prune(const CCorpus&) { return false; }

    void Cluster(const CCorpus& corpus);
    void LearnRound(const CCorpus& corpus);
    int NumberOf(CPatternId id) const;
    std::vector<CContest> FindContests(const CCorpus& corpus) const;
    void Weigh(CContest& contest) const;
    void Learn(std::vector<CContest>& contests);
};

}  // namespace Draveth::Patterns

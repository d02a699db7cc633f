#include "training/PrototypeModel.h"

#include <algorithm>
#include <cmath>

#include "Parallel.h"
#include "platform/corvix/FastArray.h"

namespace Draveth::Patterns {

namespace {

/// The rivals of each sample are searched anew once a round.
constexpr int Rounds = 3;
constexpr int StepsPerRound = 5;
constexpr int MostRivals = 5;
constexpr int OwnCandidates = 2;
constexpr float LeastGain = 0.002f;

/// Whether a sample may push away the prototypes of the figures and signs that all scripts share, in each of the
/// three models. An Armenian or Hebrew letter, or a piece of one, may not: the faces made for those scripts move its
/// own prototypes, and so how hard it pushes, and the shared signs would move with them, and with the signs the Latin
/// letters near them, and read differently on Latin pages. Its own prototypes still learn against those signs, and it
/// pushes away other letters as any sample does.
bool PushesSignsAway(const CSample& sample) {
    return sample.script != Script::Armenian && sample.script != Script::Hebrew;
}

}  // namespace

/// The prototypes that compete for one sample: the nearest of its own grapheme, then the rivals.
struct CPrototypeModel::CContest {
    struct CEntrant {
        int prototype;
        float penalty = 0;
        float distance = 0;
        float gain = 0;
        /// False for a prototype that the sample may not move, nor count a win for: see `SpeaksFor`.
        bool isTaught = true;
        /// False for a figure or sign near a sample of an Armenian or Hebrew letter: see `PushesSignsAway`.
        bool isPushed = true;
    };

    const CSample* sample = nullptr;
    Cvx::CFastArray<CEntrant, OwnCandidates + MostRivals> entrants;
    int ownCount = 0;
};

void CPrototypeModel::Train(const CCorpus& corpus) {
    Cluster(corpus);
    for (int round = 0; round < Rounds; round++)
        LearnRound(corpus);
    if (Prune(corpus))
        LearnRound(corpus);
}

void CPrototypeModel::LearnRound(const CCorpus& corpus) {
    std::vector<CContest> contests = FindContests(corpus);
    for (int step = 0; step < StepsPerRound; step++)
        Learn(contests);
}

CPrototypeModel::CCloseWins CPrototypeModel::CountCloseWins(const CCorpus& corpus, float distance) const {
    std::vector<CContest> contests = FindContests(corpus);
    ForEachInParallel(contests.size(), [&](size_t i) { Weigh(contests[i]); });
    CCloseWins wins{std::vector<int>(ids.size()), std::vector<int>(ids.size())};
    for (const CContest& contest : contests) {
        const auto winner = std::ranges::min_element(contest.entrants, {}, &CContest::CEntrant::distance);
        if (winner != contest.entrants.end() && winner->distance <= distance && winner->isTaught) {
            const bool isOwn = AnswerOf(ids[winner->prototype].grapheme) == AnswerOf(contest.sample->grapheme);
            (isOwn ? wins.own : wins.others)[winner->prototype]++;
        }
    }
    return wins;
}

void CPrototypeModel::Cluster(const CCorpus& corpus) {
    std::map<Grapheme, std::vector<std::span<const uint8_t>>> points;
    for (const CSample& sample : corpus.training) {
        if (sample.grapheme != Junk)
            points[sample.grapheme].push_back(FeaturesOf(sample));
    }
    std::vector<std::pair<Grapheme, std::vector<CCluster>>> found;
    for (const auto& entry : points)
        found.push_back({entry.first, {}});
    ForEachInParallel(found.size(), [&](size_t i) {
        found[i].second = FindClusters(points.at(found[i].first), corpus.plans.at(found[i].first).prototypes);
    });
    for (const auto& [grapheme, clusters] : found) {
        for (size_t variant = 0; variant < clusters.size(); variant++) {
            ids.push_back({grapheme, static_cast<int16_t>(variant)});
            AddPrototype(clusters[variant]);
        }
    }
}

int CPrototypeModel::NumberOf(CPatternId id) const {
    return static_cast<int>(std::ranges::lower_bound(ids, id) - ids.begin());
}

std::vector<CPrototypeModel::CContest> CPrototypeModel::FindContests(const CCorpus& corpus) const {
    std::map<Script, CSearch> searches;
    for (Script script : AllScripts) {
        std::vector<int> competing;
        for (size_t i = 0; i < ids.size(); i++) {
            if (corpus.plans.at(ids[i].grapheme).CompetesIn(script))
                competing.push_back(static_cast<int>(i));
        }
        searches[script] = MakeSearch(competing);
    }

    std::vector<CContest> contests(corpus.training.size());
    ForEachInParallel(contests.size(), [&](size_t i) {
        const CSample& sample = corpus.training[i];
        const auto nearest = [&](std::vector<CContest::CEntrant> entrants, size_t count) {
            for (auto& entrant : entrants) {
                entrant.penalty = GeometryPenalty(ids[entrant.prototype].grapheme, sample);
                entrant.distance = Distance(entrant.prototype, sample) + entrant.penalty;
            }
            std::ranges::stable_sort(entrants, {}, &CContest::CEntrant::distance);
            contests[i].entrants.insert(contests[i].entrants.end(), entrants.begin(),
                                        entrants.begin() + std::min(count, entrants.size()));
        };
        std::vector<CContest::CEntrant> own, rivals;
        for (size_t p = NumberOf({sample.grapheme}); p < ids.size() && ids[p].grapheme == sample.grapheme; p++)
            own.push_back({static_cast<int>(p)});
        const bool pushesSigns = PushesSignsAway(sample);
        for (CPatternId id : searches.at(sample.script)(sample)) {
            if (id.grapheme != sample.grapheme)
                rivals.push_back({.prototype = NumberOf(id),
                                  .isTaught = SpeaksFor(sample, id.grapheme, corpus.plans),
                                  .isPushed = pushesSigns || !corpus.plans.at(id.grapheme).IsOfAllScripts()});
        }
        contests[i].sample = &sample;
        nearest(std::move(own), OwnCandidates);
        contests[i].ownCount = contests[i].entrants.size();
        nearest(std::move(rivals), MostRivals);
    });
    return contests;
}

// The gains are the gradient of the probability of the right answer. Unlike that of its logarithm, it vanishes for
// hopeless samples, such as half an m, which is junk by its label and an n to any eye.
void CPrototypeModel::Weigh(CContest& contest) const {
    float least = scale.junkDistance;
    for (auto& entrant : contest.entrants) {
        entrant.distance = Distance(entrant.prototype, *contest.sample) + entrant.penalty;
        least = std::min(least, entrant.distance);
    }
    const auto odds = [&](float distance) { return std::exp((least - distance) / scale.temperature); };
    float total = odds(scale.junkDistance);
    float right = contest.sample->grapheme == Junk ? total : 0;
    for (int i = 0; i < contest.entrants.size(); i++) {
        total += contest.entrants[i].gain = odds(contest.entrants[i].distance);
        right += i < contest.ownCount ? contest.entrants[i].gain : 0;
    }
    for (int i = 0; i < contest.entrants.size(); i++)
        contest.entrants[i].gain *= ((i < contest.ownCount) - right / total) / total;
}

void CPrototypeModel::Learn(std::vector<CContest>& contests) {
    constexpr size_t Batch = 1024;
    ForEachInParallel((contests.size() + Batch - 1) / Batch, [&](size_t batch) {
        for (size_t i = batch * Batch; i < std::min((batch + 1) * Batch, contests.size()); i++)
            Weigh(contests[i]);
    });

    std::vector<std::vector<CPull>> pulls(ids.size());
    std::vector<int> won(ids.size(), 1), wonRightly(ids.size(), 1);
    for (const CContest& contest : contests) {
        for (const auto& entrant : contest.entrants) {
            if (std::abs(entrant.gain) >= LeastGain && entrant.isTaught && entrant.isPushed)
                pulls[entrant.prototype].push_back({contest.sample, entrant.gain});
        }
        const auto winner = std::ranges::min_element(contest.entrants, {}, &CContest::CEntrant::distance);
        if (winner != contest.entrants.end() && winner->distance < scale.junkDistance && winner->isTaught) {
            won[winner->prototype]++;
            wonRightly[winner->prototype] += winner - contest.entrants.begin() < contest.ownCount;
        }
    }
    precisions.resize(ids.size());
    ForEachInParallel(ids.size(), [&](size_t prototype) {
        Adjust(static_cast<int>(prototype), pulls[prototype]);
        precisions[prototype] = 100 * wonRightly[prototype] / won[prototype];
    });
}

}  // namespace Draveth::Patterns

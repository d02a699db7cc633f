/*
 * Times lookups in a cache of user patterns that is filled before the timing starts. MatchInTurn
 * teaches it single characters, renders the given texts as pieces and passes them in rotation to a
 * match function. The benches differ in that function and in their texts: single letters that were
 * taught, pairs, or triples for the open-bound search.
 */
#include <benchmark/benchmark.h>

#include "classify/user/Cache.h"
#include "support/SmallPatternSets.h"

namespace Draveth::Testing {
namespace {

/// Matches the pieces in turn against a set as full as it is after a few pages in three sizes of print.
template <class Match>
void MatchInTurn(benchmark::State& state, std::initializer_list<std::string_view> texts, Match match) {
    CCache cache;
    // 64 characters at 3 sizes make 192 calls of AddPattern.
    for (const double size : {34, 42, 50}) {
        for (const char& letter : std::string_view("abcdefghijklmnopqrstuvwxyzABDEFGHIJKLMNPQRTY123456789.,:;-!?()&%"))
            cache.AddPattern(RenderPiece({&letter, 1}, size), {GraphemeByNameA({&letter, 1})}, nullptr,
                             SampleKind::Taught, CRecVariant::NoPercentage);
    }
    std::vector<CMetricImage> pieces;
    // 42 is also one of the taught sizes, so a known letter meets a pattern rendered from the same
    // text at the same size.
    for (const std::string_view text : texts)
        pieces.push_back(RenderPiece(text, 42));
    size_t next = 0;
    for (auto _ : state) {
        // A new list for each match keeps the count to the present piece.
        CRecVariantList list;
        match(cache, pieces[next++ % pieces.size()], list);
        benchmark::DoNotOptimize(list.Count());
    }
}

void Recognize(CCache& cache, const CMetricImage& piece, CRecVariantList& list) {
    cache.Recognize(piece, list, ValidGraphemes(), 0);
}

void RecognizeOpenBound(CCache& cache, const CMetricImage& piece, CRecVariantList& list) {
    cache.RecognizeOpenBound(piece, list, ValidGraphemes(), 0);
}

void UserPatternsKnownLetter(benchmark::State& state) {
    MatchInTurn(state, {"T", "h", "e", "q", "u", "i", "c", "k", "b", "r", "o", "w", "n", "a", "s", "t"}, Recognize);
}

void UserPatternsUnknownPiece(benchmark::State& state) {
    // Every pattern was taught from one character, so none was made from a pair like these.
    MatchInTurn(state, {"ri", "th", "in", "st", "er", "ll", "an", "re", "ti", "on", "if", "ed"}, Recognize);
}

void UserPatternsOpenBound(benchmark::State& state) {
    MatchInTurn(state, {"the", "and", "rin", "ing", "ere", "ion", "sti", "lly", "ome", "ual"}, RecognizeOpenBound);
}

BENCHMARK(UserPatternsKnownLetter);
BENCHMARK(UserPatternsUnknownPiece);
BENCHMARK(UserPatternsOpenBound);

}  // namespace
}  // namespace Draveth::Testing

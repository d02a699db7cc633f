#pragma once

#include "platform/corvix/FastArray.h"

#include <span>

namespace Draveth {

class CContextFragment;
class CWordGraph;
class CWordVertex;

/// Words chosen along the graph, first to last.
using CChosenWords = Cvx::CFastArray<CContextFragment*, 8>;

/// Cuts a walked graph of word splitters down to one chain of words, and marks the spaces that are in doubt. Answers
/// whether the chain was chosen in a way that takes the pass's dictionary mark (see the word summary).
bool SettleWordPath(CWordGraph& graph);
/// Settles a chain of words chosen from the first vertex to an end: each is left the only open arc of its vertex,
/// the graph ends where they reach a later part, the spaces between all of them are checked, and the walk is
/// completed again.
void SettleChosenWords(CWordGraph& graph, std::span<CContextFragment* const> words);
/// Searches a chain of words from the first vertex to an end or a later part, each the shortest read word from its
/// vertex to a clear space. Every vertex it comes to has all its words rejected and the one it takes opened again; a
/// search that fails keeps what it changed, the vertex it failed at left with no word open. Answers whether the chain
/// was found; `taken` holds the words taken either way.
bool TakeChainOfClearSpaces(CWordVertex& first, CChosenWords& taken);
/// Settles the chosen words from the first vertex when nothing bears them out: the first vertex's words are all opened
/// again, the graph ends at its first later part, the spaces after the first `reopened` words (at least the first) are
/// checked, and the walk is completed again from there.
void WalkAgainFromFirstVertex(CWordGraph& graph, std::span<CContextFragment* const> words, int reopened);
/// Tells the fragments of the cuts inside a chosen word whose letters stand low on the line of the next word's first
/// piece, for the text writer to point out. The last word, with no next word, has none told.
void NoteLowLetters(const CContextFragment& word, const CContextFragment* next);

}  // namespace Draveth

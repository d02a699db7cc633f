#pragma once

namespace Draveth {

class CContextFragment;
class CWordGraph;

/// Cuts a walked graph of word splitters down to one chain of words, and marks the spaces that are in doubt. Answers
/// whether the chain was chosen in a way that takes the pass's dictionary mark (see the word summary).
bool SettleWordPath(CWordGraph& graph);
/// Tells the fragments of the cuts inside a chosen word whose letters stand low on the line of the next word's first
/// piece, for the text writer to point out. The last word, with no next word, has none told.
void NoteLowLetters(const CContextFragment& word, const CContextFragment* next);

}  // namespace Draveth

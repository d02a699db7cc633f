#pragma once

namespace Draveth {

class CWordGraph;

/// Cuts a walked graph of word splitters down to one chain of words, and marks the spaces that are in doubt.
void SettleWordPath(CWordGraph& graph);

}  // namespace Draveth

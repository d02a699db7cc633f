#pragma once

#include <vector>

namespace Draveth {

class CImageRecognizer;
class CLineFragment;

/// The path whose readings, weighted by the widths of their pieces, fall least short of the highest weight.
/// The graph must be pruned and its splitters numbered from 0.
std::vector<CImageRecognizer*> FindBestPath(const CLineFragment& fragment);

}  // namespace Draveth

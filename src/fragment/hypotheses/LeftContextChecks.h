#pragma once

// How the recognition state learns from the words that are read, and what it tells context analysis.

#include "context/analysis/LeftContext.h"
#include "platform/corvix/FastArray.h"

namespace Draveth {

class CContextFragment;
class CContextVariant;
class CLine;
struct CRecognitionState;

/// Forgets what held only for the previous line.
void StartLineStatistics(CRecognitionState& state, const CLine& line);
/// Learns all that a chosen word tells. The following functions are two of its steps.
void UpdateStateFromWord(CRecognitionState& state, const CContextFragment& word);
/// Learns the shapes and the proportions of the letters.
void UpdateLeftContext(CRecognitionState& state, const CContextVariant& word);
/// Moves the base line after a word whose letters rise or fall steadily.
void TrackBaselineDrift(CRecognitionState& state, const CContextFragment& word);

/// Whether the height of the numbers read lately is near `size`; true when either is unknown. The bounds are whole
/// numbers, three quarters and four thirds of `size` rounded down, so a height just under four thirds is not near.
bool IsSizeNear(const CRecognitionState& state, int size);

/// The letter heights that the line may have, ascending. There is at least one; 0 stands for an unknown height.
Cvx::CFastArray<CLeftContext, 3> CollectHeightCandidates(const CRecognitionState& state);

}  // namespace Draveth

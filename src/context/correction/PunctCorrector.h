#pragma once

#include "context/analysis/ContextVariant.h"

namespace Draveth {

class CContextFragment;

/// Chooses between a full stop and a comma at the end of a word by the case of the word that follows.
class CPunctCorrector {
public:
    /// `nextWord` is null at the end of a line, where a doubtful sign is only marked for the next line to settle.
    CPunctCorrector(const CContextFragment& word, const CContextFragment* nextWord);

    void Correct();

private:
    const CContextFragment& word;
    const CContextFragment* const nextWord;
    CContextVariant& variant;
    const int last;

    bool IsAbbreviationLike() const;
    bool EndsInDoubtfulFullStop() const;
    bool EndsInDoubtfulComma() const;
    bool NextContinuesSentence() const;
    bool NextStartsSentence() const;
};

}  // namespace Draveth

#pragma once

#include "grapheme/Grapheme.h"
#include "platform/corvix/Object.h"
#include "platform/tongara/Letter.h"

#include <span>

namespace Draveth {

class CContextVariant;

/// A letter and a shape in which it is printed.
struct CLetterShape {
    Letter letter;
    Grapheme grapheme;
};

/// The shape in which each letter was last read.
class CLeftContextTranslationsTable : public Cvx::IObject {
public:
    /// `seeds` are the shapes to expect before any has been seen. They are entered on first use.
    explicit CLeftContextTranslationsTable(std::span<const CLetterShape> seeds = {}) : pendingSeeds(seeds) {}

    void RecordLetter(const CContextVariant& variant, int index, Letter letter);

private:
    std::span<const CLetterShape> pendingSeeds;
};

/// True when the position's shape can be the letter, but the text so far has printed that letter in another shape.
bool TranslateLeftContext(CLeftContextTranslationsTable& table, const CContextVariant& variant, int index,
                          Letter letter);

}  // namespace Draveth

#pragma once

#include <span>
#include <vector>

#include "grapheme/Grapheme.h"
#include "platform/corvix/Object.h"
#include "platform/tongara/Letter.h"

namespace Draveth {

class CContextVariant;

/// A letter and a shape in which it is printed.
struct CLetterShape {
    Letter letter;
    Grapheme grapheme;
};

/// The shape in which each letter was last read. Accents count for neither.
class CLeftContextTranslationsTable : public Cvx::IObject {
public:
    /// Keys run below `letterCount`, the letters of the language library. `seeds` are the shapes to expect before any
    /// has been seen; they are entered by the first test or the first recording, whichever comes first.
    explicit CLeftContextTranslationsTable(int letterCount, std::span<const CLetterShape> seeds = {});

    /// 0 when the letter, which must have no accent, has not been seen.
    Grapheme Get(Letter key) const { return static_cast<size_t>(key) < shapes.size() ? shapes[key] : Grapheme{0}; }
    /// Takes the key of the letter and the base of the shape.
    void Set(Letter letter, Grapheme grapheme);
    /// Stores the shape under a key as they stand.
    void SetValue(Letter key, Grapheme grapheme);
    /// Notes that the variant's position was read as the letter.
    void RecordLetter(const CContextVariant& variant, int index, Letter letter);
    /// Enters the expected shapes if no shape has been set yet; Gothic print, named as the current parameter set's
    /// text type, drops them unused. Either way they are gone after the first call.
    void SeedOnFirstUse(bool isGothic) {
        if (shapes.empty() && !pendingSeeds.empty())
            EnterSeeds(isGothic);
    }

private:
    int letterCount;
    std::span<const CLetterShape> pendingSeeds;
    /// By letter, as far as any has been set.
    std::vector<Grapheme> shapes;

    void EnterSeeds(bool isGothic);
};

/// One type has the "u" with and without its spur: the small one counts as the capital, with any accent.
Grapheme UShapeClassOf(Grapheme shape);

/// True when the position's shape can be the letter, but the text so far has printed that letter in another shape.
bool TranslateLeftContext(CLeftContextTranslationsTable& table, const CContextVariant& variant, int index,
                          Letter letter);

/// True for a shape that a letter may have whatever its others.
constexpr bool HasLetterGraphemeException(Letter letter, Grapheme grapheme) {
    return letter == "_в"_letter && grapheme == "в"_grapheme;
}

}  // namespace Draveth

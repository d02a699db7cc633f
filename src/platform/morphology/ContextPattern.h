#pragma once

#include <span>

#include "platform/corvix/FastArray.h"
#include "platform/morphology/ContextLanguage.h"
#include "platform/morphology/DictionaryFormat.h"
#include "platform/tongara/LetterString.h"

namespace Morphology {

class IAnalyzer;

/// Which compounds the dictionaries of a pattern's languages are asked for, as the word model that gives the languages
/// sets it.
enum class DictionaryMode {
    /// Words of each language alone, with a hyphen, a dash, a slash or a plus between the parts of a compound.
    Plain = 0,
    /// Parts of any language of the pass, and numbers.
    AllLanguagesOfPass = 1,
    /// Parts of the model's own languages, and numbers.
    Combined = 2,
};

/// A place where two parts of a compound meet.
struct CJoint {
    enum Kind : int {
        /// Digits meet letters with nothing between them.
        Solid = 0,
        /// A separator stands between the parts.
        Separated = 1,
    };
    Kind kind;
    /// Of the separator, or else of the first letter of the second part.
    int position;
    /// 1 with a separator, 0 without.
    int length;
};

/// One way to read a word of a pattern. What it points to lasts only for the call.
struct CMatch {
    int wordIndex = 0;
    WordForm form = WordForm::Alone;
    /// One letter for each position, carry hyphens and neutral letters included.
    Tongara::LetterView word;
    /// How far the dictionary vouches for it, in percent.
    int value = 0;
    /// It has its capital wherever it stands.
    bool isProperName = false;
    /// It is a name that lacks its capital.
    bool hasIrregularCase = false;
    std::span<const CJoint> joints;
};

/// The languages whose dictionaries a pattern is matched against.
using CContextLanguages = Cvx::CFastArray<const IContextLanguage*, 3>;

/// Words to look up, with the candidates for each of their letters, and the receiver of what is found.
class CContextPattern {
public:
    CContextLanguages languages;
    /// The dictionary that the languages make together: the one their word model reports with them. Cleared, each
    /// language stands alone.
    DictionaryMode dictionary = DictionaryMode::Plain;
    /// The memory of the text being read that the checker may consult; null when cleared. The analysers of this
    /// checker remember nothing yet, so it has nothing to ask of it.
    IAnalyzer* analyzer = nullptr;

    /// Adds a position to the word that is being put together. The letters are not copied.
    void AddPosition(Tongara::LetterView candidates) { positions.push_back(candidates); }
    /// A word has at least one position.
    void EndWord() {
        CVX_ASSERT(positions.size() > wordBounds.back());
        wordBounds.push_back(positions.size());
    }
    int WordCount() const { return wordBounds.size() - 1; }
    std::span<const Tongara::LetterView> Word(int index) const {
        return {positions.begin() + wordBounds[index], positions.begin() + wordBounds[index + 1]};
    }

    /// False stops the matching.
    virtual bool OnMatch(const CMatch& match) = 0;

protected:
    ~CContextPattern() = default;

private:
    Cvx::CFastArray<Tongara::LetterView, 400> positions;
    Cvx::CFastArray<int, 100> wordBounds{0};
};

}  // namespace Morphology

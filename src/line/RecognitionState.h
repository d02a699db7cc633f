#pragma once

#include "line/LineType.h"
#include "line/monospace/MonospaceCell.h"
#include "platform/corvix/FastArray.h"
#include "platform/corvix/Object.h"
#include "platform/corvix/Rational.h"

#include <array>
#include <cstdint>

namespace Draveth {

class CHeightHistogram;
class CLeftContextTranslationsTable;
class CLine;

/// How far reading has come within a line. Every fragment works on a copy and hands it back.
struct CLinePosition {
    int lineNumber = 0;
    int passIndicator = -1;  ///< negative from the start of a line; reading its fragments leaves it so
    int fragmentCount = 0;   ///< fragments of this line so far; 1 within the first
    int baseRow = 0;         ///< in the line image; follows the drift of the base line
    int baseColumn = 0;      ///< page column at which baseRow was measured; negative when it has not been yet
    int generatedArcs = 0;
    CLineTypeFlags lineType;  ///< of the latest fragment: italic, bold, underlined and so on

    /// Moves on to the first fragment of another line.
    void StartLine(const CLine& line, bool useStrictBase);
};

/// What the words read so far tell about the shapes of easily confused letters.
struct CLetterShapeStatistics {
    int cAsCCount = 0;
    int cAsECount = 0;
    int eAsECount = 0;
    int numberOCount = 0;
    int relativeOCount = 0;
    Cvx::rational numberOProportion{0};    ///< mean width / height of a round shape in numbers
    Cvx::rational relativeOProportion{0};  ///< the same in dictionary words, relative to their other letters
    Cvx::rational letterProportion{0};     ///< mean width / height of the letters of dictionary words
    Cvx::rational oneProportion{0};        ///< of the last digit one, if it was confirmed
    int letterProportionWords = 0;
};

/// Running totals over the words read so far.
struct CWordStatistics {
    int count = 0;
    int modelValueSum = 0;
    int weightSum = 0;
    int largestWeight = 0;
    int zeroWeightCount = 0;
    int firstChoiceStreak = 0;  ///< 0..5: up for a word of first choices, down for any other
    int emptyRun = 0;           ///< latest words in a row with neither weight nor first choices
    int pieceCount = 0;
    int variantCount = 0;
};

/// True when a word of the new size stays with a streak at the known one: the known one is set, and the new one lies
/// strictly between 3/4 and 4/3 of it.
constexpr bool ContinuesSize(int known, int size) {
    return known != 0 && 4 * size > 3 * known && 3 * size < 4 * known;
}

/// The letter height of recent words, and what was read at that height. A word of another size starts afresh.
struct CReferenceSize {
    int height = 0;
    int markedWords = 0;  ///< words whose best variant is the copy kept for digits as low as small letters
    /// Words read by one of the number models at this height, which the comparison of readings asks for. The words
    /// of a reading move only the marked count, so this one keeps what the state was given.
    int numberWords = 0;

    /// True when either size is unknown or this one lies strictly between 3/4 and 4/3 of the other.
    bool IsNear(int size) const { return size == 0 || height == 0 || (4 * height > 3 * size && 3 * height < 4 * size); }
    /// Whether a word of this size goes on with the streak. A size of 0 is at most three quarters of any known one, so
    /// it starts afresh.
    bool Continues(int size) const { return ContinuesSize(height, size); }
};

/// The letter height of recent dictionary words, and how many words in a row were read at that height.
struct CWordSize {
    int height = 0;
    int words = 0;

    bool Continues(int size) const { return ContinuesSize(height, size); }
};

enum class StateFlag : uint8_t {
    AtWordStart = 0x1,       ///< clear when the text so far ends in a word that is carried over
    NoCarryAtEnd = 0x2,      ///< clear when the last part ends its line with a sure hyphen
    Slanted = 0x4,           ///< the latest accepted text was slanted
    SuperThin = 0x8,         ///< the latest reading was a very thin one
    SmallCapitals = 0x10,    ///< the latest word was read in small capitals
    SpecialLetters = 0x20,   ///< the latest word had special letters
    ForeignAlphabet = 0x40,  ///< the current language's alphabet class differs from the analyser's
    MainHeightValid = 0x80,
};

/// Everything that the text read so far tells about the text to come. A text recogniser carries it from
/// fragment to fragment; each hypothesis works on a copy. Copies share the tables and histograms, so make
/// one private before changing it.
struct CRecognitionState {
    static constexpr int DefaultQuality = 55;

    CLinePosition position;

    int statisticsLine = 0;  ///< page line that the latest hypothesis began on, and lineHeights belongs to
    /// Word intervals recognised so far, as fragment recognition keeps it, where the second stage takes it for lines:
    /// a page of 30 lines of two intervals each lets 60 / 10 + 5 = 11 lines be read again, not 8.
    int recognizedParts = 0;
    int repeatedReadings = 0;  ///< fragments that the careful second reading won
    /// Passes of the fragment recogniser beyond the first, less one for each reading that made none (a leader's, or
    /// one in training).
    int extraPasses = 0;
    int italicTries = 0;
    int superThinReadings = 0;
    int notSuperThinReadings = 0;

    CWordStatistics words;
    int qualitySum = 0;
    int qualityCount = 0;

    Cvx::rational slant{0};   ///< of the latest slanted text
    int slantRunLetters = 0;  ///< letters in a row that confirm StateFlag::Slanted as it stands
    /// The run's second count, which goes back to 0 with the letters whenever the run breaks; no reading adds to it.
    int slantRunSecondCount = 0;

    CLetterShapeStatistics shapes;
    CReferenceSize referenceSize;
    CWordSize wordSize;  ///< read by nothing yet

    Cvx::CFastArray<int16_t, 5> recentLanguages;  ///< the latest first
    int16_t language = 0;
    int languageStability = 0;  ///< 0..3

    /// The grid of the latest line whose letters kept one.
    CMonospaceCell monospaceCell;

    /// By [italic][direction]; see LeftContextTable.
    std::array<std::array<Cvx::CPtr<CLeftContextTranslationsTable>, 2>, 2> leftContextTables;
    Cvx::CPtr<CHeightHistogram> lineHeights;
    Cvx::CPtr<CHeightHistogram> pageHeights;

    Cvx::CFlags<StateFlag> flags{StateFlag::AtWordStart, StateFlag::NoCarryAtEnd, StateFlag::SpecialLetters,
                                 StateFlag::MainHeightValid};
    /// The word of the state that starts at 1 though it is no denominator; no step of reading reads or keeps it.
    int unnamedOne = 1;

    CRecognitionState();
    CRecognitionState(const CRecognitionState& other);
    CRecognitionState& operator=(const CRecognitionState& other);
    ~CRecognitionState();

    /// Mean quality of the letters accepted so far.
    int ExpectedQuality() const;
    bool IsSuperThinMajority() const {
        return superThinReadings >= 4 && 2 * superThinReadings > 3 * notSuperThinReadings;
    }
    bool IsSuperThinMinority() const { return notSuperThinReadings >= 2 * superThinReadings + 2; }

    /// The shapes in which letters were last read. Upright and italic text keep separate tables: the state's mode word
    /// is the kinds of the line being read, and its italic bit the one that chooses the pair.
    Cvx::CPtr<CLeftContextTranslationsTable>& LeftContextTable(int direction) {
        return leftContextTables[position.lineType.Has(LineType::Italic) ? 1 : 0][direction];
    }
};

}  // namespace Draveth

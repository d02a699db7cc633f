#include "line/RecognitionState.h"

#include "context/compare/HeightHistogram.h"
#include "context/trigram/LeftContextTranslationsTable.h"
#include "line/Line.h"

namespace Draveth {
namespace {

/// Letters that have a second, cursive shape, with the shape that upright print gives them.
constexpr CLetterShape UprightShapes[] = {
    {"a"_letter, "a"_grapheme},  {"&"_letter, "&"_grapheme},  {"$"_letter, "$"_grapheme},  {"_а"_letter, "a"_grapheme},
    {"k"_letter, "k"_grapheme},  {"_в"_letter, "в"_grapheme}, {"_г"_letter, "г"_grapheme}, {"_д"_letter, "д"_grapheme},
    {"_и"_letter, "и"_grapheme}, {"_й"_letter, "й"_grapheme}, {"_п"_letter, "п"_grapheme}, {"_т"_letter, "т"_grapheme},
};

}  // namespace

void CLinePosition::StartLine(const CLine& line, bool useStrictBase) {
    *this = {.lineNumber = line.LineNumber(),
             .passIndicator = -1,
             .fragmentCount = 1,
             .baseRow = useStrictBase ? line.StrictBase() : line.LooseBase(),
             .baseColumn = -1,
             .lineType = line.Type()};
}

// Every count starts at 0 and every fraction at 0/1, but the grid, whose origin starts at -1 and its pitch at 1; the
// flags start with the text at a word's start, with no carry at its end, special letters seen and the main height
// valid. Of the state as a row of words, the ones that start at 1 are the denominators of the slant, of the three mean
// proportions and of the last digit one's proportion, the grid pitch, and one word that has no other meaning.
CRecognitionState::CRecognitionState()
    : lineHeights(Cvx::MakeObject<CHeightHistogram>()), pageHeights(Cvx::MakeObject<CHeightHistogram>()) {
    std::span<const CLetterShape> seeds = UprightShapes;  // for the first table alone
    for (auto& byDirection : leftContextTables) {
        for (auto& table : byDirection)
            table = Cvx::MakeObject<CLeftContextTranslationsTable>(Tongara::lettersCount, std::exchange(seeds, {}));
    }
}

CRecognitionState::CRecognitionState(const CRecognitionState& other) = default;
CRecognitionState& CRecognitionState::operator=(const CRecognitionState& other) = default;
CRecognitionState::~CRecognitionState() = default;

int CRecognitionState::ExpectedQuality() const {
    return qualityCount > 0 ? Cvx::RoundDiv(qualitySum, qualityCount) : DefaultQuality;
}

}  // namespace Draveth

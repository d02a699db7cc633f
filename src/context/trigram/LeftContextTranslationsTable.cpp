#include "context/trigram/LeftContextTranslationsTable.h"

#include "context/analysis/ContextAnalizer.h"
#include "context/models/Model.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "fragment/pieces/StickReadings.h"
#include "grapheme/GraphemeClasses.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/accents/AccentTables.h"
#include "grapheme/translation/GridMap.h"

namespace Draveth {
namespace {

Grapheme BaseShapeOf(const CContextVariant& variant, int index) {
    return GetGridAccentTable().GetBase(variant[index].grapheme);
}

/// The letter whose shape is printed: in small capitals the capital.
Letter KeyOf(const CContextVariant& variant, int index, Letter letter) {
    if (variant.IsSmallCapitals())
        letter = Tongara::LinguisticUpperCase(letter, variant.GetLetterLanguage(index),
                                              variant.GetLetterPositionFlags(index));
    return GetLetterAccentTable().GetBase(letter);
}

/// Whether one is a row of bare sticks and the other a letter that looks like it.
bool AreStemsAndSticks(Grapheme a, Grapheme b) {
    if (MultiStickGraphemes.Has(a) == MultiStickGraphemes.Has(b))
        return false;
    return MultiStickGraphemes.Has(a) ? MapPairGrapheme(b) == a : MapPairGrapheme(a) == b;
}

/// Whether the first of the shape's readings that holds the letter is that letter alone.
bool ReadsAsSingleLetter(Grapheme shape, Letter letter, const CContextVariant& variant) {
    const CModel& model = *variant.model;
    // Of the shared maps for the model's pass, the one the context pass reads its letters through: the rows that the
    // trigram code does not ignore and that are no substitutions.
    for (const CGridMap::CString string : model.Analizer().GetLetterMap(model.Pass()).Strings(shape))
        if (HoldsInMode(string.flags, variant.IsSmallCapitals()) && string.letters.find(letter) != LetterView::npos)
            return string.letters.size() == 1;
    return false;
}

}  // namespace

Grapheme UShapeClassOf(Grapheme shape) {
    static const CGraphemeClasses classes{"U u1", "U: u1:", "U| u1|"};
    return classes.Representative(shape);
}

CLeftContextTranslationsTable::CLeftContextTranslationsTable(int letterCount, std::span<const CLetterShape> seeds)
    : letterCount(letterCount), pendingSeeds(seeds) {
    CVX_ASSERT(letterCount >= 1);
}

void CLeftContextTranslationsTable::Set(Letter letter, Grapheme grapheme) {
    CVX_ASSERT(Tongara::IsValidLetter(letter));
    SetValue(GetLetterAccentTable().GetBase(letter), GetGridAccentTable().GetBase(grapheme));
}

void CLeftContextTranslationsTable::SetValue(Letter key, Grapheme grapheme) {
    CVX_ASSERT(key >= 0 && key < letterCount);
    if (key >= std::ssize(shapes))
        shapes.resize(key + 1);
    shapes[key] = grapheme;
}

void CLeftContextTranslationsTable::RecordLetter(const CContextVariant& variant, int index, Letter letter) {
    const Grapheme shape = UShapeClassOf(BaseShapeOf(variant, index));
    const Letter key = KeyOf(variant, index, letter);
    // Bare sticks say less than the shape that is known already.
    if (const Grapheme known = Get(key); known == 0 || MapPairGrapheme(known) != shape)
        Set(key, shape);
}

void CLeftContextTranslationsTable::EnterSeeds(bool isGothic) {
    if (!isGothic)
        for (const CLetterShape& seed : pendingSeeds)
            Set(seed.letter, seed.grapheme);
    pendingSeeds = {};
}

bool TranslateLeftContext(CLeftContextTranslationsTable& table, const CContextVariant& variant, int index,
                          Letter letter) {
    table.SeedOnFirstUse(CContextAnalizer::Current().ParamsTextType() == TextType::Gothic);

    const Letter key = KeyOf(variant, index, letter);
    const Grapheme known = table.Get(key);
    const Grapheme shape = BaseShapeOf(variant, index);
    if (known == 0 || known == UShapeClassOf(shape) || shape == GraphemeUnknown || NarrowOrMarkGraphemes.Has(shape))
        return false;
    return ReadsAsSingleLetter(shape, key, variant) && !AreStemsAndSticks(UShapeClassOf(shape), known) &&
           !HasLetterGraphemeException(key, shape);
}

}  // namespace Draveth

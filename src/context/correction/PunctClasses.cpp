/*
 * Recognises a stretch made almost wholly of one punctuation sign and rewrites it as that sign
 * throughout. `PunctClasses` pairs each sign with the letters it may be misread as, and both the
 * run test and the `IsPunctClass` queries draw on it.
 */
#include "context/correction/PunctClasses.h"

#include "context/analysis/ContextVariant.h"
#include "grapheme/accents/AccentTables.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

struct CPunctClass {
    Letter sign;
    /// The plain bullet stands for those of every shape.
    CLetterSet misreadings;

    bool Accepts(Letter letter) const {
        return misreadings.Has(letter) || (misreadings.Has(LetterBullet) && SymbolLetters.Has(letter));
    }
};

constexpr CPunctClass PunctClasses[] = {
    {"."_letter, ", << >> blt \"1 -"_letters}, {"-"_letter, "-- - \" blt"_letters}, {"--"_letter, "- _ \" blt"_letters},
    {"_"_letter, "- -- . ,"_letters},          {"*"_letter, "<< >> blt"_letters},   {"="_letter, {}},
};

constexpr int MinRunLength = 5;

const CPunctClass* FindPunctClass(Letter sign) {
    const CPunctClass* found = std::ranges::find(PunctClasses, sign, &CPunctClass::sign);
    return found == std::end(PunctClasses) ? nullptr : found;
}

bool IsRunOf(const CPunctClass& punctClass, const CContextVariant& variant, int from, int to) {
    const auto isSign = [&](int i) { return variant.FirstCandidate(i) == punctClass.sign; };
    // The sign is tested by itself, as its class need not list it. With whole division, 5 letters
    // must all be the sign (more than 4), while 6 need 5 and 10 need 9. As the signs differ, at
    // most one class can pass.
    return EveryIndex(from, to, [&](int i) { return isSign(i) || punctClass.Accepts(variant.FirstCandidate(i)); }) &&
           CountIndexes(from, to, isSign) > (to - from) * 8 / 10;
}

}  // namespace

bool IsPunctClassMainLetter(Letter letter) {
    return FindPunctClass(letter) != nullptr;
}

bool IsPunctClassLetter(Letter letter, Letter classLetter) {
    const CPunctClass* punctClass = FindPunctClass(classLetter);
    return punctClass && punctClass->Accepts(letter);
}

// Reads the accent table, not `PunctClasses`, so the result need not be the sign of a class.
Letter GetPunctClass(Letter letter) {
    return GetLetterAccentTable().GetBase(letter);
}

bool CheckPunctString(CContextVariant& variant, int from, int to) {
    // A closing new line is neither counted nor overwritten; comparing `from` with `to` first
    // guards an empty range.
    if (from < to && variant.HasCandidate(to - 1, LetterNewLine))
        to--;
    if (to - from < MinRunLength)
        return false;
    for (const CPunctClass& punctClass : PunctClasses) {
        if (IsRunOf(punctClass, variant, from, to)) {
            for (int i = from; i < to; i++)
                variant.SetLetterChar(i, punctClass.sign);
            return true;
        }
    }
    return false;
}

}  // namespace Draveth

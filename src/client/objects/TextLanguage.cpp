/*
 * Builds the languages that recognition can be given and passes them through archives. A standard
 * item gets its letter sets from the language's alphabet, its local signs and common punctuation,
 * and adding it to a text language merges some of those sets into the whole. One serializing
 * routine serves both saving and loading, so its order of calls is the format. Lookup by name
 * accepts just the names that the list of readable languages gives.
 */
#include "client/objects/TextLanguage.h"

#include <algorithm>

#include "client/objects/SerializedFlags.h"
#include "platform/corvix/Text.h"
#include "platform/morphology/InstalledDictionaries.h"

namespace Draveth::Client {

namespace {

constexpr Cvx::CError ERR_UNKNOWN_LANGUAGE{"ERR_UNKNOWN_LANGUAGE"};

// Characters for which there is no letter are left out silently.
CLetterSet LettersOf(std::u16string_view characters) {
    CLetterSet letters;
    for (char16_t character : characters) {
        if (const Letter letter = Tongara::GetLetterFromUnicode(character))
            letters.Add(letter);
    }
    return letters;
}

/// The signs that a language has beyond the common ones.
struct CLocalSigns {
    std::u16string_view leading;
    std::u16string_view trailing;
    /// Whether words may hold an apostrophe.
    bool elides = false;
    /// Signs that stand within words as their letters do.
    std::u16string_view inWords = u"";
};

CLocalSigns SignsOf(LanguageId language) {
    switch (Tongara::GetPrimaryLanguage(language)) {
        case "English"_language:
        case "OldEnglish"_language:
        case "Dutch"_language:
        case "Turkish"_language:
            return {u"", u"", true};
        case "French"_language:
        case "OldFrench"_language:
        case "Italian"_language:
        case "OldItalian"_language:
        case "Catalan"_language:
        case "Ukrainian"_language:
        case "Greek"_language:
            return {u"«", u"»", true};
        case "Spanish"_language:
        case "OldSpanish"_language:
            return {u"«¿¡", u"»"};
        case "Armenian"_language:
            return {u"«", u"»։՝՜՞"};
        case "Hebrew"_language:
            // The maqaf joins words, the geresh marks abbreviations and numbers written in letters, and the quotation
            // mark stands for the gershayim of an abbreviation and after the prefixes of a quoted word.
            return {u"₪", u"₪", false, u"־׳\""};
        default:
            return {u"«»„№", u"«»"};
    }
}

bool IsReadable(LanguageId language) {
    return language != "User"_language && language != "Japanese"_language;
}

}  // namespace

// A set travels as a string with one UTF-16 unit per letter. It is emptied and rebuilt from that
// string in both directions, which on saving gives the same set again.
void CLetterSets::Serialize(Cvx::CArchive& archive) {
    for (CLetterSet& set : sets) {
        std::u16string codes;
        for (Letter letter : set)
            codes += static_cast<char16_t>(letter);
        archive.Serialize(codes);
        set = {};
        for (char16_t code : codes) {
            // Checked before the cast, since a loaded string may hold codes that are no letters.
            archive.Check(Tongara::IsValidLetter(code));
            set.Add(static_cast<Letter>(code));
        }
    }
}

Cvx::CPtr<CTextLanguageItem> CTextLanguageItem::Standard(LanguageId language, TextType textType) {
    using enum LetterSetKind;
    const auto item = Cvx::MakeObject<CTextLanguageItem>();
    item->name = Cvx::ToUtf16(Tongara::GetLanguageName(language));
    item->language = language;
    CLetterSets& letters = item->letters;
    if (textType == TextType::E13B || textType == TextType::Index) {
        // These two types get no punctuation, no active flag and no dictionary kind, and return
        // before the language's own alphabet is looked at.
        letters[All] = letters[Alphabet] = LettersOf(textType == TextType::E13B ? u"0123456789⑆⑇⑈⑉" : u"0123456789");
        return item;
    }

    item->flags = LanguageItemFlag::Active;
    item->flags.Set(LanguageItemFlag::RightToLeft,
                    Tongara::GetLanguageProperties(language).Has(Tongara::LanguageProperty::RightToLeft));
    item->kind =
        Morphology::HasDictionary(language) ? LanguageItemKind::BuiltInDictionary : LanguageItemKind::NoDictionary;
    const CLocalSigns local = SignsOf(language);
    // An apostrophe or in-word sign becomes part of the alphabet itself, so that it counts as a
    // letter inside a word and not just as punctuation at its edge.
    letters[Alphabet] =
        Tongara::GetLanguageAlphabet(language) | LettersOf(local.elides ? u"'" : u"") | LettersOf(local.inWords);
    letters[LeadingPunctuation] = LettersOf(u"\"'([{-—$£€#§*•") | LettersOf(local.leading);
    letters[TrailingPunctuation] = LettersOf(u".,:;!?\"')]}-—%*/°©®™†") | LettersOf(local.trailing);
    letters[Subscript] = Tongara::DigitLetters;
    letters[Superscript] = Tongara::DigitLetters;
    // The union must take in the digits and the carry letter by name, as the alphabet and
    // punctuation sets here do not add them.
    letters[All] = letters[Alphabet] | letters[LeadingPunctuation] | letters[TrailingPunctuation] |
                   Tongara::DigitLetters | LettersOf(u"&+=<>@\\_") | CLetterSet{"CARRY"_letter};
    return item;
}

void CTextLanguageItem::Serialize(Cvx::CArchive& archive) {
    SerializeFlags(archive, flags);
    archive.Serialize(name);
    letters.Serialize(archive);
    archive.Serialize(language);
    archive.Serialize(kind);
    archive.Serialize(dictionaryName);
    archive.Serialize(expression);
}

// Only these three sets are merged; the alphabet and the raised and lowered digits stay with the
// item.
void CTextLanguage::Add(Cvx::CPtr<CTextLanguageItem> item) {
    for (LetterSetKind kind :
         {LetterSetKind::All, LetterSetKind::LeadingPunctuation, LetterSetKind::TrailingPunctuation})
        letters[kind] |= item->letters[kind];
    // Must come before the item is stored, for the first one alone sets the direction: Hebrew and
    // then English runs right to left, English and then Hebrew left to right.
    if (items.items.empty())
        flags.Set(TextLanguageFlag::RightToLeft, item->flags.Has(LanguageItemFlag::RightToLeft));
    items.items.push_back(std::move(item));
}

void CTextLanguage::Serialize(Cvx::CArchive& archive) {
    SerializeFlags(archive, flags);
    letters.Serialize(archive);
    archive.Serialize(prohibitingDictionary);
    archive.Serialize(prohibitingExpression);
    archive.Serialize(blockKind);
    // The count goes ahead of the items so that loading knows how many to make.
    int32_t count = items.GetCount();
    archive.Serialize(count);
    if (archive.IsLoading()) {
        // The count is checked before it sizes the vector. Each slot then gets a fresh object,
        // since the loop below loads through the pointers.
        items.items.resize(archive.CheckCount(count, 1));
        std::ranges::generate(items.items, Cvx::MakeObject<CTextLanguageItem>);
    }
    for (const auto& item : items.items)
        item->Serialize(archive);
}

std::vector<std::string> ReadableLanguages() {
    std::vector<std::string> names;
    // Id 0 is passed over. The names are sorted afterwards, so their order says nothing about the
    // ids.
    for (LanguageId language = 1; language < Tongara::languagesCount; language++) {
        if (IsReadable(language))
            names.emplace_back(Tongara::GetLanguageName(language));
    }
    std::ranges::sort(names);
    return names;
}

LanguageId FindReadableLanguage(std::string_view name) {
    for (const std::string& known : ReadableLanguages()) {
        // Case is ignored for ASCII letters alone. The id is looked up by the listed spelling, not
        // the caller's, so "english" finds "English".
        if (Cvx::ToLowerAscii(known) == Cvx::ToLowerAscii(name))
            return Tongara::GetLanguageId(known);
    }
    // Reached when no name matches, which includes the languages that the list leaves out.
    Cvx::GenCheck(ERR_UNKNOWN_LANGUAGE, name);
}

}  // namespace Draveth::Client

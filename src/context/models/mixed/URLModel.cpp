#include "context/models/mixed/URLModel.h"

#include <climits>
#include <functional>

#include "context/analysis/ContextAnalizer.h"
#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

constexpr CLetterSet UrlSeparatorLetters = ": / @"_letters;
constexpr CLetterSet HexDigitLetters = "0 1 2 3 4 5 6 7 8 9 a b c d e f A B C D E F"_letters;
constexpr Letter UrlLabel[] = {"u"_letter, "r"_letter, "l"_letter, ":"_letter, 0};

constexpr std::u16string_view Schemes[] = {u"http://", u"http:",       u"ftp://",    u"ftp:",     u"afs://",
                                           u"news:",   u"nntp:",       u"mid:",      u"cid:",     u"mailto:",
                                           u"wais://", u"prospero://", u"telnet://", u"gopher://"};
constexpr std::u16string_view HostPrefixes[] = {u"www.", u"ftp."};
constexpr std::u16string_view TopLevelDomains[] = {
    u".com", u".net", u".org", u".mil", u".edu", u".gov", u".au", u".be", u".br", u".bg", u".cn", u".cz", u".de",
    u".dk",  u".ee",  u".es",  u".fi",  u".fr",  u".gr",  u".hu", u".hr", u".il", u".it", u".jp", u".lt", u".lv",
    u".nl",  u".no",  u".pl",  u".pt",  u".ro",  u".ru",  u".se", u".sk", u".su", u".tr", u".ua", u".uk"};

// What each familiar part adds to the allowance, in percent.
constexpr int SchemeAllowance = 30;
constexpr int HostPartAllowance = 20;
constexpr int MaxDomainLength = 4;

/// Country codes are too short to be trusted in capitals.
std::vector<CLetterString> LoadWords(std::span<const std::u16string_view> texts, LanguageId language) {
    std::vector<CLetterString> words;
    for (std::u16string_view text : texts) {
        const CLetterString word = CLetterString::FromUnicodeText(text);
        words.push_back(word);
        if (word.Length() > 3)
            words.push_back(word.LinguisticUpperCase(language));
    }
    return words;
}

bool StartsWith(const CContextVariant& variant, int from, int to, LetterView word) {
    return std::ssize(word) <= to - from && variant.CanRead(from, word);
}

/// Settles the word, if it stands at `start`, and moves past it.
bool TakeOpening(CContextVariant& variant, int& start, LetterView word) {
    if (!StartsWith(variant, start, variant.bodyEnd, word))
        return false;
    variant.SetLettersText(start, word);
    variant.lengthAllowance += SchemeAllowance;
    start += static_cast<int>(word.size());
    return true;
}

bool NarrowPercentEscapes(CContextVariant& variant) {
    for (int i = variant.bodyStart; i < variant.bodyEnd; i++) {
        if (!variant.HasCandidate(i, LetterPercent))
            continue;
        variant.SetLetterChar(i, LetterPercent);
        if (i + 3 > variant.bodyEnd || !variant.KeepLettersInSet(i + 1, HexDigitLetters) ||
            !variant.KeepLettersInSet(i + 2, HexDigitLetters))
            return false;
    }
    return true;
}

/// The number of parts between full stops; 0 when the letters are no such name.
int CountSeparatedParts(const CContextVariant& variant, int from, int to, int minPartLength,
                        int maxLastLength = INT_MAX) {
    if (from >= to)
        return 0;
    for (int parts = 1;; parts++) {
        const int dot = variant.FindCandidate(from, to, LetterPeriod);
        const int end = dot < 0 ? to : dot;
        if (end - from < minPartLength || !variant.EachLetterHasCandidateIn(from, end, LatinDigitsPercentLetters))
            return 0;
        if (dot < 0)
            return end - from <= maxLastLength ? parts : 0;
        from = dot + 1;
    }
}

/// `from` is the letter after the slash that ends the host.
bool IsPath(const CContextVariant& variant, int from) {
    for (;;) {
        const int slash = variant.FindCandidate(from, variant.bodyEnd, LetterSlash);
        if (CountSeparatedParts(variant, from, slash < 0 ? variant.bodyEnd : slash, 2) == 0)
            return false;
        if (slash < 0)
            return true;
        from = slash + 1;
    }
}

}  // namespace

CURLModel::CURLModel(CContextAnalizer& analizer) : CModel(analizer, nullptr, 0) {
    RegisterModelClass(ModelClass::URL);
}

int CURLModel::GetLengthAllowancePercent(int length, bool) const {
    static constexpr int ByLength[] = {0, 0, 0, 0, 20, 30, 40, 40, 50, 60, 70, 70, 80, 80, 100};
    return ByLength[std::min(length, 14)];
}

bool CURLModel::PrepareLetterSets() {
    if (!HasLatinLanguage())
        return false;
    language = GetDefaultEnglish();
    ignoresMiddleDotRule = requiresSeparator = allowsEdgeSeparators = true;
    FillBaseLetterSets();
    letterSets(WordPart::Body) |= LatinDigitsPercentLetters | UrlSeparatorLetters;
    letterSets(WordPart::Leading).Add("<"_letter);
    letterSets(WordPart::Trailing).Add(">"_letter);
    separatorLetters |= {LetterPeriod, LetterColon};
    schemes = LoadWords(Schemes, language);
    hostPrefixes = LoadWords(HostPrefixes, language);
    topLevelDomains = LoadWords(TopLevelDomains, language);
    return CModel::PrepareLetterSets();
}

void CURLModel::MatchWord(CVariantList& list) {
    CModel::MatchWord(list);
    list.DeleteIf([&](CContextVariant& variant) { return !MatchAddress(variant); });
    for (CContextVariant& variant : list) {
        variant.lengthAllowance = std::min(variant.lengthAllowance, 100);
        variant.shortestPiece = std::min(variant.shortestPiece, 4);
    }
}

bool CURLModel::MatchAddress(CContextVariant& variant) const {
    variant.lengthAllowance = 0;
    if (!NarrowPercentEscapes(variant))
        return false;
    int start = variant.bodyStart;
    int evidence = TakeOpening(variant, start, UrlLabel) ? 1 : 0;
    if (std::ranges::any_of(schemes, [&](LetterView scheme) { return TakeOpening(variant, start, scheme); }))
        evidence++;
    // A letter that may be "@" makes the word a mail address, which it must then be: it is not tried as a host too.
    const int at = variant.FindCandidate(start, variant.bodyEnd, LetterAt);
    return at >= 0 ? MatchMailAddress(variant, start, at, evidence) : MatchHostAndPath(variant, start, evidence);
}

bool CURLModel::MatchMailAddress(CContextVariant& variant, int start, int at, int evidence) const {
    return CountSeparatedParts(variant, start, at, 0) > 0 && CheckHost(variant, at + 1, variant.bodyEnd, evidence + 1);
}

bool CURLModel::MatchHostAndPath(CContextVariant& variant, int start, int evidence) const {
    const int slash = variant.FindCandidate(start, variant.bodyEnd, LetterSlash);
    const int end = slash < 0 ? variant.bodyEnd : slash;
    // A slash must be followed by a path; one that ends the word leaves an empty last segment.
    if (slash >= 0 && !IsPath(variant, slash + 1))
        return false;
    const int colon = variant.FindCandidate(start, end, LetterColon);
    if (colon >= 0 && (colon + 1 == end || !variant.EachLetterHasCandidateIn(colon + 1, end, Tongara::DigitLetters)))
        return false;
    // The host comes last, as it may leave copies of the variant in the list, and a copy made before the path is
    // checked would outlive a path that fails: "abc.com/x" whose "c" also reads "e" would keep "abc.eom/x", whose
    // one-letter segment rejects the variant it was copied from.
    return CheckHost(variant, start, colon < 0 ? end : colon, evidence);
}

bool CURLModel::CheckHost(CContextVariant& variant, int from, int to, int evidence) const {
    const int parts = CountSeparatedParts(variant, from, to, 2, MaxDomainLength);
    if (parts < 2)
        return false;
    if (ApplyTopLevelDomain(variant, from, to))
        variant.lengthAllowance += HostPartAllowance;
    if (variant.lengthAllowance == 0 && parts + evidence < 3)
        return false;
    if (std::ranges::any_of(hostPrefixes, [&](LetterView prefix) { return StartsWith(variant, from, to, prefix); }))
        variant.lengthAllowance += HostPartAllowance;
    return true;
}

/// Narrows the host's end to the known domains that it can read. Its other readings live on in copies.
bool CURLModel::ApplyTopLevelDomain(CContextVariant& variant, int from, int to) const {
    Cvx::CFastArray<LetterView, 4> domains;
    for (const CLetterString& domain : topLevelDomains)
        if ((domains.empty() || domain.size() == domains.front().size()) && domain.Length() <= to - from &&
            variant.CanRead(to - domain.Length(), domain))
            domains.push_back(domain);
    if (domains.empty())
        return false;

    // "The same letters" are the ending's own: each entry taken has the first one's length and ends the host.
    const int start = to - static_cast<int>(domains.front().size());
    CVX_ASSERT(start >= from);
    for (int i = start; i < to; i++) {
        CVX_ASSERT(
            std::ranges::all_of(domains, [&](LetterView domain) { return domain.size() == domains.front().size(); }));
        const auto isInDomain = [&](Letter letter) {
            return std::ranges::any_of(domains, [&](LetterView domain) { return domain[i - start] == letter; });
        };
        if (!std::ranges::all_of(variant.GetLetters(i), isInDomain)) {
            // The copy goes where the walk over the list has passed, so it is not tested again: the ending's other
            // readings are to survive in it, and tested, "dad.nat" from "dad.net" would fail for want of a known end.
            InsertCopyBefore(variant).KeepLettersIf(i, std::not_fn(isInDomain));
            variant.KeepLettersIf(i, isInDomain);
        }
    }
    return true;
}

}  // namespace Draveth

/*
 * Expands the stems of a Hunspell dictionary with their suffixes and hands every form to the word
 * collector. The affix file is read first, because its SET line decides how both files are
 * decoded. Its suffix rules are then kept by flag, and each stem is tried against the rules of the
 * flags behind its slash. Rules and stems are views into the decoded texts, which must outlive
 * them.
 */
#include "lists/Hunspell.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"
#include "platform/corvix/Text.h"

namespace Draveth::WordLists {
namespace {

using Text = std::u16string_view;

/// The upper half of ISO 8859-7, from 0xA0 on; 0 where the code is not assigned.
constexpr std::array<char16_t, 96> GreekUpperHalf = {
    u'\u00A0', u'\u2018', u'\u2019', u'\u00A3', u'\u20AC', u'\u20AF', u'\u00A6', u'\u00A7', u'\u00A8', u'\u00A9',
    u'\u037A', u'\u00AB', u'\u00AC', u'\u00AD', 0,         u'\u2015', u'\u00B0', u'\u00B1', u'\u00B2', u'\u00B3',
    u'\u0384', u'\u0385', u'\u0386', u'\u00B7', u'\u0388', u'\u0389', u'\u038A', u'\u00BB', u'\u038C', u'\u00BD',
    u'\u038E', u'\u038F', u'\u0390', u'\u0391', u'\u0392', u'\u0393', u'\u0394', u'\u0395', u'\u0396', u'\u0397',
    u'\u0398', u'\u0399', u'\u039A', u'\u039B', u'\u039C', u'\u039D', u'\u039E', u'\u039F', u'\u03A0', u'\u03A1',
    0,         u'\u03A3', u'\u03A4', u'\u03A5', u'\u03A6', u'\u03A7', u'\u03A8', u'\u03A9', u'\u03AA', u'\u03AB',
    u'\u03AC', u'\u03AD', u'\u03AE', u'\u03AF', u'\u03B0', u'\u03B1', u'\u03B2', u'\u03B3', u'\u03B4', u'\u03B5',
    u'\u03B6', u'\u03B7', u'\u03B8', u'\u03B9', u'\u03BA', u'\u03BB', u'\u03BC', u'\u03BD', u'\u03BE', u'\u03BF',
    u'\u03C0', u'\u03C1', u'\u03C2', u'\u03C3', u'\u03C4', u'\u03C5', u'\u03C6', u'\u03C7', u'\u03C8', u'\u03C9',
    u'\u03CA', u'\u03CB', u'\u03CC', u'\u03CD', u'\u03CE', 0};

/// The character set that the SET line of the affixes names; UTF-8 when there is none.
std::string_view CharacterSet(std::string_view affixes) {
    for (size_t start = 0; start < affixes.size();) {
        // A last line without an end gives npos, which min turns into the size, so that start then
        // passes the end and the loop stops.
        const size_t end = std::min(affixes.find('\n', start), affixes.size());
        if (std::string_view line = affixes.substr(start, end - start); line.starts_with("SET ")) {
            line.remove_prefix(4);
            return line.substr(0, line.find_first_of(" \t\r"));
        }
        start = end + 1;
    }
    return "UTF-8";
}

// Outside UTF-8 each byte becomes exactly one UTF-16 unit. A character set other than the three
// known here throws, so no word is added from it.
std::u16string Decode(std::string_view bytes, std::string_view characterSet) {
    if (characterSet == "UTF-8")
        return Cvx::ToUtf16(bytes);
    const bool isGreek = characterSet == "ISO8859-7";
    if (!isGreek && characterSet != "ISO8859-1")
        throw Cvx::CException("Hunspell data in " + std::string(characterSet) + " is not understood.");
    std::u16string text(bytes.size(), u'\0');
    // The parameter must be unsigned, or bytes from 0x80 on could be negative and miss the table.
    // In Greek, 0xE1 takes entry 65, U+03B1, while 0xD2 takes entry 50, which is 0, and becomes
    // U+FFFD.
    std::ranges::transform(bytes, text.begin(), [&](unsigned char byte) {
        // An unassigned code cannot belong to a word, and the replacement character keeps the word out.
        const char16_t greek = byte >= 0xA0 ? GreekUpperHalf[byte - 0xA0] : byte;
        return !isGreek ? char16_t{byte} : greek != 0 ? greek : u'\uFFFD';
    });
    return text;
}

struct CSuffixRule {
    Text removed;
    Text added;
    /// How the stem must end: letters, dots for any letter, and classes in brackets.
    Text condition;
};

/// Takes the last element off the condition and tests the letter with it.
bool TakeAndTest(Text& condition, char16_t letter) {
    // The condition must not be empty, or size() - 1 would wrap; Fits sees to that. From
    // "[^aeiou]y" the first call takes "y" and the next the whole class.
    const size_t start = condition.ends_with(u']') ? condition.rfind(u'[') : condition.size() - 1;
    const Text element = condition.substr(start == Text::npos ? 0 : start);
    condition.remove_suffix(element.size());
    // For a class that starts with "[^" the result of the search is reversed: "r" is not found in
    // "[^aeiou]", so it passes, and "a" is found, so it fails.
    return element == u"." || (element.find(letter) != Text::npos) != element.starts_with(u"[^");
}

// Compares from the end of the stem backwards: "[^aeiou]y" fits "try" but not "play". A condition
// with more elements than the stem has letters fails. The last test also ensures that the caller
// can cut the removed ending off without wrapping.
bool Fits(const CSuffixRule& rule, Text stem) {
    Text condition = rule.condition;
    for (size_t i = stem.size(); !condition.empty(); i--)
        if (i == 0 || !TakeAndTest(condition, stem[i - 1]))
            return false;
    return stem.ends_with(rule.removed);
}

std::multimap<char16_t, CSuffixRule> ParseRules(Text text) {
    const auto letters = [](Text field) { return field == u"0" ? Text() : field; };
    std::multimap<char16_t, CSuffixRule> rules;
    // A header such as "SFX A Y 1" has four fields and is passed over; "SFX A 0 а ." has five and
    // is a rule that removes nothing.
    for (Text line : Split(text, u"\r\n"))
        if (const auto fields = Split(line, u" \t"); fields.size() >= 5 && fields[0] == u"SFX")
            rules.emplace(fields[1].front(), CSuffixRule{letters(fields[2]), letters(fields[3]), fields[4]});
    return rules;
}

}  // namespace

void AddHunspellWords(const std::string& stemsPath, CWordCollector& words) {
    const std::string affixBytes = ReadSourceBytes(Cvx::FileSystem::ReplaceExtension(stemsPath, "aff"));
    const std::string_view characterSet = CharacterSet(affixBytes);
    // The rules keep views of the text.
    const std::u16string affixes = Decode(affixBytes, characterSet);
    const auto rules = ParseRules(affixes);
    const std::u16string stems = Decode(ReadSourceBytes(stemsPath), characterSet);
    int entries = 0, taken = 0;
    const auto add = [&](Text word) {
        entries++;
        taken += words.Add(word);
    };
    for (Text line : Split(stems, u"\r\n")) {
        // Without a slash the whole line is the stem, and the loop over the flags below has
        // nothing to do.
        const Text stem = line.substr(0, line.find(u'/'));
        add(stem);
        for (char16_t flag : line.substr(stem.size())) {
            // A flag may have several rules, and each one that fits adds its own form: removing
            // "y" and adding "ied" makes "tried" from "try".
            for (auto [rule, end] = rules.equal_range(flag); rule != end; ++rule) {
                const CSuffixRule& suffix = rule->second;
                if (Fits(suffix, stem))
                    add(std::u16string(stem.substr(0, stem.size() - suffix.removed.size())).append(suffix.added));
            }
        }
    }
    // Stems and derived forms count alike here, both as entries and as words taken.
    CheckGivesWords(stemsPath, entries, taken);
}

}  // namespace Draveth::WordLists

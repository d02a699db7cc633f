#include "lists/Hunspell.h"

#include <algorithm>
#include <map>

#include "platform/corvix/File.h"

namespace Draveth::WordLists {
namespace {

using Text = std::u16string_view;

struct CSuffixRule {
    Text removed;
    Text added;
    /// How the stem must end: letters, dots for any letter, and classes in brackets.
    Text condition;
};

/// Takes the last element off the condition and tests the letter with it.
bool TakeAndTest(Text& condition, char16_t letter) {
    const size_t start = condition.ends_with(u']') ? condition.rfind(u'[') : condition.size() - 1;
    const Text element = condition.substr(start == Text::npos ? 0 : start);
    condition.remove_suffix(element.size());
    return element == u"." || (element.find(letter) != Text::npos) != element.starts_with(u"[^");
}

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
    for (Text line : Split(text, u"\r\n"))
        if (const auto fields = Split(line, u" \t"); fields.size() >= 5 && fields[0] == u"SFX")
            rules.emplace(fields[1].front(), CSuffixRule{letters(fields[2]), letters(fields[3]), fields[4]});
    return rules;
}

}  // namespace

void AddHunspellWords(const std::string& stemsPath, CWordCollector& words) {
    const std::u16string affixes = ReadText(Cvx::FileSystem::ReplaceExtension(stemsPath, "aff"));
    const auto rules = ParseRules(affixes);
    const std::u16string stems = ReadText(stemsPath);
    for (Text line : Split(stems, u"\r\n")) {
        const Text stem = line.substr(0, line.find(u'/'));
        words.Add(stem);
        for (char16_t flag : line.substr(stem.size())) {
            for (auto [rule, end] = rules.equal_range(flag); rule != end; ++rule) {
                const CSuffixRule& suffix = rule->second;
                if (Fits(suffix, stem))
                    words.Add(std::u16string(stem.substr(0, stem.size() - suffix.removed.size())).append(suffix.added));
            }
        }
    }
}

}  // namespace Draveth::WordLists

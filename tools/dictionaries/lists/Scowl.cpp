#include "lists/Scowl.h"

#include <algorithm>
#include <unordered_map>

#include "platform/corvix/File.h"

namespace Draveth::WordLists {
namespace {

using namespace std::literals;

/// The smaller the size of the list that first has a word, the commoner the word.
struct CSizeClass {
    int size;
    int value;
    /// Shorter words of the class would confirm more misreadings than they would mend.
    size_t shortest;
};
constexpr CSizeClass SizeClasses[] = {{10, 100, 1}, {20, 95, 2}, {35, 85, 2}, {40, 75, 3}, {50, 70, 3},
                                      {55, 60, 3},  {60, 55, 4}, {70, 40, 4}, {80, 25, 5}};

struct CShare {
    const char* name;
    int percent;
    int largestSize = 80;
};
constexpr CShare Spellings[] = {{"english", 100},   {"american", 100},         {"british", 100},
                                {"british_z", 100}, {"variant_1", 85},         {"british_variant_1", 85},
                                {"variant_2", 70},  {"british_variant_2", 70}, {"variant_3", 50}};
constexpr CShare Categories[] = {
    {"words", 100}, {"contractions", 100}, {"upper", 100}, {"proper-names", 100}, {"abbreviations", 50, 40}};

constexpr int SingleLetterValue = 30;
constexpr int ArchaicValue = 40;
/// Archaic inflections are made of words that are worth this much.
constexpr int CommonValue = 80;

using Values = std::unordered_map<std::u16string, int>;

bool IsName(std::u16string_view word) {
    return word.front() >= u'A' && word.front() <= u'Z';
}

std::u16string_view WithoutPossessive(std::u16string_view word) {
    return word.ends_with(u"'s") ? word.substr(0, word.size() - 2) : word;
}

int ValueOf(std::u16string_view word, const CSizeClass& sizeClass) {
    const size_t length = WithoutPossessive(word).size();
    if (length < sizeClass.shortest)
        return 0;
    if (length <= 3 && sizeClass.size > 20)
        return sizeClass.value * (length == 3 ? 3 : 2) / 4;
    return sizeClass.value;
}

void ReadList(const std::string& path, const CSizeClass& sizeClass, int percent, Values& values) {
    const std::u16string text = ReadText(path);
    for (std::u16string_view word : Split(text, u"\r\n")) {
        if (const int value = ValueOf(word, sizeClass) * percent / 100) {
            int& best = values[std::u16string(word)];
            best = std::max(best, value);
        }
    }
}

/// One of SCOWL's files: a spelling and category of words of one size class.
struct CScowlList {
    std::string path;
    CSizeClass sizeClass;
    int percent;
};

std::vector<CScowlList> FindLists(const std::string& folder) {
    std::vector<CScowlList> lists;
    for (const CShare& spelling : Spellings) {
        for (const CShare& category : Categories) {
            for (const CSizeClass& sizeClass : SizeClasses) {
                const std::string name = spelling.name + "-"s + category.name;
                const std::string path = Cvx::FileSystem::Merge(folder, name, std::to_string(sizeClass.size));
                if (sizeClass.size <= category.largestSize && Cvx::FileSystem::Exists(path))
                    lists.push_back({path, sizeClass, spelling.percent * category.percent / 100});
            }
        }
    }
    return lists;
}

Values ReadLists(const std::string& folder) {
    Values values;
    for (const CScowlList& list : FindLists(folder))
        ReadList(list.path, list.sizeClass, list.percent, values);
    return values;
}

/// "knoweth" and "knowest" from "knowing", "lov'd" from "loved", "publick" from "public".
void AddArchaicForms(const std::u16string& word, CWordCollector& words) {
    const auto replaceEnding = [&](std::u16string_view ending, std::u16string_view replacement) {
        if (word.ends_with(ending) && word.size() >= ending.size() + 3)
            words.Add(word.substr(0, word.size() - ending.size()).append(replacement), ArchaicValue);
    };
    replaceEnding(u"ing", u"eth");
    replaceEnding(u"ing", u"est");
    replaceEnding(u"ed", u"'d");
    replaceEnding(u"ic", u"ick");
}

}  // namespace

std::vector<std::string> ScowlListPaths(const std::string& folder) {
    std::vector<std::string> paths;
    for (const CScowlList& list : FindLists(folder))
        paths.push_back(list.path);
    return paths;
}

void AddScowl(const std::string& folder, CWordCollector& words) {
    // In the order of the alphabet, so that the file is the same whatever the hash function.
    const Values values = ReadLists(folder);
    std::vector<std::pair<std::u16string, int>> sorted(values.begin(), values.end());
    std::ranges::sort(sorted);

    int taken = 0;
    for (const auto& [word, value] : sorted) {
        taken += words.Add(word, value);
        if (IsName(word) && word.size() > 2 && word.find(u'\'') == std::u16string::npos)
            words.Add(word + u"'s", value * 3 / 4 + 1);
        if (!IsName(word) && value >= CommonValue)
            AddArchaicForms(word, words);
    }
    // The single letters below come from no list.
    CheckGivesWords(folder, static_cast<int>(sorted.size()), taken);
    for (char16_t letter = u'a'; letter <= u'z'; letter++)
        words.Add({&letter, 1}, SingleLetterValue);
}

}  // namespace Draveth::WordLists

/*
 * Turns text lists of compiled recognition rules into a rule file, and reports on how well those
 * lists fit. Bindings are parsed and checked first; the same lists then feed a trial of the rules
 * against samples, the building of the program table, and a count of how many rules are in use.
 * Programs are referred to by their index in one growing vector, so entries are only appended.
 * Named programs go in after the bound ones, because the compatibility word is computed from the
 * bound programs alone. Malformed input raises an exception that gives the file and, where one
 * line is to blame, its number.
 */
#include "training/RuleBinding.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>
#include <set>
#include <sstream>

#include "Parallel.h"
#include "classify/structural/rules/FirstLevelDecision.h"
#include "classify/structural/rules/RuleContext.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"
#include "platform/corvix/Text.h"
#include "rules/a/ModuleA.h"
#include "rules/b/ModuleB.h"

namespace Draveth::Patterns {

namespace {

/// The characters whose rules the matrix checks, and the most samples of each in each font.
constexpr std::string_view MatrixCharacters = "/0123456789ABCDEFGHKLMNOPRSTUVXZabcdeghklnpqrstz";
constexpr int MostSamplesPerFont = 4;

// The order matters: the values index both the names in NameOfAnswer and the counters in CTally,
// so a new value needs a place in each.
enum class Answer : uint8_t { DontKnow, Approved, Rejected, Failed };

struct COutcome {
    Answer answer = Answer::DontKnow;
    /// Where the rule decided, or the check that it failed; 0 when it raised another error.
    uint32_t line = 0;
    // Borrowed from the rule's outcome, not owned; it is read only when `line` is not 0.
    const char* file = "";
};

// A rule that did not complete counts as failed whatever it had written to the record before it
// stopped. The record is new for each call, so no decision carries over from one rule to the next,
// while the context is the caller's and is shared.
COutcome Ask(const Rules::CFirstLevelSlot& row, CCalligraphAnalyzerContext& context) {
    CStructFirstLevelDecision record;
    const Rules::CFirstLevelOutcome outcome = Rules::TryRule(row, context, record);
    const Answer answer = outcome.end != Rules::RuleEnd::Completed     ? Answer::Failed
                          : record.State() == StructDecision::Approved ? Answer::Approved
                          : record.State() == StructDecision::Rejected ? Answer::Rejected
                                                                       : Answer::DontKnow;
    return {answer, outcome.line, outcome.file};
}

std::string NameOfAnswer(Answer answer) {
    constexpr const char* names[] = {"don't know", "approved", "rejected", "failed a check"};
    return names[static_cast<int>(answer)];
}

/// The answers of one rule to the samples of one grapheme.
struct CTally {
    int count = 0;
    // Indexed by Answer, one counter for each value.
    int answers[4] = {};
    std::map<std::string, int> fontsApproving;  ///< samples approved in each family, against all in it
    std::map<std::string, int> fontSamples;

    // An empty tally gives 0 instead of dividing by zero, so a grapheme without samples prints as
    // 0%.
    double Share(Answer answer) const { return count == 0 ? 0 : static_cast<double>(answers[int(answer)]) / count; }
};

// Padded to three digits to keep the report's columns aligned: 0.5 gives " 50%" and 1 gives
// "100%".
std::string Percent(double share) {
    return Cvx::Format("%3.0f%%", 100 * share);
}

/// Calls `read` with the words of each line of a text file that holds any, and the line's number; # starts a comment.
template <class Read>
void ForEachLine(const std::string& fileName, Read read) {
    std::istringstream lines(Cvx::ReadTextFile(fileName));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank and comment lines are dropped, so that error messages match the
        // line numbers an editor shows.
        number++;
        // Without a # `find` gives npos and the whole line is kept. "12 A runs # note" becomes "12
        // A runs", and a line with only a comment becomes empty and is skipped below.
        std::istringstream words(std::string(Cvx::Trim(line.substr(0, line.find('#')))));
        if (words.peek() != std::char_traits<char>::eof())
            read(words, number);
    }
}

}  // namespace

std::span<const CRuleModuleName> RuleModules() {
    // Static, since the returned span points into this array and must outlive the call.
    static const CRuleModuleName modules[] = {{Rules::ModuleA(), 'A'}, {Rules::ModuleB(), 'B'}};
    return modules;
}

// The id must belong to a listed module; an unknown one is a programming error and is asserted,
// not reported.
const CRuleModuleName& RuleModuleById(uint32_t id) {
    const auto found =
        std::ranges::find(RuleModules(), id, [](const CRuleModuleName& name) { return name.module.Id(); });
    CVX_ASSERT(found != RuleModules().end());
    return *found;
}

// The result is sorted by grapheme and holds each grapheme at most once. One slot may still appear
// under several graphemes.
std::vector<CFirstLevelBinding> ReadFirstLevelBindings(const std::string& fileName) {
    std::vector<CFirstLevelBinding> bindings;
    ForEachLine(fileName, [&](std::istringstream& words, int number) {
        CFirstLevelBinding binding;
        std::string name, runs;
        // The order of the tests matters: the words are read first, and the later tests look at
        // values only if all three were there. The name is checked here so that the lookup below
        // gets a known one.
        if (!(words >> binding.slot >> name >> runs) || !IsGraphemeName(name) || (runs != "runs" && runs != "waits") ||
            Rules::ModuleA().FindFirstLevel(binding.slot) == nullptr)
            throw Cvx::CException(
                Cvx::Format("%s, line %d: expected a slot of a first-level rule, a grapheme, and "
                            "\"runs\" or \"waits\"",
                            fileName.c_str(), number));
        binding.grapheme = GraphemeByName(name);  // a name of the file, so by the wide lookup, as tested
        binding.runsByDefault = runs == "runs";
        bindings.push_back(binding);
    });
    // Sorting puts equal graphemes side by side, which the search for adjacent duplicates relies
    // on.
    std::ranges::sort(bindings, {}, &CFirstLevelBinding::grapheme);
    const auto twice = std::ranges::adjacent_find(bindings, {}, &CFirstLevelBinding::grapheme);
    if (twice != bindings.end())
        throw Cvx::CException(fileName + " binds two rules to " + NameOf(twice->grapheme));
    return bindings;
}

// Works in three steps: pick a limited set of samples, run every first-level rule of module A on
// each, then sum up the answers rule by rule into one line of text each.
std::string FirstLevelMatrix(const CSamples& samples, const std::vector<CFirstLevelBinding>& bindings,
                             const CSampleMaker& maker) {
    std::set<Grapheme> characters;
    for (const char character : MatrixCharacters)
        characters.insert(GraphemeByNameA(std::string_view(&character, 1)));
    std::vector<const CSample*> chosen;
    std::map<std::pair<Grapheme, uint16_t>, int> taken;
    for (const CSample& sample : samples) {
        // The counter is touched only for wanted characters, and it is compared before it grows:
        // the first four samples of a character in a font see 0 to 3 and are taken, the fifth sees
        // 4 and is not. Which ones are taken thus depends on the order of the corpus.
        if (characters.contains(sample.grapheme) && taken[{sample.grapheme, sample.font}]++ < MostSamplesPerFont)
            chosen.push_back(&sample);
    }

    const Rules::CFirstLevelTable rows = Rules::ModuleA().FirstLevel();
    // Sized before the parallel loop, so that each task fills only its own element and needs no
    // lock. Within an element the outcomes follow the order of `rows`, which is what lets
    // outcomes[i][r] be read below.
    std::vector<std::vector<COutcome>> outcomes(chosen.size());
    ForEachInParallel(chosen.size(), [&](size_t i) {
        // One context serves all the rules tried on a sample, and it stays within one task.
        CCalligraphAnalyzerContext context(Cvx::MakeObject<CRecognizerImage>(chosen[i]->image), u"Normal", {});
        for (const Rules::CFirstLevelSlot& row : rows)
            outcomes[i].push_back(Ask(row, context));
    });

    std::string text = Cvx::Format(
        "First-level rules on %zu upright samples of %zu characters. Own: the bound grapheme's share approved and "
        "rejected, and the families in which most are approved. Others: the share of all other characters' samples.\n",
        chosen.size(), characters.size());
    text += "slot  bound  own approved rejected  families  others approved rejected  approves most  leaves most at\n";
    for (size_t r = 0; r < rows.size(); r++) {
        // If several graphemes share the slot, this finds the first of them in the order of the
        // bindings.
        const auto binding = std::ranges::find(bindings, rows[r].slot, &CFirstLevelBinding::slot);
        std::map<Grapheme, CTally> tallies;
        CTally others;
        std::map<std::string, int> places;
        for (size_t i = 0; i < chosen.size(); i++) {
            const COutcome& outcome = outcomes[i][r];
            const bool isOwn = binding != bindings.end() && chosen[i]->grapheme == binding->grapheme;
            // Each sample counts for its own grapheme, and also for the others unless it is of the
            // bound grapheme. For an unbound rule no sample is its own, so `others` covers them
            // all.
            for (CTally* tally : {&tallies[chosen[i]->grapheme], isOwn ? nullptr : &others}) {
                if (tally == nullptr)
                    continue;
                tally->count++;
                tally->answers[int(outcome.answer)]++;
                const std::string& family = maker.FamilyOf(*chosen[i]);
                tally->fontSamples[family]++;
                // Adding even a zero creates the family's entry, so both maps have the same keys
                // and the `at` below finds each family.
                tally->fontsApproving[family] += outcome.answer == Answer::Approved;
            }
            // A bound rule is judged by where it leaves its own grapheme's samples; an unbound one
            // has none, so all samples count.
            if (isOwn || binding == bindings.end()) {
                places[outcome.line == 0
                           ? NameOfAnswer(outcome.answer)
                           : Cvx::Format("%s:%u %s", std::filesystem::path(outcome.file).filename().c_str(),
                                         outcome.line, NameOfAnswer(outcome.answer).c_str())]++;
            }
        }

        std::string own = "    -        -       -   ";
        if (binding != bindings.end()) {
            // Indexing adds an empty tally when no chosen sample has the bound grapheme; the row
            // then shows 0% and 0/0 families.
            const CTally& tally = tallies[binding->grapheme];
            int approving = 0;
            // A family counts only with a strict majority: 3 approved of 4 gives 6 > 4 and counts,
            // 2 of 4 gives 4 > 4 and does not.
            for (const auto& [family, count] : tally.fontSamples)
                approving += 2 * tally.fontsApproving.at(family) > count;
            own = Cvx::Format("%s %s %s %4d/%-3zu", NameOf(binding->grapheme).c_str(),
                              Percent(tally.Share(Answer::Approved)).c_str(),
                              Percent(tally.Share(Answer::Rejected)).c_str(), approving, tally.fontSamples.size());
        }
        std::vector<std::pair<double, Grapheme>> approved;
        for (const auto& [grapheme, tally] : tallies)
            approved.emplace_back(tally.Share(Answer::Approved), grapheme);
        // Highest share first; equal shares are ordered by the higher grapheme code, so the report
        // does not vary between runs.
        std::ranges::sort(approved, std::greater{});
        std::string most;
        // Lists at most three graphemes. The shares descend, so the first zero ends the list.
        for (size_t k = 0; k < std::min<size_t>(3, approved.size()) && approved[k].first > 0; k++)
            most += Cvx::Format("%s %s ", NameOf(approved[k].second).c_str(), Percent(approved[k].first).c_str());
        // A small corpus may hold no sample of the bound grapheme, and then the rule left nowhere.
        const auto commonest = std::ranges::max_element(places, {}, &std::pair<const std::string, int>::second);
        // The sum of all places is the number of samples considered, against which the commonest
        // place is given as a share; the division below uses at least 1 in case there were none.
        const int total = std::accumulate(places.begin(), places.end(), 0,
                                          [](int sum, const auto& place) { return sum + place.second; });
        const std::string leftAt = commonest == places.end() ? "-" : commonest->first;
        const int leftThere = commonest == places.end() ? 0 : commonest->second;
        text += Cvx::Format("%4d  %-5s  %s  %s %s  %-26s %s (%s)\n", rows[r].slot,
                            binding != bindings.end() ? NameOf(binding->grapheme).c_str() : "-", own.c_str(),
                            Percent(others.Share(Answer::Approved)).c_str(),
                            Percent(others.Share(Answer::Rejected)).c_str(), most.c_str(), leftAt.c_str(),
                            Percent(static_cast<double>(leftThere) / std::max(1, total)).c_str());
    }
    return text;
}

CStructCodeFile MakeStructCodeFile(const std::vector<CFirstLevelBinding>& firstLevel,
                                   const std::vector<CDiffBinding>& differential) {
    CStructCodeFile file;
    // The index in the program table of each module and slot already added, so that a rule bound
    // to several graphemes or pairs gets one program that all its records share.
    std::map<std::pair<uint32_t, int>, int> programs;
    const auto programOf = [&](uint32_t module, int slot, Qel::FunctionShape shape) {
        // The table's size is taken before the push, so it is the index that the new program is
        // about to get. For a known rule nothing is inserted, the old index is returned, and the
        // shape of the first request stands.
        const auto [place, isNew] =
            programs.try_emplace({module, slot}, static_cast<int>(file.assembly.programs.size()));
        if (isNew) {
            // The name is the module's letter and the slot padded to three digits: letter B and
            // slot 7 give "B007".
            file.assembly.programs.push_back(
                Qel::CQelProgram::Native(Cvx::ToUtf16(Cvx::Format("%c%03d", RuleModuleById(module).letter, slot)),
                                         {module, static_cast<uint32_t>(slot)}, shape));
        }
        return place->second;
    };
    for (const CFirstLevelBinding& binding : firstLevel)
        file.firstLevel.push_back({{binding.grapheme},
                                   binding.runsByDefault,
                                   programOf(RuleModuleAId, binding.slot, Qel::FunctionShape::FirstLevel)});
    for (const CDiffBinding& binding : differential)
        file.differential.push_back(
            {binding.ids, programOf(binding.module, binding.slot, Qel::FunctionShape::Differential)});
    // The records hold program indices, so sorting them leaves the program table and its order
    // untouched.
    std::ranges::sort(file.firstLevel, {}, [](const auto& record) { return record.id.grapheme; });
    std::ranges::sort(file.differential, {}, &CStructCodeFile::CDiffRecord::ids);

    // Trained weights belong to one choice of rules.
    uint32_t word = 0x811C9DC5;
    // Each step mixes the value in and then multiplies, with unsigned wrap-around, so the order of
    // the programs counts as well as their slots. That order is the order of the bindings passed
    // in, first-level ones before differential ones.
    for (const auto& program : file.assembly.programs) {
        word = (word ^ program.binding->entrySlot) * 0x01000193;
        // Module A's rules count by slot alone, as they did before there was another module.
        if (program.binding->moduleId != RuleModuleAId)
            word = (word ^ program.binding->moduleId) * 0x01000193;
    }
    // Packs a pair into one number, the first grapheme in the upper half: 0x41 and 0x42 give
    // 0x00410042. The records are already sorted here, so this part does not depend on the order
    // of the input.
    for (const auto& record : file.differential)
        word = (word ^ (record.ids.first.grapheme << 16 | record.ids.second.grapheme)) * 0x01000193;
    file.assembly.compatibilityWord = word;
    return file;
}

// Each program is checked completely before it is added, so the result holds only programs whose
// named functions exist and whose names differ from one another.
std::vector<CNamedProgram> ReadNamedPrograms(const std::string& fileName) {
    std::vector<CNamedProgram> programs;
    ForEachLine(fileName, [&](std::istringstream& words, int number) {
        CNamedProgram program;
        std::string letter;
        // Returns the exception instead of throwing it, so that each place of use shows a `throw`
        // and plainly ends there.
        const auto fail = [&](const char* what) {
            return Cvx::CException(Cvx::Format("%s, line %d: %s", fileName.c_str(), number, what));
        };
        if (!(words >> program.name >> letter >> program.entry))
            throw fail("expected a program name, a module's letter and a slot, then the names of its functions");
        const auto found = std::ranges::find_if(
            RuleModules(), [&](const CRuleModuleName& name) { return letter.size() == 1 && name.letter == letter[0]; });
        if (found == RuleModules().end())
            throw fail("no module has that letter");
        program.module = found->module.Id();
        // A "-" still takes its place in the list, since position gives the slot: with entry 10,
        // "F - G" puts F at slot 10 and G at slot 12.
        for (std::string function; words >> function;)
            program.functions.push_back(function == "-" ? std::u16string() : Cvx::ToUtf16(function));

        // The functions must lie in the unit that holds the entry, for the engine binds them from there on.
        const Rules::CRuleModule& rules = found->module;
        // The first unit start above the entry is the end of the entry's unit. With starts 0, 20
        // and 45, entry 22 gives 45, so up to 23 functions fit. An entry at or past the last start
        // listed finds no end and is refused.
        const auto unitEnd = std::ranges::upper_bound(rules.UnitStarts(), static_cast<uint32_t>(program.entry));
        // The test against the end of the list comes before `unitEnd` is dereferenced, and must
        // stay there.
        if (program.entry < 0 || program.entry >= rules.SlotCount() || unitEnd == rules.UnitStarts().end() ||
            program.functions.empty() || program.entry + std::ssize(program.functions) > static_cast<int>(*unitEnd))
            throw fail("the functions do not lie in one unit of compiled rules");
        // A sub-function that the unit's own functions call directly has no slot function, and no caller can name it.
        for (size_t i = 0; i < program.functions.size(); i++) {
            if (!program.functions[i].empty() && rules.Function(program.entry + static_cast<int>(i)) == nullptr)
                throw fail("a named function's slot holds no compiled function");
        }
        if (std::ranges::all_of(program.functions, &std::u16string::empty))
            throw fail("the program names none of its functions");
        if (std::ranges::count(programs, program.name, &CNamedProgram::name) != 0)
            throw fail("the program is named twice");
        programs.push_back(std::move(program));
    });
    return programs;
}

// Appends only, so the program indices in the existing records stay valid.
void AddNamedPrograms(CStructCodeFile& file, const std::vector<CNamedProgram>& named) {
    for (const CNamedProgram& program : named) {
        Qel::CQelProgram added{Cvx::ToUtf16(program.name),
                               Qel::CQelNativeBinding{program.module, static_cast<uint32_t>(program.entry)},
                               {},
                               {}};
        const Rules::CRuleModule& rules = RuleModuleById(program.module).module;
        for (size_t i = 0; i < program.functions.size(); i++) {
            // A slot without a compiled function still gets an entry, of the helper shape, because
            // the functions are matched to slots by position. ReadNamedPrograms lets such a slot
            // through only when it is unnamed.
            const Qel::INativeFunction* native = rules.Function(program.entry + static_cast<int>(i));
            added.functions.push_back(Qel::CQelFunction::OfShape(
                native != nullptr ? native->Shape() : Qel::FunctionShape::Helper, program.functions[i]));
        }
        // Taken before the push, so it is the index of the program added on the next line.
        file.modules.push_back(static_cast<int>(file.assembly.programs.size()));
        file.assembly.programs.push_back(std::move(added));
    }
}

std::string DescribeBoundSlots(const std::vector<CFirstLevelBinding>& firstLevel,
                               const std::vector<CDiffBinding>& differential) {
    constexpr int RangeWidth = 100;
    // Built and bound rules of each range, by the range's first slot.
    using CCounts = std::map<int, std::pair<int, int>>;
    // Sums the ranges into a total and gives an empty string when nothing is built, which drops
    // the line from the report.
    const auto describe = [&](char letter, const char* kind, const CCounts& counts) {
        int built = 0, bound = 0;
        std::string ranges;
        for (const auto& [start, count] : counts) {
            built += count.first;
            bound += count.second;
            ranges += Cvx::Format(" %d-%d: %d of %d;", start, start + RangeWidth - 1, count.second, count.first);
        }
        return built == 0 ? std::string()
                          : Cvx::Format("  module %c, %s: %d of %d built rules bound;%s\n", letter, kind, bound, built,
                                        ranges.c_str());
    };
    std::string text = "Bound rules, by range of slots:\n";
    for (const CRuleModuleName& name : RuleModules()) {
        const uint32_t id = name.module.Id();
        CCounts firstLevelCounts, differentialCounts;
        for (const Rules::CFirstLevelSlot& row : name.module.FirstLevel()) {
            // A row without a rule is not built and enters neither count.
            if (row.rule == nullptr)
                continue;
            // Integer division rounds down to the start of the range: slot 257 gives 200, counted
            // under 200-299.
            auto& count = firstLevelCounts[row.slot / RangeWidth * RangeWidth];
            count.first++;
            // The && makes this 0 or 1, so a rule bound to several graphemes counts once and
            // `bound` cannot exceed `built`. For other modules it is 0, even where a slot number
            // is the same.
            count.second += id == RuleModuleAId && std::ranges::count(firstLevel, row.slot, &CFirstLevelBinding::slot);
        }
        for (const Rules::CDiffSlot& row : name.module.Differential()) {
            auto& count = differentialCounts[row.slot / RangeWidth * RangeWidth];
            count.first++;
            // Slots repeat between modules, so both module and slot must match; a rule that serves
            // several pairs counts once.
            count.second += std::ranges::any_of(differential, [&](const CDiffBinding& binding) {
                return binding.module == id && binding.slot == row.slot;
            });
        }
        text += describe(name.letter, "first-level", firstLevelCounts) +
                describe(name.letter, "differential", differentialCounts);
    }
    return text;
}

}  // namespace Draveth::Patterns

#pragma once

namespace Draveth {

class CPunctSequences;
class ITextLanguage;

/// Gathers the punctuation that the languages of the set put before and after their words.
void BuildLanguageGroups(const ITextLanguage& languageSet, CPunctSequences& leading, CPunctSequences& trailing);

}  // namespace Draveth

#pragma once

#include "context/compare/RuleMap.h"

// Each table is defined with its rules. The word rules judge language and punctuation, the shape rules the pieces.
namespace Draveth::ComparatorRules {

extern const CBonusTable WordBonuses;
extern const CRuleTable<SecondBonusRule> WordSecondBonuses;
extern const CRuleTable<CompareRule> WordComparisons;
extern const CRuleTable<StretchRule> WordStretches;
extern const CRuleTable<SplitRule> WordSplits;

extern const CBonusTable ShapeBonuses;
extern const CRuleTable<SecondBonusRule> ShapeSecondBonuses;
extern const CRuleTable<CompareRule> ShapeComparisons;
extern const CRuleTable<StretchRule> ShapeStretches;
extern const CRuleTable<SplitRule> ShapeSplits;
extern const std::span<const CPairRule> DecisiveRules;

// Rules that serve twice, or fill a file of their own.
BonusRule LanguageBonus;
BonusRule BadTranslationBonus;
CompareRule RomeNumbersCompare;
CompareRule RightLangCompare;
CompareRule OneLetterDigitCompare;
CompareRule OLetterDigitCompare;

/// The penalty of the marks among the letters from `first` through `last` that look broken off their neighbours.
int DotsPenalty(const CContextVariant& variant, int first, int last);

}  // namespace Draveth::ComparatorRules

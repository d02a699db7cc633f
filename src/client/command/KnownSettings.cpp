/*
 * Holds the catalogue of settings that --set may change, each with the way its value is read.
 * ApplySetting looks up the section and key that the user typed, then picks its test of the value
 * by the kind of the entry found. The table is constant and built at compile time, so there is
 * nothing to set up before the first call and nothing to free. No setting is read or changed here.
 */
#include "client/command/KnownSettings.h"

namespace Draveth::Client {

namespace {

// Section and key are joined by a backslash on the command line: the row for UseCache is typed
// Draveth\Control\UseCache=1, and a font row Fonts\ControlFontSize=9. The search ignores ASCII
// case and stops at the first match, so the order of rows is free, but a second row with the same
// names would never be reached. Flag and Number get the same numeric test, so a flag accepts 7 as
// well; Text accepts whatever is given. A setting without a row here is refused by --set, even if
// some code reads it.
constexpr CKnownSetting Settings[] = {
    {"Draveth\\Binarizer", "FitToSingleCluster", SettingKind::Flag},
    {"Draveth\\Binarizer", "PredefinedThreshold", SettingKind::Number},
    {"Draveth\\Binarizer", "PredefinedThresholdDark", SettingKind::Number},
    {"Draveth\\Binarizer", "PredefinedThresholdLight", SettingKind::Number},
    {"Draveth\\Binarizer", "UsePredefinedThreshold", SettingKind::Flag},
    {"Draveth\\Cache", "CacheUseCompiledCode", SettingKind::Flag},
    {"Draveth\\Cache", "CacheUseOpenBoundCompiledCode", SettingKind::Flag},
    {"Draveth\\Cache", "MaxCacheMemorySize", SettingKind::Number},
    {"Draveth\\Cache", "MaxCachePatternsCount", SettingKind::Number},
    {"Draveth\\Cache", "UseNotDeskewedItalicCache", SettingKind::Flag},
    {"Draveth\\Context", "DontUseSuspiciousMergeCompare", SettingKind::Flag},
    {"Draveth\\Context", "EnableContextSuggest", SettingKind::Flag},
    {"Draveth\\Context", "UseMachinesInGenerator", SettingKind::Flag},
    {"Draveth\\Control", "DisableRecognizerTips", SettingKind::Flag},
    {"Draveth\\Control", "DisableSecondStage", SettingKind::Flag},
    {"Draveth\\Control", "DontPerformFragmentsRecognition", SettingKind::Flag},
    {"Draveth\\Control", "ForcePatternsReload", SettingKind::Flag},
    {"Draveth\\Control", "LinesExtractionOnly", SettingKind::Flag},
    {"Draveth\\Control", "MapTypewriterToNormal", SettingKind::Flag},
    {"Draveth\\Control", "UseCache", SettingKind::Flag},
    {"Draveth\\Control", "UseOpenBoundRecognizer", SettingKind::Flag},
    {"Draveth\\Control", "UseSpellerCache", SettingKind::Flag},
    {"Draveth\\Control", "UseSuperThin", SettingKind::Flag},
    {"Draveth\\Gray", "DontReadGrayImage", SettingKind::Flag},
    {"Draveth\\Hilite", "HiliteAdditionalTranslations", SettingKind::Flag},
    {"Draveth\\Hilite", "HiliteOnlySpaces", SettingKind::Flag},
    {"Draveth\\Omnifont", "OmnifontUseGeometry", SettingKind::Flag},
    {"Draveth\\Omnifont", "RotatedVerticalText", SettingKind::Flag},
    {"Draveth\\Omnifont", "UseContour", SettingKind::Flag},
    {"Draveth\\Omnifont", "UseJapaneseQualityTranslation", SettingKind::Flag},
    {"Draveth\\Omnifont", "UseRaster", SettingKind::Flag},
    {"Draveth\\Omnifont", "UseRasterGeometry", SettingKind::Flag},
    {"Draveth\\Omnifont", "UseRasterSubstitutions", SettingKind::Flag},
    {"Draveth\\Raster", "RasterUseCompiledCode", SettingKind::Flag},
    {"Draveth\\Structural", "NoStructSubstitutionPenaltyArcs", SettingKind::PieceSerials},
    {"Draveth\\Structural", "UseEquivalentSticks", SettingKind::Flag},
    {"Draveth\\Structural", "UseStructApprovalBonus2", SettingKind::Flag},
    {"Draveth\\Structural", "UseStructApprovedSubstitutionBonus", SettingKind::Flag},
    {"Draveth\\Structural", "UseStructBonusOnlyForFirstVar2", SettingKind::Flag},
    {"Draveth\\Structural", "UseStructCertainComma", SettingKind::Flag},
    {"Draveth\\Structural", "UseStructCheckMerge", SettingKind::Flag},
    {"Draveth\\Structural", "UseStructDecisionCompare2", SettingKind::Flag},
    {"Draveth\\Structural", "UseStructHelveticOne", SettingKind::Flag},
    {"Draveth\\Structural", "UseStructHypothesesCompare2", SettingKind::Flag},
    {"Draveth\\Structural", "UseStructLindivDiffPatterns", SettingKind::Flag},
    {"Draveth\\Structural", "UseStructMergeEstimations2", SettingKind::Flag},
    {"Draveth\\Structural", "UseStructOcrBZeroO", SettingKind::Flag},
    {"Draveth\\Structural", "UseStructRegularDiffPatterns", SettingKind::Flag},
    {"Draveth\\Structural", "UseStructRejectPenalty", SettingKind::Flag},
    {"Draveth\\Structural", "UseStructResultInGenerator2", SettingKind::Flag},
    {"Draveth\\Training", "GraphemesTrainingMode", SettingKind::Flag},
    {"Draveth\\Training", "InsertSymbolDlgX", SettingKind::Number},
    {"Draveth\\Training", "InsertSymbolDlgY", SettingKind::Number},
    {"Draveth\\Training", "NotTrainedImageColor", SettingKind::Number},
    {"Draveth\\Training", "PatternImageBorderColor", SettingKind::Number},
    {"Draveth\\Training", "PatternsIsReportView", SettingKind::Flag},
    {"Draveth\\Training", "TrainingTrackerColor", SettingKind::Number},
    {"Draveth\\Training", "TrainingTrackerHandleSize", SettingKind::Number},
    {"Fonts", "ControlFontName", SettingKind::Text},
    {"Fonts", "ControlFontSize", SettingKind::Number},
    {"Fonts", "RichEditAutoFont", SettingKind::Flag},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed. Each call views
// the same static array, which is why ApplySetting may compare an iterator from one call with the
// end from another, and go on using the entry after the temporary span is gone. Returning a
// container by value would break both.
std::span<const CKnownSetting> KnownSettings() {
    return Settings;
}

}  // namespace Draveth::Client

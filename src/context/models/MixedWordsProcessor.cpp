#include "context/models/MixedWordsProcessor.h"

#include "context/analysis/ContextAnalizer.h"
#include "context/models/UnmodelWord.h"
#include "context/models/mixed/AbbreviationsModel.h"
#include "context/models/mixed/DualLangWordModel.h"
#include "context/models/mixed/FilePathModel.h"
#include "context/models/mixed/MixedWithDigitsModel.h"
#include "context/models/mixed/NumberPlusSuffixModel.h"
#include "context/models/mixed/PhoneNumberModel.h"
#include "context/models/mixed/PrefixPlusNumberModel.h"
#include "context/models/mixed/RomeNumbersModel.h"
#include "context/models/mixed/URLModel.h"

namespace Draveth {

// The order matters: of two equal variants, that of the earlier model wins.
CMixedWordsProcessor::CMixedWordsProcessor(CContextAnalizer& analizer, int pass)
    : CLanguageProcessor(analizer, ProcessorPriority::MixedWords, pass, nullptr) {
    if (analizer.HasLanguageOfPass(pass))
        AddCommonModels();
    // The client's item list and its count are asked afresh at every step, not taken from the analyser's copy; so
    // the alphabet class is asked by the item, which the analyser finds in its copy or measures itself.
    const ITextLanguage& language = analizer.LanguageSet();
    const auto count = [&] { return language.GetItems().GetCount(); };
    const auto item = [&](int i) -> const ITextLanguageItem& { return language.GetItems().GetAt(i); };
    const auto isServed = [&](int i) { return IsActive(item(i)) && PassOf(item(i)) == pass; };
    for (int i = 0; i < count(); i++) {
        if (!isServed(i))
            continue;
        if (pass == 0)
            AddLanguageModels(item(i));
        for (int j = i + 1; j < count(); j++) {
            if (isServed(j) &&
                analizer.GetLanguageAlphabetClass(item(j)) != analizer.GetLanguageAlphabetClass(item(i))) {
                AddModel<CDualLangWordModel>(analizer, item(i), item(j));
                AddModel<CMixedWithDigitsModel>(analizer, item(i), item(j));
            }
        }
    }
}

void CMixedWordsProcessor::AddCommonModels() {
    AddModel<CMixedUnmodelWord>(analizer, Pass());
    if (Pass() == 0) {
        AddModel<CRomeNumbersModel>(analizer);
        AddModel<CURLModel>(analizer);
        AddModel<CFilePathModel>(analizer);
    }
}

void CMixedWordsProcessor::AddLanguageModels(const ITextLanguageItem& language) {
    AddModel<CLangDigitWordModel>(analizer, language);
    AddModel<CAbbreviationsModel>(analizer, language);
    AddModel<CNumberPlusSuffixModel>(analizer, language);
    AddModel<CPrefixPlusNumberModel>(analizer, language);
    AddModel<CPhoneNumberModel>(analizer, language);
    AddModel<CInnerDigitsModel>(analizer, language);
}

}  // namespace Draveth

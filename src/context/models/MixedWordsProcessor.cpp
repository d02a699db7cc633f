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
    const auto isServed = [&](int i) {
        const ITextLanguageItem& item = *analizer.Items()[i];
        return IsActive(item) && PassOf(item) == pass;
    };
    for (int i = 0; i < std::ssize(analizer.Items()); i++) {
        if (!isServed(i))
            continue;
        if (pass == 0)
            AddLanguageModels(*analizer.Items()[i]);
        for (int j = i + 1; j < std::ssize(analizer.Items()); j++) {
            if (isServed(j) && analizer.GetAlphabetClass(j) != analizer.GetAlphabetClass(i)) {
                AddModel<CDualLangWordModel>(analizer, *analizer.Items()[i], *analizer.Items()[j]);
                AddModel<CMixedWithDigitsModel>(analizer, *analizer.Items()[i], *analizer.Items()[j]);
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

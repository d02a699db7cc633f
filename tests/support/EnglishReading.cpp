/*
 * Makes its own services current, adds English parameters to their pool, loads the patterns for
 * the pool's graphemes and selects the parameters through the block.
 */
#include "support/EnglishReading.h"

#include "client/objects/RecognizerParams.h"
#include "engine/session/RecognizerPatternsManager.h"

namespace Draveth::Testing {

CEnglishReading::CEnglishReading()
    : session([] {
          Cvx::CPtr<IRecognizerSession> created = CreateRecognizerSession();
          Client::CRecognizerParams::RegisterClasses();
          return created;
      }()),
      previous(IFragmentServices::SetCurrent(&services)) {
    Client::CRecognizerParams params;
    params.language->Add(Client::CTextLanguageItem::Standard(Client::FindReadableLanguage("English"), {}));
    block.paramsId = services.Pool().AddParams(params);
    StandardPatterns().LoadPatterns(services.Pool().CollectGraphemes(0));
    services.SelectBlockParams(block);
}

// The request is ended and the services reset while they are still current; only then does the
// previous pointer return.
CEnglishReading::~CEnglishReading() {
    services.EndRequest();
    services.Reset();
    IFragmentServices::SetCurrent(previous);
}

}  // namespace Draveth::Testing

/*
 * Registers the parameter classes by name and passes the parameters through an archive field by
 * field, so the order of the calls is the stored format.
 */
#include "client/objects/RecognizerParams.h"

#include "client/objects/SerializedFlags.h"
#include "platform/corvix/Factory.h"

namespace Draveth::Client {

void CRecognizerParams::RegisterClasses() {
    Cvx::RegisterClass<CRecognizerParams>("ClientRecognizerParams");
    Cvx::RegisterClass<CTextLanguage>("ClientTextLanguage");
}

void CRecognizerParams::Serialize(Cvx::CArchive& archive) {
    SerializeFlags(archive, flags);
    archive.Serialize(textType);
    // Goes through the object already held, so `language` must not be null.
    language->Serialize(archive);
    archive.Serialize(userPatternsPath);
    archive.Serialize(hiliteLevel);
    archive.Serialize(trainingFontName);
    archive.Serialize(trainingFontSize);
}

}  // namespace Draveth::Client

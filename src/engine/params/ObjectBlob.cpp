#include "engine/params/ObjectBlob.h"

#include "platform/corvix/Archive.h"
#include "platform/corvix/Factory.h"

namespace Draveth {

// The archive writes into bytes of its own, which become the blob's: no second buffer is kept beside them that could
// come to differ from them, so there is nothing to check of the two.
CObjectBlob SaveObjectAsBlob(Cvx::IObject& object) {
    Cvx::CArchive archive = Cvx::CArchive::ForStoring();
    object.Serialize(archive);
    return {archive.Bytes(), Cvx::GetObjectClassName(object)};
}

Cvx::CPtr<Cvx::IObject> LoadObjectFromBlob(const CObjectBlob& blob) {
    Cvx::CPtr<Cvx::IObject> object = Cvx::DoCreateObject(blob.className);
    // The blob stays as it was saved, even for an object that reads fewer bytes than it wrote, so that it still
    // equals the blob of the next registration of the same content.
    Cvx::CArchive archive = Cvx::CArchive::FromBytes(blob.bytes, blob.className);
    object->Serialize(archive);
    return object;
}

}  // namespace Draveth

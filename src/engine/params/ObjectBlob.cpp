#include "engine/params/ObjectBlob.h"

#include "platform/corvix/Archive.h"
#include "platform/corvix/Factory.h"

namespace Draveth {

CObjectBlob SaveObjectAsBlob(Cvx::IObject& object) {
    // The class name is found before the bytes are written, not after: the archive is named after the class in its
    // messages, and an object whose class the factory cannot re-create is refused before any work is done for it.
    std::string className = Cvx::GetObjectClassName(object);
    Cvx::CArchive archive = Cvx::CArchive::ForStoring(className);
    object.Serialize(archive);
    return {archive.Bytes(), std::move(className)};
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

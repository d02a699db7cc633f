// Archives: the fields that every stored file is made of, and the client's objects that the engine keeps as bytes and
// restores. The first byte chooses.

#include "client/objects/RecognizerParams.h"
#include "engine/params/ObjectBlob.h"
#include "fuzz/FuzzInput.h"
#include "platform/corvix/Archive.h"

namespace {

/// Reads fields of every kind in the order that the bytes themselves choose.
void ReadFields(Cvx::CArchive& archive) {
    while (archive.Remaining() > 0) {
        switch (archive.Read<uint8_t>() % 5) {
            case 0:
                archive.ReadSmallValue();
                break;
            case 1:
                archive.ReadString();
                break;
            case 2:
                archive.ReadUnicodeString();
                break;
            case 3:
                archive.ReadArray<int32_t>(archive.Read<int16_t>());
                break;
            default:
                archive.Read<double>();
                break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Draveth;
    static const bool isRegistered = (Client::CRecognizerParams::RegisterClasses(), true);
    (void)isRegistered;
    constexpr std::string_view Classes[] = {"ClientRecognizerParams", "ClientTextLanguage"};
    if (size == 0)
        return 0;
    const std::vector<uint8_t> bytes(data + 1, data + size);
    Fuzzing::Tolerating([&] {
        if (data[0] % 3 == 2) {
            Cvx::CArchive archive = Cvx::CArchive::FromBytes(bytes, "fuzz");
            ReadFields(archive);
            return;
        }
        const CObjectBlob blob{bytes, std::string(Classes[data[0] % 3])};
        SaveObjectAsBlob(*LoadObjectFromBlob(blob));
    });
    return 0;
}

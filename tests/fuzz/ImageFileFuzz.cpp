// Image files of every kind that the client decodes.

#include "client/image/ImageFile.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Draveth;
    const std::string path = Fuzzing::AsFile({data, size});
    Fuzzing::Tolerating([&] {
        Client::CImageFile file(path, 300);
        for (int page = 0; page < 8; page++) {
            bool isAtEnd = false;
            // A page that raises a named error leaves isAtEnd false, so the loop goes on to the
            // next page; the bound of eight ends it if errors keep coming.
            Fuzzing::Tolerating([&] { isAtEnd = !file.NextPage(); });
            if (isAtEnd)
                break;
        }
    });
    return 0;
}

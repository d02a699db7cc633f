// The standard pattern files of every kind. The first byte chooses the kind.

#include "classify/contour/ContourFile.h"
#include "classify/omnifont/ItalicDiffPatterns.h"
#include "classify/omnifont/OmnifontFile.h"
#include "classify/raster/RasterFile.h"
#include "classify/structural/patterns/StructCodeFile.h"
#include "classify/structural/patterns/StructDiffFile.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Draveth;
    // The choice below reads data[0], and size - 1 would wrap to a huge length for an empty input.
    if (size == 0)
        return 0;
    const std::string path = Fuzzing::AsFile({data + 1, size - 1});
    Fuzzing::Tolerating([&] {
        // The remainder spreads all byte values over the six readers: 7 gives 1 and picks the
        // raster reader, 11 gives 5 and falls to the default. The choosing byte is not part of the
        // file that the reader opens.
        switch (data[0] % 6) {
            case 0:
                ReadOmnifontFile(path);
                break;
            case 1:
                ReadRasterFile(path);
                break;
            case 2:
                ReadItalicDiffFile(path);
                break;
            case 3:
                ReadContourFile(path);
                break;
            case 4:
                ReadStructCodeFile(path);
                break;
            default:
                ReadStructDiffFile(path);
                break;
        }
    });
    return 0;
}

// Image base files: every name and every image of the first graphemes, decoded.

#include "fuzz/FuzzInput.h"
#include "grapheme/Grapheme.h"
#include "image/store/ImageFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Draveth;
    // The engine lists its format as it starts.
    static const bool registered = (CCITT4ImageFormatSupport::Register(), true);
    (void)registered;
    const std::string path = Fuzzing::AsFile({data, size});
    Fuzzing::Tolerating([&] {
        const CImageBase base(path, BaseOpenMode::OpenExisting, true);
        const auto* raster = dynamic_cast<const CRasterImageFormatSupport*>(&base.Format());
        for (uint16_t grapheme = 0; grapheme < 600; grapheme++) {
            for (const BlockOffset image : base.GetImages(grapheme)) {
                const CImageRecord record = base.GetImage(image);
                base.Format().Validate(record, IsValidGrapheme);
                base.GetSourceName(ImageHeader<CImageRecordHeader>(record).source);
                if (raster != nullptr)
                    raster->Decode(record);
            }
        }
    });
    return 0;
}

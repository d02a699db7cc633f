#include "shape/tools/RasterAndContourTools.h"

#include "shape/RecognizerImage.h"

namespace Draveth {

CRasterAndContourTools::CRasterAndContourTools(const Cvx::CPtr<CRecognizerImage>& image) : image(image) {}
CRasterAndContourTools::CRasterAndContourTools(const CRasterAndContourTools&) = default;
CRasterAndContourTools& CRasterAndContourTools::operator=(const CRasterAndContourTools&) = default;
CRasterAndContourTools::~CRasterAndContourTools() = default;

}  // namespace Draveth

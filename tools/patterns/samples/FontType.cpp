#include "samples/FontType.h"

namespace Draveth::Patterns {

std::span<const CFontType> TrainedFontTypes() {
    using enum PrintEffect;
    static const CFontType types[] = {
        // The engine turns to Bold only for very black lines, so Normal has to know ordinary bold as well.
        {"Normal", {{"regular", 1}, {"bold", 0.3f}, {"typewriter", 0.35f}}},
        {"Bold", {{"bold", 0.4f, 0.02f}, {"regular", 0.12f, 0.07f}}},
        {"Italic", {{"italic", 0.7f}}, Straightened},
        {"Underline", {{"regular", 0.25f}, {"bold", 0.1f}}, UnderlineErased},
        // Typescripts are read as French, the language of the typed lines it is trained on.
        {"Typewriter",
         {{"typewriter", 1.6f}, {"typed", 1.6f}},
         Ribbon,
         SharedShapes::All,
         CLineReading{TextType::Typewriter, "French"}},
        // Dot-matrix printers printed Latin text, and the few samples of the other scripts only unsettle it.
        {"Printer", {{"typewriter", 1}, {"regular", 0.08f}}, DotMatrix, SharedShapes::All, std::nullopt, false},
        {"Index", {{"regular", 1}, {"bold", 0.5f}}, None, SharedShapes::None},
        {"OCR_A", {{"ocr-a", 8}}, None, SharedShapes::Latin},
        {"OCR_B", {{"ocr-b", 8}}, None, SharedShapes::Latin},
        // Cheques are mostly scanned at 200 dpi, often without saying so; every figure stands the full height.
        {"E13B",
         {{"e13b", 8}},
         MagneticInk,
         SharedShapes::None,
         CLineReading{TextType::E13B, "English", 200, u"0123456789", true, u"⑆⑇⑈⑉"}},
        {"Gothic", {{"gothic", 4}}, None, SharedShapes::Signs, CLineReading{TextType::Gothic, "OldGerman"}},
    };
    return types;
}

const CFontType& PrintedItalics() {
    static const CFontType type{"PrintedItalics", {{"italic", 0.3f}}};
    return type;
}

}  // namespace Draveth::Patterns

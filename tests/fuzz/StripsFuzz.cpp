// A client's block, as the engine receives it: its size and resolution, its lines' rows, and the strips of its pixels,
// black and white or grey. Most inputs are drawn as a bitmap, so that the strips are sound and the lines are read;
// the rest hand their bytes over as they stand.

#include "fuzz/FuzzInput.h"
#include "platform/corvix/Settings.h"
#include "support/ClientFakes.h"

namespace Draveth::Fuzzing {
namespace {

// Serves the input's bytes as pixels. ReadRegion writes the region's bounding box in the form that
// its caller asks for, or hands over the raw bytes whatever the box and the form.
struct CFuzzImage final : IRecognizerBlockImage {
    int width = 1, height = 1, resolution = 300;
    bool isGrey = false, isRaw = false;
    std::span<const uint8_t> pixels;
    size_t stripSize = 1;

    // This only offers grey; which form ReadRegion writes depends on its own argument.
    Cvx::CFlags<BlockImageFlag> GetFlags() const override {
        return isGrey ? BlockImageFlag::GrayAvailable : Cvx::CFlags<BlockImageFlag>();
    }
    int GetWidth() const override { return width; }
    int GetHeight() const override { return height; }
    int GetResolution() const override { return resolution; }
    CImageSkew GetSkew() const override { return {}; }
    int GetResolutionX() const override { return resolution; }
    int GetResolutionY() const override { return resolution; }

    void ReadRegion(const IRegion& region, IRecognizerImageCallback& callback, bool grey, int,
                    uint32_t) const override {
        const Cvx::CRect box = region.GetBoundingRect();
        std::vector<uint8_t> strip;
        if (isRaw) {
            strip.assign(pixels.begin(), pixels.end());
        } else if (grey) {
            // Lifting the darkest pixels to StripOutsideGray + 1 keeps a pixel within the box from
            // ever having the value StripOutsideGray.
            for (int y = box.top; y < box.bottom; y++)
                for (int x = box.left; x < box.right; x++)
                    strip.push_back(std::max<uint8_t>(Pixel(x, y), StripOutsideGray + 1));
        } else {
            // A run covers neighbouring pixels of 128 and above, as offsets from the box's left
            // side with the end excluded. In a box from 0 to 12 with four pixels of 200, four of 0
            // and four of 200, the row gives runs (0, 4) and (8, 12), then the row end.
            for (int y = box.top; y < box.bottom; y++) {
                for (int x = box.left; x < box.right;) {
                    const int start = x;
                    while (x < box.right && Pixel(x, y) >= 128)
                        x++;
                    if (x > start)
                        Append(strip, StripRunWord(start - box.left, x - box.left));
                    for (x = std::max(x, start + 1); x < box.right && Pixel(x, y) < 128;)
                        x++;
                }
                // Written for a row without runs too, so the number of end words equals the height
                // of the box.
                Append(strip, StripRowEndWord);
            }
        }
        // The cuts ignore words and rows: eight bytes with a strip size of 3 arrive as 3, 3 and 2,
        // so a word may be split between two calls. A size of zero would never end the loop.
        for (size_t at = 0; at < strip.size(); at += stripSize)
            callback.OnStrip(strip.data() + at, std::min(stripSize, strip.size() - at));
    }

    /// Each byte of the input stands for a block of 4 by 4 pixels; rows and columns wrap around.
    uint8_t Pixel(int x, int y) const {
        // Without pixel bytes the remainder below would divide by zero. The 0 returned counts as
        // dark, so black and white rows then have no runs.
        if (pixels.empty())
            return 0;
        // Rounded up, so that a last, narrower block has its own column. A width of 10 gives 3
        // columns, and pixel (9, 5) reads byte 1 * 3 + 2 = 5, or byte 1 if there are only four.
        const size_t columns = static_cast<size_t>(width + 3) / 4;
        return pixels[(static_cast<size_t>(y) / 4 * columns + static_cast<size_t>(x) / 4) % pixels.size()];
    }
    static void Append(std::vector<uint8_t>& strip, uint32_t word) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&word);
        strip.insert(strip.end(), bytes, bytes + sizeof word);
    }
};

// The block is its own text: GetText returns the block itself, and the texts that the engine adds
// collect in words.
struct CFuzzBlock final : IRecognizerBlock, IBlockText {
    CFuzzImage image;
    Cvx::CPtr<IRegion> region;
    int paramsId = 0;
    Testing::CFakeCollection<const IBlockLine, Testing::CFakeLine> lines;
    Testing::CFakeCollection<const IDropCap, Testing::CFakeObject> none;
    Testing::CFakeCollection<const ICrossingObject, Testing::CFakeObject> crossing;
    Testing::CFakeCollection<const ICuttingObject, Testing::CFakeObject> cutting;
    std::vector<Cvx::CPtr<Testing::CFakeWord>> words;

    void SetFlags(Cvx::CFlags<BlockFlag>, Cvx::CFlags<BlockFlag>) override {}
    const IRecognizerBlockImage& GetImage() const override { return image; }
    const IRegion& GetRegion() const override { return *region; }
    int GetReadContext() const override { return 1; }
    int GetParamsId() const override { return paramsId; }
    const ICollection<const IBlockLine>& GetLines() const override { return lines; }
    const ICollection<const IDropCap>& GetDropCaps() const override { return none; }
    const ICollection<const ICrossingObject>& GetCrossingObjects() const override { return crossing; }
    const ICollection<const ICuttingObject>& GetCuttingObjects() const override { return cutting; }
    IBlockText& GetText() override { return *this; }
    BlockKind GetKind() const override { return BlockKind::Text; }
    Cvx::CPtr<ILineText> AddLineText(int line, ILineText*) override {
        words.push_back(Cvx::MakeObject<Testing::CFakeWord>());
        words.back()->line = line;
        return words.back();
    }
    // Found by identity and not by line number, as one line may have several texts.
    void RemoveLineText(int, ILineText& text) override {
        std::erase_if(words, [&](const auto& word) { return word.Ptr() == &text; });
    }
};

constexpr TextType TextTypes[] = {TextType::Typeset, TextType::Typewriter, TextType::Matrix, TextType::Index,
                                  TextType::OcrA,    TextType::OcrB,       TextType::E13B,   TextType::Gothic};

}  // namespace
}  // namespace Draveth::Fuzzing

// The order in which numbers are taken is the input's format, so a change to it gives stored
// inputs another meaning. An input that runs short still works: missing bytes read as zero, which
// leads to the smallest sizes and no lines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Draveth;
    using namespace Draveth::Fuzzing;
    // Never destroyed: the engine's own statics may go first at exit.
    static const auto* const kept = [] {
        Cvx::SetWarningSink([](std::string_view) {});
        Testing::CFakeParams::RegisterClasses();
        return new Cvx::CPtr<IRecognizerSession>(CreateRecognizerSession());
    }();
    // One session serves all inputs of the process, while the block and its parameters are new for
    // each.
    IRecognizerSession& session = **kept;
    CInputBytes input(data, size);
    const auto block = Cvx::MakeObject<CFuzzBlock>();
    const uint8_t choices = input.Take<uint8_t>();
    Testing::CFakeParams params;
    // With eight types the low three bits choose one, bit 0x08 means grey, and raw needs all three
    // bits of 0x70. The byte 0x7A gives Matrix, grey and raw.
    params.textType = TextTypes[choices % std::size(TextTypes)];
    block->image.isGrey = (choices & 0x08) != 0;
    block->image.isRaw = (choices & 0x70) == 0x70;
    // Small enough for a few inputs a second: a word or two on each of a few lines.
    block->image.width = 1 + input.UpTo(120);
    block->image.height = 1 + input.UpTo(48);
    block->image.resolution = 1 + input.UpTo(1200);
    block->image.stripSize = 1 + input.UpTo(4096);
    // Braces evaluate their values from left to right, so the four insets come from the input in a
    // fixed order.
    Cvx::CRect box{input.UpTo(20), input.UpTo(20), block->image.width - input.UpTo(20),
                   block->image.height - input.UpTo(20)};
    // Insets may cross on a small image: a width of 10 with insets of 8 and 5 puts the left side
    // at 8 and the right at 5. The whole image is used then.
    if (box.IsEmpty())
        box = {0, 0, block->image.width, block->image.height};
    block->region = CreateRegion(box);
    // The signed offsets can also be negative, so some lines overlap or have their rows out of
    // order.
    for (int count = input.UpTo(3), top = box.top; count > 0; count--) {
        // Rows as offsets from the line above, so that most inputs keep to the order that a client promises.
        const int upperBound = top + input.Take<int8_t>(), upper = upperBound + input.Take<int8_t>();
        const int base = upper + input.Take<int8_t>(), lowerBound = base + input.Take<int8_t>();
        block->lines.items.emplace_back(upperBound, upper, base, lowerBound);
        if (input.Take<uint8_t>() & 1)
            block->lines.items.back().flags = BlockLineFlag::NotJoinedToNext;
        top = lowerBound;
    }
    // Taken last, as whatever remains is pixels. This is a view into the fuzzer's buffer and not a
    // copy, so it holds only during this call.
    block->image.pixels = input.Rest();
    Tolerating([&] {
        block->paramsId = session.RegisterParams(params);
        const Cvx::CPtr<IRecognizerBlock> blocks[] = {block};
        Testing::CFakeCallback callback;
        session.RecognizePage(blocks, &callback, nullptr);
    });
    return 0;
}

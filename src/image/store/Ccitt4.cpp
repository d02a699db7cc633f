#include "image/store/Ccitt4.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "image/rle/RleBuilder.h"
#include "image/store/Ccitt4Codes.h"

namespace Draveth {

using namespace Ccitt4;

namespace {

void CheckCode(bool condition) {
    Cvx::CheckOrThrow(condition, ERR_DV_IMP_DECOMPRESSION_ERROR);
}

/// The columns at which a row changes colour, beginning with a change to black.
class CChanges {
public:
    explicit CChanges(int rowWidth) : width(rowWidth) {}

    /// All changes after the last lie at the width.
    int operator[](size_t index) const { return index < columns.size() ? columns[index] : width; }
    size_t Count() const { return columns.size(); }

    void Clear() { columns.clear(); }
    /// Two changes in one column cancel out.
    void Add(int column) {
        if (!columns.empty() && columns.back() == column)
            columns.pop_back();
        else
            columns.push_back(column);
    }

    /// The first change right of x that ends a stretch of this colour. `passed` counts the changes known to lie at or
    /// before x, which only moves right.
    size_t FindAfter(int x, bool black, size_t& passed) const {
        while (passed < columns.size() && columns[passed] <= x)
            ++passed;
        return passed + (passed % 2 != black);
    }

private:
    std::vector<int> columns;
    int width;
};

class CEncoder {
public:
    std::vector<uint8_t> Encode(const CRLEImage& image) {
        CChanges reference(image.Width());
        CChanges row(image.Width());
        const CRun* run = image.Rows();
        for (int y = 0; y < image.Height(); ++y, ++run) {
            row.Clear();
            for (; !run->IsRowEnd(); ++run) {
                row.Add(run->start);
                row.Add(run->end);
            }
            EncodeRow(reference, row, image.Width());
            std::swap(reference, row);
        }
        bytes.insert(bytes.end(), 2, 0);
        // Four bytes a pixel and row is more than any row's code can take, so a longer code is a fault of the coder.
        CVX_ASSERT(std::ssize(bytes) <= (int64_t{image.Width()} + 1) * image.Height() * 4 + 2);
        return std::move(bytes);
    }

private:
    std::vector<uint8_t> bytes;
    int freeBits = 0;

    void Write(CCodeWord code) {
        for (int bit = code.length - 1; bit >= 0; --bit) {
            if (freeBits == 0) {
                bytes.push_back(0);
                freeBits = 8;
            }
            bytes.back() |= static_cast<uint8_t>((code.bits >> bit & 1) << --freeBits);
        }
    }

    void WriteRun(int length, bool black) {
        const CCodeWord* const codes = black ? BlackRunCodes : WhiteRunCodes;
        while (length >= MakeUpUnit) {
            const int units = std::min(length, MaxMakeUpLength) / MakeUpUnit;
            Write(codes[MakeUpUnit - 1 + units]);
            length -= units * MakeUpUnit;
        }
        Write(codes[length]);
    }

    void EncodeRow(const CChanges& reference, const CChanges& row, int width) {
        size_t passed = 0;
        size_t next = 0;
        for (int x = -1; x < width;) {
            const bool black = next % 2 != 0;
            const size_t above = reference.FindAfter(x, black, passed);
            const int difference = row[next] - reference[above];
            if (reference[above + 1] < row[next]) {
                Write(ModeCodes[PassMode]);
                x = reference[above + 1];
            } else if (std::abs(difference) <= MaxVerticalDifference) {
                Write(ModeCodes[MaxVerticalDifference + difference]);
                x = row[next++];
            } else {
                Write(ModeCodes[HorizontalMode]);
                WriteRun(row[next] - std::max(x, 0), black);
                WriteRun(row[next + 1] - row[next], !black);
                x = row[next + 1];
                next += 2;
            }
        }
    }
};

constexpr size_t MaxCodesPerTable = 128;

/// Finds a code word by the next `Bits` bits of the input.
template <int Bits>
struct CCodeLookup {
    struct CEntry {
        uint8_t index = 0;
        uint8_t length = 0;  ///< 0 where no code word begins with these bits
    };
    std::array<CEntry, 1 << Bits> entries;

    explicit CCodeLookup(std::span<const CCodeWord> codes) {
        CVX_ASSERT(codes.size() <= MaxCodesPerTable);
        for (size_t i = 0; i < codes.size(); ++i) {
            const int spareBits = Bits - codes[i].length;
            std::fill_n(entries.begin() + (codes[i].bits << spareBits), 1 << spareBits,
                        CEntry{static_cast<uint8_t>(i), codes[i].length});
        }
    }
};

class CDecoder {
public:
    CDecoder(std::span<const uint8_t> code, int imageWidth) : bytes(code), width(imageWidth) {}

    CRLEImage Decode(int height) {
        CRLEBuilder builder(width);
        CChanges reference(width);
        CChanges row(width);
        for (int y = 0; y < height; ++y) {
            DecodeRow(reference, row);
            for (size_t i = 0; i < row.Count(); i += 2)
                builder.AddRun(row[i], row[i + 1]);
            builder.EndRow();
            std::swap(reference, row);
        }
        return builder.Build();
    }

private:
    std::span<const uint8_t> bytes;
    size_t bitPosition = 0;
    int width;

    /// Returns the index of the code word in its table.
    template <int Bits>
    int Read(const CCodeLookup<Bits>& lookup) {
        uint32_t window = 0;
        for (size_t i = bitPosition / 8; i < bitPosition / 8 + 4; ++i)
            window = window << 8 | (i < bytes.size() ? bytes[i] : 0);
        const auto entry = lookup.entries[window << bitPosition % 8 >> (32 - Bits)];
        bitPosition += entry.length;
        CheckCode(entry.length != 0 && bitPosition <= 8 * bytes.size());
        return entry.index;
    }

    int ReadRun(bool black) {
        static const CCodeLookup<MaxRunCodeLength> whiteRuns(WhiteRunCodes), blackRuns(BlackRunCodes);
        for (int length = 0;;) {
            const int index = Read(black ? blackRuns : whiteRuns);
            if (index < MakeUpUnit)
                return length + index;
            length += (index - MakeUpUnit + 1) * MakeUpUnit;
            CheckCode(length <= width);
        }
    }

    void DecodeRow(const CChanges& reference, CChanges& row) {
        static const CCodeLookup<MaxModeCodeLength> modes(ModeCodes);
        row.Clear();
        size_t passed = 0;
        int changeCount = 0;
        int x = -1;
        // A change left of the last one, or past the row, is no code a coder writes: a damaged row is refused.
        const auto changeAt = [&](int column) {
            CheckCode(column >= std::max(x, 0) && column <= width && ++changeCount < 2 * MaxRowWords(width));
            row.Add(x = column);
        };
        while (x < width) {
            const bool black = changeCount % 2 != 0;
            const size_t above = reference.FindAfter(x, black, passed);
            const int mode = Read(modes);
            if (mode == PassMode) {
                x = reference[above + 1];
                CheckCode(x < width);
            } else if (mode == HorizontalMode) {
                changeAt(std::max(x, 0) + ReadRun(black));
                changeAt(x + ReadRun(!black));
            } else {
                changeAt(reference[above] + mode - MaxVerticalDifference);
            }
        }
    }
};

}  // namespace

std::vector<uint8_t> EncodeCcitt4(const CRLEImage& image) {
    return CEncoder().Encode(image);
}

CRLEImage DecodeCcitt4(std::span<const uint8_t> code, int width, int height) {
    // The sizes come from the record's header in a base file, which hashing, comparing and copying decode without
    // validating first: a damaged base that gives a width of 0 or 40000 is a record that can't be decoded, not a
    // fault of the engine.
    CheckCode(width >= 1 && width <= MaxRleSize && height >= 1 && height <= MaxRleSize);
    return CDecoder(code, width).Decode(height);
}

}  // namespace Draveth

/*
 * Turns rows into drawn and named samples, one for each row and in row order. DrawBoundaryFile
 * loads a CBoundaryFile, which reads the whole text, lets CRowFields cut each line in place and
 * keeps rows that point into that text; DrawBoundaryRows then draws them through DrawnRow. The
 * text therefore has to stay put and outlive the drawing.
 */
#include "BoundaryGlyphs.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Draveth::Testing {

std::vector<CRuleSample> DrawBoundaryGlyphs(std::span<const CBoundaryGlyph> rows) {
    std::vector<CRuleSample> samples;
    // The binding goes by position, so its names must follow the members of CBoundaryGlyph; size
    // and blur, both double, would swap without an error.
    for (const auto& [text, font, size, blur, threshold, fontType, tracking, why] : rows) {
        CRuleSample sample = RenderDegraded(text, {.font = font, .size = size, .tracking = tracking},
                                            {.blur = blur, .threshold = threshold});
        // to_string writes six decimals and the cut keeps four characters: 16.5 gives "16.500000",
        // then "16.5".
        sample.name += ", size " + std::to_string(size).substr(0, 4) + ", tracking " + std::to_string(tracking) +
                       ", beside " + why;
        sample.fontType = fontType;
        samples.push_back(std::move(sample));
    }
    return samples;
}

// The turn goes to RenderDegraded with the wear; stretch and lean come last and act on the
// finished sample, blur and noise included.
CRuleSample DrawnRow(const CBoundaryRow& row, int tracking) {
    const CReshaping& shape = row.reshaping;
    return Reshaped(RenderDegraded(row.text, {.font = row.font, .size = row.size, .tracking = tracking},
                                   row.degradation, shape.turn),
                    shape.across, shape.along, shape.lean);
}

std::vector<CRuleSample> DrawBoundaryRows(std::span<const CBoundaryRow> rows) {
    std::vector<CRuleSample> samples;
    for (const CBoundaryRow& row : rows) {
        CRuleSample sample = DrawnRow(row);
        char size[16];
        std::snprintf(size, sizeof size, "%.1f", row.size);
        sample.name += std::string(", size ") + size + ", " + row.why;
        sample.fontType = row.fontType;
        samples.push_back(std::move(sample));
    }
    return samples;
}

namespace {

/// The line that opens every file of rows and names its columns.
constexpr std::string_view RowColumns =
    "# text\tface\tsize\tblur\tcut\tnoise\tseed\tacross\talong\tlean\tturn\tfont type\twhy";
// One more than the tabs in RowColumns and than 12, the last index CBoundaryFile reads; a new
// column changes all three.
constexpr size_t RowFieldCount = 13;

/// The fields of one line of a file of rows, each ended in place so that the row can point at it.
class CRowFields {
public:
    // Needs a writable line whose byte at length may be overwritten too. An empty line counts as
    // one field and fails.
    CRowFields(char* line, size_t length, std::string where) : where(std::move(where)) {
        fields.push_back(line);
        for (size_t at = 0; at < length; ++at) {
            if (line[at] == '\t') {
                line[at] = '\0';
                fields.push_back(line + at + 1);
            } else if (line[at] == '\r') {
                Fail("a carriage return; lines end in a line feed alone");
            }
        }
        line[length] = '\0';
        if (fields.size() != RowFieldCount) {
            Fail("the line has " + std::to_string(fields.size()) + " of the " + std::to_string(RowFieldCount) +
                 " fields of a row, parted by tabs");
        }
    }

    // The pointer leads into the caller's buffer, so it stays good after this object is gone.
    const char* Text(size_t field) const {
        if (*fields[field] == '\0')
            Fail("field " + std::to_string(field + 1) + " is empty");
        return fields[field];
    }
    // from_chars must use up the whole field: for an int, "-4" reads, while "4.5" stops at the
    // point and fails, as does "+4".
    template <typename Number>
    Number Read(size_t field) const {
        const std::string_view text = fields[field];
        Number number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            Fail("field " + std::to_string(field + 1) + " is not a number of its kind: \"" + std::string(text) + "\"");
        return number;
    }
    // Returns the matching entry of FontTypes, not a view of the field, whose characters are of
    // another type.
    std::u16string_view FontType(size_t field) const {
        const std::string_view text = fields[field];
        for (const std::u16string_view type : FontTypes) {
            if (std::equal(type.begin(), type.end(), text.begin(), text.end()))
                return type;
        }
        Fail("\"" + std::string(text) + "\" is not a font type");
    }

    [[noreturn]] void Fail(const std::string& what) const { throw std::runtime_error(where + ": " + what); }

private:
    std::string where;
    std::vector<const char*> fields;
};

}  // namespace

CBoundaryFile::CBoundaryFile(const std::filesystem::path& path) {
    // Binary mode keeps carriage returns in the text on every platform, so that CRowFields can
    // reject them.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // The last line feed lets each search below find an end and gives every line a byte for its
    // closing zero.
    if (text.empty() || text.back() != '\n')
        throw std::runtime_error(path.string() + ": the file must end in a line feed");

    size_t number = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t end = static_cast<size_t>(
            std::find(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), '\n') - text.begin());
        const std::string where = path.string() + ':' + std::to_string(++number);
        char* line = text.data() + start;
        const size_t length = end - start;
        // Moved on before the continue below, which would otherwise read the first line again
        // without end.
        start = end + 1;
        if (number == 1) {
            if (std::string_view(line, length) != RowColumns)
                throw std::runtime_error(where + ": the first line must name the columns: " + std::string(RowColumns));
            continue;
        }
        const CRowFields fields(line, length, where);
        // The list is evaluated from first to last, so of several bad fields the first is
        // reported.
        rows.push_back({.text = fields.Text(0),
                        .font = fields.Text(1),
                        .size = fields.Read<double>(2),
                        .degradation = {.blur = fields.Read<double>(3),
                                        .threshold = fields.Read<int>(4),
                                        .noise = fields.Read<int>(5),
                                        .seed = fields.Read<uint64_t>(6)},
                        .reshaping = {.across = fields.Read<int>(7),
                                      .along = fields.Read<int>(8),
                                      .lean = fields.Read<int>(9),
                                      .turn = fields.Read<int>(10)},
                        .fontType = fields.FontType(11),
                        .why = fields.Text(12)});
    }
}

std::vector<CRuleSample> DrawBoundaryFile(std::string_view table) {
    // Held in a local so that the text behind the rows lasts through the drawing.
    const CBoundaryFile file(std::filesystem::path(DRAVETH_SOURCE_DIR) / "tests/rules/thresholds" /
                             (std::string(table) + ".txt"));
    return DrawBoundaryRows(file.Rows());
}

}  // namespace Draveth::Testing

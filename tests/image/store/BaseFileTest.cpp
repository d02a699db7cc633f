#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "image/store/ImageFormat.h"
#include "image/store/MappedBase.h"
#include "platform/corvix/File.h"
#include "support/RaisedError.h"
#include "support/TemporaryFolder.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

using enum BaseOpenMode;

/// The format exists from the engine's start to its end; here, for as long as a test.
struct CRegisteredFormat {
    CRegisteredFormat() { CCITT4ImageFormatSupport::Register(); }
    ~CRegisteredFormat() { CCITT4ImageFormatSupport::Unregister(); }
};

class BaseFile : public testing::Test {
protected:
    const CRegisteredFormat registered;
    const CTemporaryFolder folder;
    const std::string path = folder.File("base");
    const CCITT4ImageFormatSupport& format = CCITT4ImageFormatSupport::Instance();

    void WriteOneBlock(uint32_t value) {
        CMappedBase base(path, CreateAlways, false);
        base.SetRoot(base.Allocate(4));
        base.GetMutable<CFileUInt32>(base.GetRoot()) = value;
    }
};

TEST_F(BaseFile, SurvivesGrowthAndReopening) {
    WriteOneBlock(42);
    BlockOffset big = 0;
    {
        CMappedBase base(path, OpenOrCreate, false);
        EXPECT_EQ(RaisedError([&] { CMappedBase(path, OpenExisting, true); }), "ERR_FILE");
        base.Allocate(400'000);
        big = base.Allocate(700'000);
        base.GetMutablePtr(big, 700'000)[699'999] = 7;
    }
    EXPECT_EQ(std::filesystem::file_size(path), 92u + 6 + 400'002 + 700'002);

    const CMappedBase base(path, OpenExisting, true);
    WriteOneBlock(43);  // Replacing the file leaves its reader alone.
    EXPECT_EQ(base.GetRoot(), 94u);
    EXPECT_EQ(base.Get<CFileUInt32>(94), 42u);
    EXPECT_EQ(base.GetPtr(big, 700'000)[699'999], 7);
    EXPECT_EQ(RaisedError([&] { CMappedBase(path, CreateNew, false); }), "ERR_DV_MB_FILE_ALREADY_EXIST");
}

TEST_F(BaseFile, AnInterruptedRewriteKeepsTheOldFile) {
    WriteOneBlock(42);
    RaisedError([&] { CMappedBase(path, CreateAlways, false).GetPtr(1, 1); });
    EXPECT_EQ(CMappedBase(path, OpenExisting, true).Get<CFileUInt32>(94), 42u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(BaseFile, ClosingTakesTheTimeOfReadingAndOfTheLastChange) {
    WriteOneBlock(42);
    constexpr time_t Long = 1'000'000'000;
    // A second early: file times come from a coarser clock.
    const time_t start = time(nullptr) - 1;
    const auto closeAfter = [&](BaseOpenMode mode, bool readOnly, bool change) {
        if (mode == OpenExisting) {
            const timespec longAgo[] = {{Long, 0}, {Long, 0}};
            EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), longAgo, 0), 0);
        }
        {
            CMappedBase base(path, mode, readOnly);
            if (change)
                base.SetRoot(base.Allocate(4));
        }
        struct stat status {};
        EXPECT_EQ(stat(path.c_str(), &status), 0);
        return std::pair(status.st_atim.tv_sec >= start, status.st_mtim.tv_sec >= start);
    };
    EXPECT_EQ(closeAfter(OpenExisting, true, false), std::pair(true, false));
    EXPECT_EQ(closeAfter(OpenExisting, false, false), std::pair(true, false));
    EXPECT_EQ(closeAfter(OpenExisting, false, true), std::pair(true, true));
    // A new file is given them once it has taken its name.
    EXPECT_EQ(closeAfter(CreateAlways, false, true), std::pair(true, true));
}

// A base changed only in place, as by a name given another set, is no changed base: the change is kept, and closing
// neither cuts the file to its data nor sets its time of writing.
TEST_F(BaseFile, AChangeInPlaceIsKeptAndLeavesTheFilesLengthAndTime) {
    BlockOffset source = 0;
    { source = CImageBase(path, CreateAlways, false).FindOrAddName(u"книга", SourceSet::Secondary); }
    // Room past the data end, as a file that was not cut has.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) + 100);
    const timespec longAgo[] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), longAgo, 0), 0);
    struct stat written {
    }, closed{};
    {
        CImageBase base(path, OpenExisting, false);
        EXPECT_EQ(base.FindOrAddName(u"книга", SourceSet::Primary), source);
        ASSERT_EQ(stat(path.c_str(), &written), 0);
    }
    ASSERT_EQ(stat(path.c_str(), &closed), 0);
    EXPECT_EQ(closed.st_size, written.st_size);
    // Whatever the system made of the write itself.
    EXPECT_EQ(closed.st_mtim.tv_sec, written.st_mtim.tv_sec);
    EXPECT_EQ(closed.st_mtim.tv_nsec, written.st_mtim.tv_nsec);
    EXPECT_EQ(CImageBase(path, OpenExisting, true).GetSourceSet(source), SourceSet::None);
}

// Linking a block into a list changes the base, though nothing is allocated: it is cut to its data end on closing.
TEST_F(BaseFile, ALinkAloneMarksTheBaseChanged) {
    BlockOffset node = 0;
    {
        CMappedBase base(path, CreateAlways, false);
        base.SetRoot(base.Allocate(sizeof(CBlockListHead)));
        node = base.Allocate(sizeof(CBlockLinks));
    }
    const auto size = std::filesystem::file_size(path);
    std::filesystem::resize_file(path, size + 100);
    {
        CMappedBase base(path, OpenExisting, false);
        base.AddTail(base.GetMutable<CBlockListHead>(base.GetRoot()), node);
    }
    EXPECT_EQ(std::filesystem::file_size(path), size);
    const CMappedBase base(path, OpenExisting, true);
    EXPECT_EQ(base.Get<CBlockListHead>(base.GetRoot()).first, node);
}

/// A base that adds a last block of its own when its owner closes it.
class CSealedBase : public CMappedBase {
public:
    using CMappedBase::CMappedBase;
    int closings = 0;

protected:
    void OnClosing() override {
        closings++;
        if (!IsReadOnly())
            SetRoot(Allocate(0));
    }
};

// The owner's Close reaches the hook once, while the base can still be changed, and what it adds is written out with
// the rest; the destructor's closing that follows finds nothing left to do.
TEST_F(BaseFile, ASubclassHasTheLastWordWhenItsBaseIsClosed) {
    WriteOneBlock(42);
    const auto size = std::filesystem::file_size(path);
    {
        CSealedBase base(path, OpenExisting, false);
        base.Close();
        EXPECT_EQ(base.closings, 1);
    }
    EXPECT_EQ(std::filesystem::file_size(path), size + 2);
    CSealedBase base(path, OpenExisting, true);
    EXPECT_EQ(base.GetRoot(), size + 2);
    base.Close();
    EXPECT_EQ(base.closings, 1);
}

// The temporary beside it takes no more of the folder's limit than a saved file's does.
TEST_F(BaseFile, IsWrittenUnderANameAsLongAsAFolderHolds) {
    const std::string longest = folder.File(std::string(255, 'n'));
    for (const uint32_t value : {42u, 43u}) {
        CMappedBase base(longest, CreateAlways, false);
        base.SetRoot(base.Allocate(4));
        base.GetMutable<CFileUInt32>(base.GetRoot()) = value;
    }
    EXPECT_EQ(CMappedBase(longest, OpenExisting, true).Get<CFileUInt32>(94), 43u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// A writer killed before its rename leaves its temporary, which the next base made in the folder takes; one that a
// living writer holds, and what is no file of a writer's, stay.
TEST_F(BaseFile, TheTemporaryOfAKilledWriterGoesWithTheNextBase) {
    namespace fs = std::filesystem;
    const std::string dead = folder.File(".draveth-aaaaaaaaaaaa.new"), held = folder.File(".draveth-bbbbbbbbbbbb.new");
    const std::string pipe = folder.File(".draveth-cccccccccccc.new");
    Cvx::WriteTextFile(dead, "killed");
    Cvx::WriteTextFile(held, "writing");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const int holder = open(held.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
    {
        CMappedBase base(path, CreateAlways, false);
        base.SetRoot(base.Allocate(4));
        // Its own temporary is held while it is written.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            const int file = open(entry.path().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (entry.path() != held && entry.is_regular_file()) {
                EXPECT_NE(flock(file, LOCK_EX | LOCK_NB), 0) << entry.path();
            }
            close(file);
        }
    }
    close(holder);
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(held));
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 3);
}

// A link is written where it leads, also one that leads to no file yet, and stays a link and names the file it leads
// to; a pipe or a device in the file's place is named and left as it is, whether it is there from the start or put
// there while the base is written.
TEST_F(BaseFile, IsWrittenWhereALinkLeadsAndNeverOverANode) {
    namespace fs = std::filesystem;
    fs::create_symlink("made", path);
    WriteOneBlock(42);
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(CMappedBase(folder.File("made"), OpenExisting, true).Get<CFileUInt32>(94), 42u);
    // The base is named by the file it opened, not by the link.
    EXPECT_EQ(CMappedBase(path, OpenExisting, true).GetFileName(), fs::canonical(folder.File("made")).string());
    fs::remove(path);
    fs::remove(folder.File("made"));

    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(RaisedError([&] { WriteOneBlock(42); }), "ERR_NOT_A_BASE_FILE");
    EXPECT_TRUE(fs::is_fifo(path));
    fs::remove(path);
    EXPECT_EQ(RaisedError([&] {
                  CMappedBase base(path, CreateAlways, false);
                  base.SetRoot(base.Allocate(4));
                  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
                  base.Close();
              }),
              "ERR_OUTPUT_REPLACED_WHILE_SAVING");
    EXPECT_TRUE(fs::is_fifo(path));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

// A file that cannot be mapped is named as the base names it, with its links resolved. A file of the system's, which
// has a size but no pages to map, stands for one.
TEST_F(BaseFile, AFileThatCannotBeMappedIsNamedByItsOwnName) {
    namespace fs = std::filesystem;
    const fs::path unmappable = "/sys/devices/system/cpu/online";
    if (!fs::is_regular_file(unmappable))
        GTEST_SKIP() << unmappable << " is not there";
    fs::create_symlink(unmappable, path);
    try {
        const CMappedBase base(path, OpenExisting, true);
        FAIL() << "mapped";
    } catch (const Cvx::CCheckException& error) {
        EXPECT_EQ(error.Id(), "ERR_DV_MB_MAPPING_ERROR");
        EXPECT_EQ(std::string(error.what()), "Cannot map \"" + unmappable.string() + "\" into memory.");
    }
}

// A block that would end the data past what an offset holds is refused, and the base is left as it was.
TEST_F(BaseFile, ABlockBeyondTheReachOfOffsetsIsRefused) {
    {
        CMappedBase base(path, CreateAlways, false);
        EXPECT_EQ(RaisedError([&] { base.Allocate(0xFFFF'FFF0); }), "ERR_FILE");
        base.SetRoot(base.Allocate(4));
    }
    EXPECT_EQ(std::filesystem::file_size(path), 98u);
    EXPECT_EQ(CMappedBase(path, OpenExisting, true).GetRoot(), 94u);
}

TEST_F(BaseFile, DamagedCopiesRaiseErrors) {
    WriteOneBlock(42);
    const std::vector<uint8_t> sound = Cvx::ReadFile(path);
    const auto errorOf = [&](std::span<const uint8_t> bytes) {
        Cvx::WriteFile(path, bytes);
        return RaisedError([&] {
            const CMappedBase base(path, OpenExisting, true);
            base.Get<CFileUInt32>(base.GetRoot());
        });
    };
    EXPECT_EQ(errorOf(std::span(sound).first(91)), "ERR_DV_MB_INVALID_FORMAT");
    EXPECT_EQ(errorOf(std::span(sound).first(97)), "ERR_DV_MB_INVALID_VERSION");
    const std::tuple<int, uint8_t, std::string> damages[] = {{0, 0, "FORMAT"},    {4, 2, "VERSION"},  {8, 1, "VERSION"},
                                                             {16, 91, "VERSION"}, {20, 97, "FORMAT"}, {27, 1, "FORMAT"},
                                                             {92, 0, "FORMAT"}};
    for (const auto& [offset, value, error] : damages) {
        std::vector<uint8_t> bytes = sound;
        bytes[offset] = value;
        EXPECT_EQ(errorOf(bytes), "ERR_DV_MB_INVALID_" + error) << offset;
    }
}

TEST_F(BaseFile, ImagesAreNumberedKeptAndCopied) {
    const CRLEImage image = ImageFromArt({".#.", "#.#", "###"});
    {
        CImageBase base(path, CreateNew, false);
        const BlockOffset source = base.FindOrAddName(u"книга", SourceSet::Secondary);
        for (const uint16_t index : {5, 2, 5, 65535, 3, 65534, 65535})
            base.AddImage(format.Encode({.grapheme = 500, .source = source, .index = index}, image, 3, 2));
        for (uint16_t grapheme = 200; grapheme > 0; --grapheme)
            base.AddImage(format.Encode({.grapheme = grapheme, .source = source}, image, 3, 2));
        base.AddImage(format.Encode({.grapheme = 77, .source = source}, image, 3, 2));
    }
    const CImageBase base(path, OpenExisting, true);
    std::vector<int> indexes;
    for (const BlockOffset stored : base.GetImages(500))
        indexes.push_back(ImageHeader<CImageRecordHeader>(base.GetImage(stored)).index);
    EXPECT_EQ(indexes, (std::vector{0, 2, 3, 5, 6, 7, 65534}));
    EXPECT_TRUE(base.GetImages(300).empty());
    // The first image of a grapheme, asked for no index, is given none; the next one is numbered from 0.
    indexes.clear();
    for (const BlockOffset stored : base.GetImages(77))
        indexes.push_back(ImageHeader<CImageRecordHeader>(base.GetImage(stored)).index);
    EXPECT_EQ(indexes, (std::vector{0, 65535}));

    CImageBase other(folder.File("other"), CreateNew, false);
    const BlockOffset original = base.GetImages(77).at(0);
    const CImageRecord copy = other.GetImage(format.Copy(base, original, other));
    EXPECT_TRUE(format.IsEqual(copy, base.Format(), base.GetImage(original)));
    EXPECT_FALSE(format.IsEqual(copy, base.Format(), base.GetImage(base.GetImages(78).at(0))));
    EXPECT_EQ(format.GetHash(copy), image.GetHash());
    EXPECT_EQ(RaisedError([&] { format.Validate(copy, [](int grapheme) { return grapheme == 77; }); }), "");
    EXPECT_EQ(RaisedError([&] { format.Validate(copy, [](int) { return false; }); }), "ERR_DV_IMB_INVALID_IMAGE");
    // No grapheme has a code of 8960 or more, whatever the caller's table says.
    const std::vector<uint8_t> beyond = format.Encode({.grapheme = 9000, .source = 1}, image, 2, 2);
    EXPECT_EQ(RaisedError([&] { format.Validate(beyond, [](int) { return true; }); }), "ERR_DV_IMB_INVALID_IMAGE");

    const BlockOffset source = ImageHeader<CImageRecordHeader>(copy).source;
    EXPECT_EQ(other.GetSourceSet(source), SourceSet::Secondary);
    EXPECT_EQ(other.FindOrAddName(u"книга", SourceSet::Primary), source);
    EXPECT_EQ(other.GetSourceSet(source), SourceSet::None);

    // The raw bytes of a stored image still carry the links of its list there; added to another base, it is linked
    // into that base's list all the same.
    const CImageRecord stored = base.GetImage(base.GetImages(500).at(3));
    ASSERT_NE(ImageHeader<CImageRecordHeader>(stored).links.previous, 0u);
    ASSERT_NE(ImageHeader<CImageRecordHeader>(stored).links.next, 0u);
    std::vector<uint8_t> raw(stored.begin(), stored.end());
    reinterpret_cast<CImageRecordHeader*>(raw.data())->source = source;
    const BlockOffset first = other.AddImage(raw);
    const BlockOffset second = other.AddImage(raw);
    EXPECT_EQ(other.GetImages(500), (std::vector{first, second}));
    const auto& links = ImageHeader<CImageRecordHeader>(other.GetImage(first)).links;
    EXPECT_EQ(links.previous, 0u);
    EXPECT_EQ(links.next, second);
    EXPECT_TRUE(format.IsEqual(other.GetImage(second), format, stored));
}

TEST_F(BaseFile, TheFormatIsFoundOnlyWhileRegisteredAndOnlyOnce) {
    EXPECT_EQ(CImageFormatSupport::Find(1), &format);
    EXPECT_THROW(CCITT4ImageFormatSupport::Register(), Cvx::CAssertionFailure);
    EXPECT_EQ(CImageFormatSupport::Find(1), &format);
    { CImageBase(path, CreateNew, false).FindOrAddName(u"a"); }

    CCITT4ImageFormatSupport::Unregister();
    EXPECT_EQ(CImageFormatSupport::Find(1), nullptr);
    // A base does not look its format up: it opens whatever the list holds.
    EXPECT_EQ(RaisedError([&] { CImageBase(path, OpenExisting, true); }), "");
    CCITT4ImageFormatSupport::Register();
}

TEST_F(BaseFile, ADamagedRootOrNameIsRefusedByName) {
    { CImageBase(path, CreateAlways, false).FindOrAddName(u"a"); }
    BlockOffset root = 0, name = 0;
    {
        const CMappedBase base(path, OpenExisting, true);
        root = base.GetRoot();
        name = reinterpret_cast<const CFileUInt32*>(base.GetPtr(root, 24))[5];  // The first of the list of names.
    }
    const std::vector<uint8_t> sound = Cvx::ReadFile(path);
    // The block, the byte in it and the bits that are damaged, and the error that opening the base then raises. The
    // root's reserved words, where a base written before kept a version and a format, are read by nothing, and a
    // name's set only where it is handed on.
    const std::tuple<BlockOffset, int, uint8_t, std::string> damages[] = {{root, 0, 1, "ERR_DV_IMB_INVALID_FORMAT"},
                                                                          {root, 4, 1, ""},
                                                                          {root, 8, 1, ""},
                                                                          {name, 20, 1, "ERR_DV_IMB_INVALID_FORMAT"},
                                                                          {name, 8, 2, ""},
                                                                          {name, 8, 3, ""},
                                                                          {name, 8, 4, ""}};
    for (const auto& [block, offset, bits, error] : damages) {
        Cvx::WriteFile(path, sound);
        {
            CMappedBase base(path, OpenExisting, false);
            base.GetMutablePtr(block, offset + 1)[offset] ^= bits;
        }
        EXPECT_EQ(RaisedError([&] { CImageBase(path, OpenExisting, true); }), error) << offset << ' ' << int{bits};
    }
    // The engine's own callers never ask for both sets.
    CImageBase base(path, CreateAlways, false);
    EXPECT_THROW(base.FindOrAddName(u"a", static_cast<SourceSet>(3)), Cvx::CAssertionFailure);
}

// A name that a damaged base claims for both sets, or for one that is not there, leaves the base to be opened and
// read; a copy of one of its images, which would hand the set on, is refused by the base's name.
TEST_F(BaseFile, ANameOfNoSetIsRefusedWhenItIsCopied) {
    const CRLEImage image = ImageFromArt({"#.", ".#"});
    BlockOffset name = 0, stored = 0;
    {
        CImageBase base(path, CreateAlways, false);
        name = base.FindOrAddName(u"a", SourceSet::Primary);
        stored = base.AddImage(format.Encode({.grapheme = 7, .source = name}, image, 2, 2));
    }
    const std::vector<uint8_t> sound = Cvx::ReadFile(path);
    for (const uint8_t set : {3, 4}) {
        Cvx::WriteFile(path, sound);
        { CMappedBase(path, OpenExisting, false).GetMutablePtr(name, 9)[8] = set; }
        const CImageBase base(path, OpenExisting, true);
        EXPECT_EQ(base.GetSourceName(name), u"a");
        EXPECT_EQ(base.GetImages(7), std::vector{stored});
        CImageBase other(folder.File("other"), CreateAlways, false);
        try {
            format.Copy(base, stored, other);
            ADD_FAILURE() << "copied with set " << int{set};
        } catch (const Cvx::CCheckException& error) {
            EXPECT_EQ(error.Id(), "ERR_DV_IMB_INVALID_FORMAT");
            EXPECT_EQ(std::string(error.what()), '"' + path + "\" is not an image base, or it is damaged.");
        }
        EXPECT_TRUE(other.GetImages(7).empty());
    }
}

// A record whose source is no name, such as the offset of an image, is refused before anything is stored: the image
// there keeps its own source, index and height, and nothing is linked.
TEST_F(BaseFile, AnImageFromNoNameIsRefusedAndLeavesTheBaseAsItWas) {
    CImageBase base(path, CreateAlways, false);
    const BlockOffset name = base.FindOrAddName(u"a");
    const BlockOffset stored =
        base.AddImage(format.Encode({.grapheme = 7, .source = name, .index = 4}, ImageFromArt({"##.", ".##"}), 2, 2));
    const CImageRecord kept = base.GetImage(stored);
    const std::vector<uint8_t> before(kept.begin(), kept.end());
    const std::vector<uint8_t> record = format.Encode({.grapheme = 8, .source = stored}, ImageFromArt({"#"}), 1, 1);
    EXPECT_EQ(RaisedError([&] { base.AddImage(record); }), "ERR_DV_IMB_INVALID_FORMAT");
    EXPECT_TRUE(std::ranges::equal(base.GetImage(stored).first(before.size()), before));
    EXPECT_TRUE(base.GetImages(8).empty());
    EXPECT_EQ(base.GetImages(7), std::vector{stored});
}

// A damaged base may give an image any size; the ones no image can have are told as a code that can't be decoded,
// and validation refuses them before it decodes.
TEST_F(BaseFile, ARecordOfAnImpossibleSizeCannotBeDecoded) {
    constexpr size_t HeightAt = 18, WidthAt = 20;
    const std::tuple<size_t, uint16_t> damages[] = {
        {WidthAt, 0}, {WidthAt, 32767}, {WidthAt, 40000}, {HeightAt, 0}, {HeightAt, 32767}};
    for (const auto& [offset, size] : damages) {
        {
            CImageBase base(path, CreateAlways, false);
            std::vector<uint8_t> record =
                format.Encode({.grapheme = 7, .source = base.FindOrAddName(u"a")}, ImageFromArt({"#.", ".#"}), 2, 2);
            record[offset] = static_cast<uint8_t>(size);
            record[offset + 1] = static_cast<uint8_t>(size >> 8);
            base.AddImage(record);
        }
        const CImageBase base(path, OpenExisting, true);
        CImageBase other(folder.File("other"), CreateAlways, false);
        const BlockOffset image = base.GetImages(7).at(0);
        const CImageRecord record = base.GetImage(image);
        EXPECT_EQ(RaisedError([&] { format.GetHash(record); }), "ERR_DV_IMP_DECOMPRESSION_ERROR") << offset << size;
        EXPECT_EQ(RaisedError([&] { format.IsEqual(record, format, record); }), "ERR_DV_IMP_DECOMPRESSION_ERROR");
        EXPECT_EQ(RaisedError([&] { format.Copy(base, image, other); }), "ERR_DV_IMP_DECOMPRESSION_ERROR");
        EXPECT_EQ(RaisedError([&] { format.Validate(record, [](int grapheme) { return grapheme == 7; }); }),
                  "ERR_DV_IMB_INVALID_IMAGE");
    }
}

}  // namespace
}  // namespace Draveth::Testing

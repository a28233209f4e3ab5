#include "image/ImageFile.h"

#include "image/Codecs.h"
#include "tests/platform/pipe_watchdog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> v(n);
    for (auto& b : v)
        b = static_cast<std::uint8_t>(rng());
    return v;
}

std::vector<std::uint8_t> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> BytesOf(const ADData& d) {
    auto* p = reinterpret_cast<const std::uint8_t*>(&d);
    return {p, p + kImageSize};
}

std::unique_ptr<ADData> ImageFrom(const std::vector<std::uint8_t>& bytes) {
    auto d = std::make_unique<ADData>();
    std::memcpy(d.get(), bytes.data(), kImageSize);
    return d;
}

// A name of `n` times the UTF-8 text `unit`, then `suffix`.
std::string Repeat(const std::string& unit, std::size_t n, const std::string& suffix = "") {
    std::string name;
    for (std::size_t i = 0; i < n; ++i)
        name += unit;
    return name + suffix;
}

// 255 bytes, the longest name a folder entry may have: 85 Chinese characters of three bytes each.
const std::string kLongestName = Repeat("配", 85);

class ImageFileTest : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "qv-imagefile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    // Everything in the folder but the names given: a failed save must leave no temporary file.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ImageFileTest, RandomImageRoundTripsByteForByte) {
    auto bytes = RandomBytes(kImageSize, 7);
    auto image = ImageFrom(bytes);
    fs::path file = dir / "ADData.bin";
    ASSERT_EQ(SaveImageFile(file.string(), *image), SaveImageResult::Ok);
    // The file is the image as given: exactly its bytes, no header stamped here.
    EXPECT_EQ(ReadAll(file), bytes);

    auto loaded = std::make_unique<ADData>();
    std::memset(loaded.get(), 0, kImageSize);
    ASSERT_EQ(LoadImageFile(file.string(), *loaded), LoadImageResult::Ok);
    EXPECT_EQ(BytesOf(*loaded), bytes);
    EXPECT_EQ(Entries(), std::vector<std::string>{"ADData.bin"});
}

TEST_F(ImageFileTest, SaveReplacesAnExistingFileAndKeepsItsPermissions) {
    fs::path file = dir / "keep.bin";
    WriteAll(file, std::vector<std::uint8_t>(300000, 0x11)); // longer than an image: no tail survives
    ::chmod(file.c_str(), 0640);
    auto bytes = RandomBytes(kImageSize, 8);
    ASSERT_EQ(SaveImageFile(file.string(), *ImageFrom(bytes)), SaveImageResult::Ok);
    EXPECT_EQ(ReadAll(file), bytes);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(ImageFileTest, SaveThroughASymbolicLinkWritesTheFileItNames) {
    fs::path real = dir / "real.bin";
    fs::path link = dir / "link.bin";
    WriteAll(real, {1, 2, 3});
    fs::create_symlink(real, link);
    auto bytes = RandomBytes(kImageSize, 9);
    ASSERT_EQ(SaveImageFile(link.string(), *ImageFrom(bytes)), SaveImageResult::Ok);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadAll(real), bytes);
}

TEST_F(ImageFileTest, SaveReportsAPlaceWhereNoFileCanBeMade) {
    auto image = ImageFrom(RandomBytes(kImageSize, 10));
    fs::create_directory(dir / "folder");
    struct Case {
        const char* what;
        std::string path;
    } cases[] = {
        {"missing folder", (dir / "missing" / "a.bin").string()},
        {"the path is a folder", (dir / "folder").string()},
        {"empty path", ""},
        // /proc takes no new files, not even from root (tests may run as root, who ignores modes).
        {"folder that refuses new files", "/proc/qv510cps-test.bin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SaveImageFile(c.path, *image), SaveImageResult::CannotCreate);
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"folder"});

    if (::geteuid() != 0) {
        fs::path ro = dir / "readonly";
        fs::create_directory(ro);
        fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(SaveImageFile((ro / "a.bin").string(), *image), SaveImageResult::CannotCreate);
        // A file the user may not write is not replaced behind its back.
        fs::path locked = dir / "locked.bin";
        WriteAll(locked, {1, 2, 3});
        ::chmod(locked.c_str(), 0444);
        EXPECT_EQ(SaveImageFile(locked.string(), *image), SaveImageResult::CannotCreate);
        EXPECT_EQ(ReadAll(locked), (std::vector<std::uint8_t>{1, 2, 3}));
    }
}

// Fails one step of a save; every other call goes to the real file system.
class FailingOps : public ImageFileOps {
public:
    enum class Step { None, WriteHalfWay, WriteNothing, Sync, Close, Rename };
    Step fail = Step::None;
    std::size_t chunk = 0; // when not 0, each write takes at most this many bytes
    bool interruptOnce = false;
    std::size_t written = 0;

    ssize_t Write(int fd, const void* data, std::size_t size) override {
        if (interruptOnce) {
            interruptOnce = false;
            errno = EINTR;
            return -1;
        }
        if (fail == Step::WriteNothing) {
            errno = ENOSPC;
            return -1;
        }
        if (fail == Step::WriteHalfWay && written >= kImageSize / 2) {
            errno = ENOSPC;
            return -1;
        }
        std::size_t n = size;
        if (chunk != 0)
            n = std::min(n, chunk);
        if (fail == Step::WriteHalfWay)
            n = std::min(n, kImageSize / 2 - written);
        ssize_t r = ImageFileOps::Write(fd, data, n);
        if (r > 0)
            written += static_cast<std::size_t>(r);
        return r;
    }
    int Sync(int fd) override {
        if (fail == Step::Sync) {
            errno = EIO;
            return -1;
        }
        return ImageFileOps::Sync(fd);
    }
    int Close(int fd) override {
        int r = ImageFileOps::Close(fd);
        if (fail == Step::Close) {
            errno = EIO;
            return -1;
        }
        return r;
    }
    int Rename(const std::string& from, const std::string& to) override {
        if (fail == Step::Rename) {
            errno = EXDEV;
            return -1;
        }
        return ImageFileOps::Rename(from, to);
    }
};

TEST_F(ImageFileTest, AFailedSaveLeavesThePreviousFileIntact) {
    auto previous = RandomBytes(kImageSize, 11);
    auto image = ImageFrom(RandomBytes(kImageSize, 12));
    struct Case {
        const char* what;
        FailingOps::Step step;
        SaveImageResult result;
    } cases[] = {
        {"a write fails half-way", FailingOps::Step::WriteHalfWay, SaveImageResult::NotWrittenWhole},
        {"the first write fails", FailingOps::Step::WriteNothing, SaveImageResult::NotWrittenWhole},
        {"the flush fails", FailingOps::Step::Sync, SaveImageResult::NotWrittenWhole},
        {"the close fails", FailingOps::Step::Close, SaveImageResult::NotWrittenWhole},
        {"the rename fails", FailingOps::Step::Rename, SaveImageResult::CannotCreate},
    };
    for (const std::string& name : {std::string("config.bin"), kLongestName}) {
        fs::path file = dir / name;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", a name of " + std::to_string(name.size()) + " bytes");
            WriteAll(file, previous);
            FailingOps ops;
            ops.fail = c.step;
            EXPECT_EQ(SaveImageFile(file.string(), *image, ops), c.result);
            EXPECT_EQ(ReadAll(file), previous);
            EXPECT_EQ(Entries(), std::vector<std::string>{name}); // no temporary file left
        }
        fs::remove(file);
    }
}

TEST_F(ImageFileTest, ANameAtTheFileSystemsLimitSavesAndReadsBack) {
    const std::string names[] = {
        kLongestName, Repeat("配", 80, ".bin"), // 244 bytes
        Repeat("a", 251, ".bin"),               // 255 bytes
        Repeat("配", 83, "ab.bin"),             // 255 bytes
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        const fs::path file = dir / name;
        for (unsigned seed : {21u, 22u}) { // a new file, then that file replaced
            auto bytes = RandomBytes(kImageSize, seed);
            ASSERT_EQ(SaveImageFile(file.string(), *ImageFrom(bytes)), SaveImageResult::Ok);
            auto loaded = std::make_unique<ADData>();
            ASSERT_EQ(LoadImageFile(file.string(), *loaded), LoadImageResult::Ok);
            EXPECT_EQ(BytesOf(*loaded), bytes);
            EXPECT_EQ(Entries(), std::vector<std::string>{name});
        }
        fs::remove(file);
    }
}

TEST_F(ImageFileTest, ShortAndInterruptedWritesStillWriteTheWholeImage) {
    fs::path file = dir / "chunks.bin";
    auto bytes = RandomBytes(kImageSize, 13);
    FailingOps ops;
    ops.chunk = 4096;
    ops.interruptOnce = true;
    ASSERT_EQ(SaveImageFile(file.string(), *ImageFrom(bytes), ops), SaveImageResult::Ok);
    EXPECT_EQ(ReadAll(file), bytes);
}

TEST_F(ImageFileTest, LoadReplacesTheImageOnlyWhenAllOfItArrived) {
    auto original = RandomBytes(kImageSize, 14);
    auto fileBytes = RandomBytes(200000, 15);
    fs::create_directory(dir / "folder");
    struct Case {
        const char* what;
        std::string path;
        std::size_t size; // bytes of fileBytes written there (ignored when no file is written)
        bool write;
        LoadImageResult result;
    } cases[] = {
        {"missing file", (dir / "none.bin").string(), 0, false, LoadImageResult::CannotOpen},
        {"empty file", (dir / "empty.bin").string(), 0, true, LoadImageResult::Short},
        {"1,000 bytes", (dir / "short.bin").string(), 1000, true, LoadImageResult::Short},
        {"one byte short", (dir / "almost.bin").string(), kImageSize - 1, true, LoadImageResult::Short},
        {"a folder", (dir / "folder").string(), 0, false, LoadImageResult::CannotOpen},
        {"exact size", (dir / "exact.bin").string(), kImageSize, true, LoadImageResult::Ok},
        {"200,000 bytes: the front is used", (dir / "long.bin").string(), 200000, true, LoadImageResult::Ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.write)
            WriteAll(c.path, std::vector<std::uint8_t>(fileBytes.begin(), fileBytes.begin() + c.size));
        auto image = ImageFrom(original);
        EXPECT_EQ(LoadImageFile(c.path, *image), c.result);
        if (c.result == LoadImageResult::Ok)
            EXPECT_EQ(BytesOf(*image),
                      std::vector<std::uint8_t>(fileBytes.begin(), fileBytes.begin() + kImageSize));
        else
            EXPECT_EQ(BytesOf(*image), original); // not even the front of the image changed
    }
}

TEST_F(ImageFileTest, OnlyARegularFileIsLoaded) {
    const std::string pipe = (dir / "pipe.bin").string();
    ASSERT_TRUE(testfiles::MakePipe(pipe));
    auto original = RandomBytes(kImageSize, 17);
    testfiles::PipeWatchdog watchdog({pipe});
    // A pipe would wait for a writer, /dev/zero would give an image of zeros, /dev/null none.
    for (const std::string& path : {pipe, std::string("/dev/zero"), std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        auto image = ImageFrom(original);
        EXPECT_EQ(LoadImageFile(path, *image), LoadImageResult::CannotOpen);
        EXPECT_EQ(BytesOf(*image), original);
    }
    EXPECT_FALSE(watchdog.Fired()) << "the pipe was opened and waited on";
}

TEST_F(ImageFileTest, ASaveDoesNotReplaceAPipe) {
    const std::string pipe = (dir / "pipe.bin").string();
    ASSERT_TRUE(testfiles::MakePipe(pipe));
    EXPECT_EQ(SaveImageFile(pipe, *ImageFrom(RandomBytes(kImageSize, 18))), SaveImageResult::CannotCreate);
    EXPECT_TRUE(testfiles::IsPipe(pipe));
    EXPECT_EQ(Entries(), std::vector<std::string>{"pipe.bin"});
}

TEST_F(ImageFileTest, PathsAreNativeUtf8) {
    fs::path file = dir / "配置 文件.bin";
    auto bytes = RandomBytes(kImageSize, 16);
    ASSERT_EQ(SaveImageFile(file.string(), *ImageFrom(bytes)), SaveImageResult::Ok);
    // The name on disk is the UTF-8 text itself, never a GBK form of it.
    EXPECT_EQ(Entries(), std::vector<std::string>{"配置 文件.bin"});
    auto image = std::make_unique<ADData>();
    ASSERT_EQ(LoadImageFile(file.string(), *image), LoadImageResult::Ok);
    EXPECT_EQ(BytesOf(*image), bytes);
}

// ---- Band of a loaded image ------------------------------------------------------------------

TEST(FreqBand, FromTheRxWordOfAnalogRecordZero) {
    struct Case {
        std::uint32_t word;
        int band;
    } cases[] = {
        {0x13652500, 0}, // 136.525 MHz
        {0x13600000, 0}, {0x17400000, 0}, {0x13599999, 2}, {0x17400001, 2}, {0x35000000, 1},
        {0x40000000, 1}, // 400.000 MHz lies in both ranges; the first that holds wins
        {0x40000001, 2}, {0x40052500, 2}, {0x47000000, 2}, {0x34999999, 2}, {0, 2}, // "0." is 0
        {0x000000FF, 2},                                                            // "ff." is no number
        {0x1a300000, 2},                                                            // "1a3.00000" reads as 1
        {0x01360000, 0}, // seven digits: "136.0000", the text shifts like the display does
        {0x1e200000, 2}, // "1e2.00000" reads as 100 through the exponent, as atof does
    };
    auto image = std::make_unique<ADData>();
    std::memset(image.get(), 0, kImageSize);
    image->analogHead.count = 0; // the count does not matter
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.word);
        image->analogChannels[0].rxFrequency = c.word;
        image->analogChannels[1].rxFrequency = 0x13600000; // only record 0 is read
        FreqBand b = DeriveFreqBand(*image);
        EXPECT_EQ(b.band, c.band);
        FreqBand limits = FreqBandLimits(c.band);
        EXPECT_EQ(b.lowMHz, limits.lowMHz);
        EXPECT_EQ(b.highMHz, limits.highMHz);
    }
}

// The channel pages keep a frequency within the limits of the band chosen and store the word of its
// "%.6f" text; a load reads the band back from that word. At every edge the two agree: a frequency on
// the edge or a 10 Hz step inside it is read back as its band, a step outside as another one (above
// band 2 there is none: band 2 takes every frequency no band holds). The one exception is 400.000 MHz,
// the edge bands 1 and 2 share, which a load reads as band 1, the first band that holds it.
TEST(FreqBand, TheLimitsThePagesKeepAreTheEdgesALoadDerivesTheBandBy) {
    constexpr double kStep = 0.00001; // 10 Hz, the finest step of a frequency word
    const auto bandOf = [](double mhz) {
        char text[32];
        std::snprintf(text, sizeof text, "%.6f", mhz);
        return FreqBandOfWord(TextToFreqWord(text)).band;
    };
    const double sharedEdge = FreqBandLimits(kBand350To400).highMHz;
    ASSERT_EQ(sharedEdge, FreqBandLimits(kBand400To470).lowMHz);
    for (const FreqBand& band : kFreqBands) {
        SCOPED_TRACE(band.band);
        for (const double mhz : {band.lowMHz, band.lowMHz + kStep, band.highMHz - kStep, band.highMHz}) {
            SCOPED_TRACE(mhz);
            EXPECT_EQ(bandOf(mhz), mhz == sharedEdge ? kBand350To400 : band.band);
        }
        EXPECT_NE(bandOf(band.lowMHz - kStep), band.band);
        if (band.band != kBand400To470) {
            EXPECT_NE(bandOf(band.highMHz + kStep), band.band);
        }
    }
}

// A band's first channel frequency is what Add gives an empty table and what a band change puts into
// analog record 0: a load must read it back as that band.
TEST(FreqBand, Limits) {
    struct Case {
        int band;
        int expected;
        double low, high;
        std::uint32_t firstWord;
    } cases[] = {
        {0, 0, 136, 174, 0x13652500}, {1, 1, 350, 400, 0x35052500},  {2, 2, 400, 470, 0x40052500},
        {7, 2, 400, 470, 0x40052500}, {-1, 2, 400, 470, 0x40052500},
    };
    for (const auto& c : cases) {
        FreqBand b = FreqBandLimits(c.band);
        EXPECT_EQ(b.band, c.expected);
        EXPECT_EQ(b.lowMHz, c.low);
        EXPECT_EQ(b.highMHz, c.high);
        EXPECT_EQ(b.firstChannelWord, c.firstWord);
        EXPECT_EQ(FreqBandOfWord(b.firstChannelWord).band, c.expected);
    }
}

} // namespace

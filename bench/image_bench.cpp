// Whole-image save and load, and the field codecs the pages run for every row they show or store.
#include "image/Codecs.h"
#include "image/Fixups.h"
#include "image/ImageFile.h"
#include "platform/CodePage.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include <unistd.h>

namespace {

// Every byte of the image takes the low eight bits of a generator with a fixed seed, so each run
// saves and loads the same contents.
std::unique_ptr<ADData> RandomImage() {
    auto image = std::make_unique<ADData>();
    std::mt19937 rng(42);
    auto* p = reinterpret_cast<std::uint8_t*>(image.get());
    for (std::size_t i = 0; i < kImageSize; ++i)
        p[i] = static_cast<std::uint8_t>(rng());
    return image;
}

std::string BenchFile() {
    // Uses TMPDIR when it is set and not empty, otherwise /tmp; the process ID in the name keeps
    // runs started at the same time from sharing one file.
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/qv-image-bench-" + std::to_string(::getpid()) + ".bin";
}

void BM_SaveImageFile(benchmark::State& state) {
    auto image = RandomImage();
    std::string path = BenchFile();
    // Each iteration overwrites the same file with the whole image; the file is removed once the
    // loop ends.
    for (auto _ : state) {
        if (SaveImageFile(path, *image) != SaveImageResult::Ok)
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kImageSize);
    ::unlink(path.c_str());
}
BENCHMARK(BM_SaveImageFile)->Unit(benchmark::kMicrosecond);

void BM_LoadImageFile(benchmark::State& state) {
    auto image = RandomImage();
    std::string path = BenchFile();
    // The file is written once before timing, so only the load is measured; if that save fails,
    // the benchmark is skipped before its loop runs.
    if (SaveImageFile(path, *image) != SaveImageResult::Ok) {
        state.SkipWithError("save failed");
        return;
    }
    auto loaded = std::make_unique<ADData>();
    for (auto _ : state) {
        if (LoadImageFile(path, *loaded) != LoadImageResult::Ok)
            state.SkipWithError("load failed");
        // Keeps the loaded image observable so the load cannot be dropped as unused.
        benchmark::DoNotOptimize(loaded.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kImageSize);
    ::unlink(path.c_str());
}
BENCHMARK(BM_LoadImageFile)->Unit(benchmark::kMicrosecond);

void BM_FreqWordRoundTrip(benchmark::State& state) {
    std::uint32_t word = 0x40052500;
    // Each iteration feeds the decoded word back into the next encode, so every round trip depends
    // on the one before.
    for (auto _ : state) {
        std::string text = FreqWordToText(word);
        word = TextToFreqWord(text);
        benchmark::DoNotOptimize(word);
    }
}
BENCHMARK(BM_FreqWordRoundTrip);

void BM_ToneCodeAllWords(benchmark::State& state) {
    for (auto _ : state) {
        unsigned sum = 0;
        // The counter is 32-bit so that `w <= 0xFFFF` can become false; a 16-bit counter would
        // wrap to zero and never end.
        for (std::uint32_t w = 0; w <= 0xFFFF; ++w)
            sum += TextToToneCode(ToneCodeToText(static_cast<std::uint16_t>(w)));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 65536);
}
BENCHMARK(BM_ToneCodeAllWords)->Unit(benchmark::kMillisecond);

// The channel pages show 512 names on a refresh and store them on a save.
void BM_ChannelNames(benchmark::State& state) {
    // The name mixes Chinese and Latin text in the code page, so both kinds of character go
    // through StoreName and ReadName.
    auto image = std::make_unique<ADData>();
    std::string name = cp::A("中继信道名称ABC");
    for (auto _ : state) {
        for (auto& ch : image->digitalChannels)
            StoreName(ch.name, name);
        std::size_t total = 0;
        for (const auto& ch : image->digitalChannels)
            total += ReadName(ch.name).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kChannelMax);
}
BENCHMARK(BM_ChannelNames)->Unit(benchmark::kMicrosecond);

void BM_MessageField(benchmark::State& state) {
    std::string text = cp::A("今天下午三点在二号楼集合, OK?");
    // The field holds kShortMsgTextBytes bytes; the output buffer has one byte more for the text
    // decoded back from it.
    std::uint8_t field[kShortMsgTextBytes];
    char out[kShortMsgTextBytes + 1];
    for (auto _ : state) {
        int n = MultiByteToUnicodeField(text.data(), static_cast<int>(text.size()), field);
        int m = UnicodeFieldToMultiByte(field, out);
        benchmark::DoNotOptimize(n + m);
    }
}
BENCHMARK(BM_MessageField);

// Deleting every digital channel from the last to the first, as "delete all" does, with full lists.
void BM_DelChaDeleteAll(benchmark::State& state) {
    auto image = std::make_unique<ADData>();
    for (auto _ : state) {
        // Setup is paused: the image is cleared, and every used zone gets kZoneMemberMax digital
        // members pointing at channels 0, 5, 10 and so on (member 3 points at channel 15), so the
        // deletes have zone members to update.
        state.PauseTiming();
        std::memset(image.get(), 0, sizeof(ADData));
        for (int z = 0; z < kZonesUsed; ++z) {
            image->zones[z].memberCount = kZoneMemberMax;
            for (int i = 0; i < kZoneMemberMax; ++i) {
                image->zones[z].members[i].type = kChannelTypeDigital;
                image->zones[z].members[i].index = static_cast<std::uint16_t>(i * 5);
            }
        }
        state.ResumeTiming();
        // Only the deletes are timed, from the last channel down to 0.
        for (int i = kChannelMax - 1; i >= 0; --i)
            DelCha(*image, kChannelTypeDigital, i);
        benchmark::DoNotOptimize(image.get());
    }
}
BENCHMARK(BM_DelChaDeleteAll)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

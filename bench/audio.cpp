// Mixing cost: one second of 44.1 kHz stereo from 16 voices of different
// lengths, volumes, pans and loop counts, pulled in device-sized blocks.
#include "platform/audio/Mixer.h"
#include "platform/audio/Resampler.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

using namespace platform;

SoundDataPtr toneData(double seconds, double hz) {
    const auto frames = static_cast<std::size_t>(seconds * kMixRate);
    std::vector<float> samples(frames * kMixChannels);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto s = static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * hz * i / kMixRate));
        samples[2 * i] = s;
        samples[2 * i + 1] = -s;
    }
    return SoundData::fromFloat(samples, kMixChannels);
}

void BM_MixOneSecondOf16Voices(benchmark::State& state) {
    Mixer mixer;
    std::vector<SoundDataPtr> sounds;
    for (int v = 0; v < 16; ++v) sounds.push_back(toneData(0.15 + 0.13 * v, 220 + 40 * v));
    constexpr std::size_t block = 1024;
    std::vector<float> out(block * kMixChannels);
    for (auto _ : state) {
        state.PauseTiming();
        mixer.stopAll();
        // Short sounds repeat many times within the second; long ones not at all.
        for (int v = 0; v < 16; ++v)
            mixer.start(sounds[v], static_cast<std::size_t>(v) * 100, 16 - v, {0.1 + 0.05 * v, (v % 5 - 2) / 2.0});
        state.ResumeTiming();
        for (std::size_t done = 0; done < static_cast<std::size_t>(kMixRate); done += block) {
            mixer.mix(out.data(), std::min(block, kMixRate - done));
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.counters["voices"] = 16;
}
BENCHMARK(BM_MixOneSecondOf16Voices)->Unit(benchmark::kMillisecond);

// Load-time cost of bringing ten seconds of 22.05 kHz narration to the mixer rate.
void BM_ResampleTenSecondsFrom22050(benchmark::State& state) {
    std::vector<float> in(static_cast<std::size_t>(22050) * 10 * kMixChannels);
    for (std::size_t i = 0; i < in.size(); ++i) in[i] = static_cast<float>(0.3 * std::sin(0.05 * static_cast<double>(i)));
    for (auto _ : state) benchmark::DoNotOptimize(resample(in, 22050, kMixRate));
}
BENCHMARK(BM_ResampleTenSecondsFrom22050)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

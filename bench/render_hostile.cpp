// Hostile text and images, measured after their bounds: badly nested HTML
// shown in a text field, and an image whose header asks for 16384 x 16384
// pixels. docs/robustness.md has the figures.
#include "support/TestRuntime.h"
#include "BenchSupport.h"
#include "platform/core/runtime/ContentFiles.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/display/TextField.h"
#include "platform/core/runtime/Trace.h"
#include "platform/image/ImageDecode.h"
#include "platform/render/StageCanvas.h"

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int k = 0; k < n; ++k) out += s;
    return out;
}

// Setting the text and drawing the field: conversion, pango's parse and layout.
void BM_HostileHtmlInATextField(benchmark::State& state, const std::string& html) {
    TestRuntime rt({FIXTURES_DIR, 800, 600, 24});
    StageCanvas canvas(rt, 800, 600);
    auto field = std::make_shared<TextField>();
    rt.stage()->addChild(field);
    benchsupport::QuietTrace quiet;
    for (auto _ : state) {
        field->setHtmlText(html);
        canvas.render(*rt.stage());
        benchmark::DoNotOptimize(canvas.data());
    }
}
BENCHMARK_CAPTURE(BM_HostileHtmlInATextField, BadlyNested8000, repeat("<b><i>", 8000) + repeat("</b>", 8000) + "fin")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostileHtmlInATextField, BadlyNested50000,
                  repeat("<b><i>", 50000) + repeat("</b>", 50000) + "fin")
    ->Unit(benchmark::kMillisecond);
// Marks that open no tag or entity, which each used to search the rest of the text.
BENCHMARK_CAPTURE(BM_HostileHtmlInATextField, Unclosed200000, repeat("<a", 200000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostileHtmlInATextField, Ampersands400000, repeat("&", 400000))->Unit(benchmark::kMillisecond);

void BM_OversizedPngRefused(benchmark::State& state) {
    ContentFiles files(FIXTURES_DIR);
    for (auto _ : state) {
        try {
            decodeImageFile(files, "movies/images/huge-16384.png");
            state.SkipWithError("decoded");
        } catch (const ContentFileError&) {
        }
    }
}
BENCHMARK(BM_OversizedPngRefused)->Unit(benchmark::kMicrosecond);

} // namespace

// Video: decoding and drawing one second of the test video (12 pictures,
// 24 frames drawn), with the display at the video's own size (160 by 120)
// and scaled to the 800 by 600 story area.
#include "support/TestRuntime.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/render/StageCanvas.h"
#include "platform/video/Video.h"
#include "platform/video/VideoDecoder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_DecodeAndDrawOneSecondOfVideo(benchmark::State& state) {
    const bool scaled = state.range(0) == 1;
    const int width = scaled ? 800 : 160, height = scaled ? 600 : 120;
    TestRuntime rt{{std::string(FIXTURES_DIR), width, height, 24}};
    platform::VideoDecoder decoder(rt.files(), "video/cues.mkv");
    auto picture = std::make_shared<platform::BitmapData>(decoder.info().width, decoder.info().height, false);
    auto video = platform::Video::create(width, height);
    video->setSmoothing(true);
    video->showPicture(picture);
    rt.stage()->addChild(video);
    platform::StageCanvas canvas(rt, width, height);
    double start = 0;
    for (auto _ : state) {
        decoder.seek(start);
        for (int frame = 0; frame < 24; ++frame) {
            decoder.pictureAt(start + frame / 24.0, *picture);
            canvas.render(*rt.stage());
        }
        benchmark::DoNotOptimize(canvas.pixel(width / 2, height / 2));
        // A different second each time, within the 14 seconds of the file.
        start = start >= 12 ? 0 : start + 1;
    }
}
BENCHMARK(BM_DecodeAndDrawOneSecondOfVideo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

// The newsletter form's e-mail rule on hostile texts of 50,000 characters:
// the matcher reads each text once, so each costs about its length (a
// backtracking pattern takes exponential time on these).
#include "app/screen/moreapps/EmailRule.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string hostile(int kind) {
    std::string s;
    switch (kind) {
    case 0: s = std::string(50000, 'a') + "!"; break;
    case 1:
        s = "ab@";
        while (s.size() < 49996) s += "a-";
        s += ".com";
        break;
    default:
        while (s.size() < 49990) s += "a_";
        s += "a@example.com";
        break;
    }
    return s;
}

void BM_EmailRuleHostile(benchmark::State& state) {
    const std::string text = hostile(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(app::EmailRule::matches(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_EmailRuleHostile)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

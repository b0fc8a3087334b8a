// The search command on its own, against the least work that could give the
// same answer on the same lines: std::from_chars into a plain array and a scan.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <charconv>
#include <cstdio>
#include <string_view>
#include <cstdint>
#include <string>
#include <vector>

#include "window/model/Cherche.h"
#include "window/model/Variantes.h"
#include "platform/Conversions.h"
#include "search/Recherche.h"

namespace {

std::vector<std::string> HundredLines() {
    std::vector<std::string> lines;
    for (int i = 0; i < 100; ++i) lines.push_back(std::to_string(i * 2));
    return lines;
}

// The command the button runs, its results written as text.
void Command(const forms::TStringList& lines) {
    auto result = vesk::Effectue(lines, "100");
    std::string de = forms::DecimalText(result.De);
    std::string a = forms::DecimalText(result.A);
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(de);
    benchmark::DoNotOptimize(a);
}

void Baseline(const forms::TStringList& lines) {
    std::uint8_t table[100];
    const int n = lines.Count();
    for (int k = 0; k < n; ++k) {
        const std::string line = lines[k];
        int value = 0;
        std::from_chars(line.data(), line.data() + line.size(), value);
        table[k] = static_cast<std::uint8_t>(value);
    }
    int first = 0;
    int last = 0;
    for (int k = 0; k < n; ++k) {
        if (table[k] != 100) continue;
        if (first == 0) first = k + 1;
        last = k + 1;
    }
    std::string de = std::to_string(first);
    std::string a = std::to_string(last);
    benchmark::DoNotOptimize(de);
    benchmark::DoNotOptimize(a);
}

void Command100Lines(benchmark::State& state) {
    const forms::TStringList lines(HundredLines());
    for (auto _ : state) Command(lines);
}
BENCHMARK(Command100Lines);

void Baseline100Lines(benchmark::State& state) {
    const forms::TStringList lines(HundredLines());
    for (auto _ : state) Baseline(lines);
}
BENCHMARK(Baseline100Lines);

// The halving search alone on a full table, for a value at each place in turn
// and for values between them.
void Recherche100(benchmark::State& state) {
    search::Table T;
    // Ascending, as a halving search needs: p = 1 holds 0 and p = 51 holds 100. The byte would
    // wrap from p = 129 on and break that order.
    for (search::Position p = 1; p <= search::TableSize; ++p) T[p] = static_cast<search::Byte>(2 * (p - 1));
    search::Byte X = 0;
    for (auto _ : state) {
        search::Position De = 0;
        search::Position A = 0;
        search::Recherche(X, search::TableSize, T, De, A);
        benchmark::DoNotOptimize(De);
        benchmark::DoNotOptimize(A);
        // Wraps from 255 to 0, so the searches cycle through all byte values; the odd ones are
        // never in the table.
        X = static_cast<search::Byte>(X + 1);
    }
}
BENCHMARK(Recherche100);

// "Vérifier": one variant (the program's own, which runs every case) on
// all the cases tried; and the table of every variant.
void VerifyOneVariant(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(vesk::Verifie(search::Ours));
}
BENCHMARK(VerifyOneVariant)->Unit(benchmark::kMicrosecond);

void VerifyEveryVariant(benchmark::State& state) {
    const std::vector<search::Variant> variants = vesk::ToutesLesVariantes();
    for (auto _ : state) {
        for (const search::Variant& v : variants) benchmark::DoNotOptimize(vesk::Verifie(v));
    }
}
BENCHMARK(VerifyEveryVariant)->Unit(benchmark::kMicrosecond);

void ConversionDecimal(benchmark::State& state) {
    // The lowest 32-bit value: its digits without the sign exceed the largest positive int.
    for (auto _ : state) benchmark::DoNotOptimize(forms::TextToInteger("-2147483648"));
}
BENCHMARK(ConversionDecimal);

void ConversionHex(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(forms::TextToInteger("$7FFFFFFF"));
}
BENCHMARK(ConversionHex);

// The standard library's time on the same text as ConversionDecimal; the string is built before
// timing starts.
void FromCharsDecimal(benchmark::State& state) {
    const std::string text = "-2147483648";
    for (auto _ : state) {
        int value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(FromCharsDecimal);

// Instructions, counted by valgrind's callgrind (the same on a busy machine):
// `--count=NAME` runs that workload kCounted times with callgrind's
// instrumentation on around them only, for
//   valgrind --tool=callgrind --instr-atstart=no bench_cherche --count=NAME
// whose total divided by kCounted is one run's count (bench/run-all.sh).
constexpr int kCounted = 1000;

int Count(std::string_view name) {
    const forms::TStringList lines(HundredLines());
    void (*workload)(const forms::TStringList&) = name == "Command100Lines"    ? Command
                                                  : name == "Baseline100Lines" ? Baseline
                                                                               : nullptr;
    if (!workload) return 2;
    workload(lines);  // warm: first-use work is not the command's
    CALLGRIND_START_INSTRUMENTATION;
    for (int k = 0; k < kCounted; ++k) workload(lines);
    CALLGRIND_STOP_INSTRUMENTATION;
    std::printf("%d\n", kCounted);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr std::string_view kCount = "--count=";
    if (argc == 2 && std::string_view(argv[1]).starts_with(kCount)) return Count(std::string_view(argv[1]).substr(kCount.size()));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

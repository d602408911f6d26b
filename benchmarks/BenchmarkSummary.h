#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <vector>

/**
    What the reverb benchmarks share: the cases (sample rate and block size), the counters
    every processing benchmark reports, and a console reporter that ends with a summary table.
*/
namespace BenchmarkSummary
{
    inline constexpr int sampleRates[] = { 44100, 48000, 96000 };
    inline constexpr int blockSizes[] = { 64, 512, 4096 };

    /** Registers one run per sample rate and block size. */
    inline void allCases (benchmark::internal::Benchmark* b)
    {
        for (int rate : sampleRates)
            for (int block : blockSizes)
                b->Args ({ rate, block });
    }

    /** Reports the cost of the frames processed: per frame, and as a multiple of real time. */
    inline void reportFrames (benchmark::State& state, double framesProcessed, double sampleRate)
    {
        using benchmark::Counter;
        state.counters["ns_per_frame"] = Counter (framesProcessed * 1.0e-9, Counter::kIsRate | Counter::kInvert);
        state.counters["x_realtime"] = Counter (framesProcessed / sampleRate, Counter::kIsRate);
    }

    /** The console output, followed by one line per run with its two figures and, where a
        lock benchmark ran too, the share of the frame's time that the lock pairs take. */
    class Reporter  : public benchmark::ConsoleReporter
    {
    public:
        void ReportRuns (const std::vector<Run>& runs) override
        {
            ConsoleReporter::ReportRuns (runs);

            for (const auto& run : runs)
            {
                const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";

                if (run.error_occurred || ! (median || run.run_type == Run::RT_Iteration))
                    continue;

                if (auto it = run.counters.find ("ns_per_frame"); it != run.counters.end())
                {
                    auto x = run.counters.find ("x_realtime");
                    rows.push_back ({ run.run_name.str(), it->second.value,
                                      x != run.counters.end() ? x->second.value : 0.0, median });
                }
            }
        }

        /** With repetitions, only the medians are listed. */
        void printSummary (const char* title, const char* lockRunName = nullptr) const
        {
            const bool mediansOnly = std::any_of (rows.begin(), rows.end(), [] (const Row& r) { return r.isMedian; });
            std::vector<Row> shown;
            std::copy_if (rows.begin(), rows.end(), std::back_inserter (shown),
                          [&] (const Row& r) { return r.isMedian || ! mediansOnly; });

            double lockNs = 0.0;
            for (const auto& row : shown)
                if (lockRunName != nullptr && row.name.rfind (lockRunName, 0) == 0)
                    lockNs = row.nsPerFrame;

            std::printf ("\n%s\n%-44s %12s %12s %12s\n", title, "case (rate/block)", "ns/frame", "x realtime",
                         lockNs > 0.0 ? "lock share" : "");

            for (const auto& row : shown)
            {
                if (lockRunName != nullptr && row.name.rfind (lockRunName, 0) == 0)
                {
                    std::printf ("%-44s %12.1f\n", row.name.c_str(), row.nsPerFrame);
                    continue;
                }

                if (lockNs > 0.0)
                    std::printf ("%-44s %12.1f %12.1f %11.0f%%\n", row.name.c_str(), row.nsPerFrame, row.realtime,
                                 100.0 * lockNs / row.nsPerFrame);
                else
                    std::printf ("%-44s %12.1f %12.1f\n", row.name.c_str(), row.nsPerFrame, row.realtime);
            }
        }

    private:
        struct Row
        {
            std::string name;
            double nsPerFrame, realtime;
            bool isMedian;
        };

        std::vector<Row> rows;
    };
}

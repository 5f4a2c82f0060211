#pragma once

// Prints Google Benchmark's usual table, then the ratios of measured cases against their baselines
// that were timed in the same run.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

struct Ratio
{
    std::string what, measured, baseline;
    double target; // the measured case must take at most target times the baseline
};

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter() : benchmark::ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred)
                continue;
            const std::string name = r.run_name.function_name;
            m_time[name] = r.GetAdjustedRealTime();
            for (const auto &[counter, value] : r.counters)
                m_counters[name + "/" + counter] = value.value;
        }
    }
    double time(const std::string &name) const { return m_time.count(name) ? m_time.at(name) : 0; }
    double counter(const std::string &key) const { return m_counters.count(key) ? m_counters.at(key) : 0; }

    // Returns false when a ratio misses its target.
    bool printRatios(const std::vector<Ratio> &ratios) const
    {
        bool allMet = true;
        std::printf("\n%-72s %8s %8s  %s\n", "ratio", "value", "target", "");
        for (const Ratio &r : ratios) {
            const double base = time(r.baseline), measured = time(r.measured);
            if (base <= 0 || measured <= 0) {
                std::printf("%-72s %8s %8.2f  %s\n", r.what.c_str(), "-", r.target, "not run");
                continue;
            }
            const double value = measured / base;
            const bool met = value <= r.target;
            allMet = allMet && met;
            std::printf("%-72s %8.2f %8.2f  %s\n", r.what.c_str(), value, r.target, met ? "met" : "MISSED");
        }
        return allMet;
    }

private:
    std::map<std::string, double> m_time, m_counters;
};

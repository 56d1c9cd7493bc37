#include "core/analysis/fft_amplitudes.h"

#include <cmath>
#include <complex>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <stdexcept>

#include <fftw3.h>

namespace joltscope {
namespace {

// FFTW's planner is not thread-safe, its execution is: plans are made once per length under a
// lock and then run on each thread's own arrays (FFTW's allocation keeps the alignment that the
// plan was made for).
class PlanCache {
public:
    static PlanCache& Instance() {
        static PlanCache cache;
        return cache;
    }

    fftw_plan PlanFor(int length) {
        std::lock_guard lock(mutex_);
        auto found = plans_.find(length);
        if (found != plans_.end())
            return found->second;
        double* in = fftw_alloc_real(static_cast<std::size_t>(length));
        fftw_complex* out = fftw_alloc_complex(static_cast<std::size_t>(length / 2 + 1));
        // Estimated plans are chosen without timing, so every run computes the same way.
        fftw_plan plan = fftw_plan_dft_r2c_1d(length, in, out, FFTW_ESTIMATE);
        fftw_free(in);
        fftw_free(out);
        if (plan == nullptr)
            throw std::runtime_error("cannot plan the spectrum");
        plans_.emplace(length, plan);
        return plan;
    }

    PlanCache(const PlanCache&) = delete;
    PlanCache& operator=(const PlanCache&) = delete;

private:
    PlanCache() = default;
    ~PlanCache() {
        for (auto& [length, plan] : plans_)
            fftw_destroy_plan(plan);
    }

    std::mutex mutex_;
    std::map<int, fftw_plan> plans_;
};

struct FftwFree {
    void operator()(void* memory) const noexcept { fftw_free(memory); }
};

// Per-thread scratch arrays, grown to the largest length seen.
struct Scratch {
    std::size_t length = 0;
    std::unique_ptr<double[], FftwFree> input;
    std::unique_ptr<fftw_complex[], FftwFree> output;

    void Reserve(std::size_t n) {
        if (n <= length)
            return;
        input.reset(fftw_alloc_real(n));
        output.reset(fftw_alloc_complex(n / 2 + 1));
        if (!input || !output)
            throw std::bad_alloc();
        length = n;
    }
};

} // namespace

void AmplitudeSpectrum(std::span<const double> samples, std::span<double> amplitudes) {
    const std::size_t n = samples.size();
    if (n == 0 || n % 2 != 0 || amplitudes.size() != n / 2)
        throw std::invalid_argument("amplitude spectrum needs an even length and N/2 outputs");
    const fftw_plan plan = PlanCache::Instance().PlanFor(static_cast<int>(n));
    thread_local Scratch scratch;
    scratch.Reserve(n);
    std::copy(samples.begin(), samples.end(), scratch.input.get());
    fftw_execute_dft_r2c(plan, scratch.input.get(), scratch.output.get());

    const double scale = 1.0 / static_cast<double>(n);
    const double oneSidedScale = std::numbers::sqrt2 * scale;
    const fftw_complex* bins = scratch.output.get();
    amplitudes[0] = std::sqrt(bins[0][0] * bins[0][0] + bins[0][1] * bins[0][1]) * scale;
    for (std::size_t k = 1; k < n / 2; ++k)
        amplitudes[k] =
            std::sqrt(bins[k][0] * bins[k][0] + bins[k][1] * bins[k][1]) * oneSidedScale;
}

} // namespace joltscope

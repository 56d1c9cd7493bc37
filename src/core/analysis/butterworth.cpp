/*
 * Designs Butterworth filters as cascades of second-order sections. DesignButterworth checks its
 * arguments and pre-warps the cut-offs, then runs a chain of zero-pole-gain steps. The chain
 * builds the analogue low-pass prototype, moves it to a low-pass, high-pass, band-pass or
 * band-stop response, and maps it to the digital plane with the bilinear transform. It then groups
 * the roots into sections. Each step takes the previous roots and gain by value and returns new
 * ones. The overall gain goes once, onto the first section's numerator, and invalid arguments give
 * an empty list.
 */
#include "core/analysis/butterworth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <numeric>

namespace joltscope {
namespace {

using Complex = std::complex<double>;
using Roots = std::vector<Complex>;

struct ZerosPolesGain {
    Roots zeros;
    Roots poles;
    double gain = 1.0;
};

// Multiplies (offset + sign * root) over all roots, and an empty list gives 1. With offset 0 and
// sign -1 it is the product of the negated roots; with offset 4 it gives the bilinear gain
// factors.
Complex Product(const Roots& roots, Complex offset, double sign) {
    Complex product = 1.0;
    for (const Complex& root : roots)
        product *= offset + sign * root;
    return product;
}

// Analogue prototype: poles evenly spaced on the left half of the unit circle.
ZerosPolesGain AnaloguePrototype(int order) {
    ZerosPolesGain prototype;
    // m runs from -order+1 to order-1 in steps of 2, giving order poles and no zeros. For order 2,
    // m = -1 and 1 give -0.707 + 0.707i and -0.707 - 0.707i.
    for (int m = -order + 1; m < order; m += 2)
        prototype.poles.push_back(-std::exp(Complex(0.0, std::numbers::pi * m / (2.0 * order))));
    return prototype;
}

// The analogue prototype moved to the requested response at the warped frequencies.
ZerosPolesGain TransformPrototype(ZerosPolesGain lowPass, FilterType type, double warpedLow,
                                  double warpedHigh) {
    ZerosPolesGain result;
    // degree is the number of poles beyond zeros. The transforms add that many zeros, and the
    // bilinear step places them at z = -1.
    const auto degree = lowPass.poles.size() - lowPass.zeros.size();
    // For low-pass and high-pass designs, warpedHigh equals warpedLow, so centre is the cut-off
    // and bandwidth is 0; only the band cases read these two values.
    const double centre = std::sqrt(warpedLow * warpedHigh);
    const double bandwidth = warpedHigh - warpedLow;
    // Band transforms split every root r into the two roots of s^2 - 2 r s + centre^2.
    const auto split = [&](const Roots& roots, Roots& into) {
        for (const Complex& r : roots)
            into.push_back(r + std::sqrt(r * r - centre * centre));
        for (const Complex& r : roots)
            into.push_back(r - std::sqrt(r * r - centre * centre));
    };
    switch (type) {
    case FilterType::LowPass:
        for (const Complex& z : lowPass.zeros)
            result.zeros.push_back(warpedLow * z);
        for (const Complex& p : lowPass.poles)
            result.poles.push_back(warpedLow * p);
        // Scaling n poles and m zeros by the cut-off scales the response at s = 0 by its power m -
        // n, so multiplying by the cut-off to the power degree keeps the DC gain unchanged.
        result.gain = lowPass.gain * std::pow(warpedLow, static_cast<double>(degree));
        break;
    case FilterType::HighPass:
        for (const Complex& z : lowPass.zeros)
            result.zeros.push_back(warpedLow / z);
        for (const Complex& p : lowPass.poles)
            result.poles.push_back(warpedLow / p);
        // The map s to cut-off / s sends the prototype's surplus zeros at infinity to s = 0.
        result.zeros.insert(result.zeros.end(), degree, 0.0);
        result.gain =
            lowPass.gain *
            (Product(lowPass.zeros, 0.0, -1.0) / Product(lowPass.poles, 0.0, -1.0)).real();
        break;
    case FilterType::BandPass: {
        Roots zeros, poles;
        for (const Complex& z : lowPass.zeros)
            zeros.push_back(z * bandwidth / 2.0);
        for (const Complex& p : lowPass.poles)
            poles.push_back(p * bandwidth / 2.0);
        // Each prototype root becomes two, so a band design has twice as many poles as the order.
        split(zeros, result.zeros);
        split(poles, result.poles);
        result.zeros.insert(result.zeros.end(), degree, 0.0);
        result.gain = lowPass.gain * std::pow(bandwidth, static_cast<double>(degree));
        break;
    }
    case FilterType::BandStop: {
        Roots zeros, poles;
        for (const Complex& z : lowPass.zeros)
            zeros.push_back((bandwidth / 2.0) / z);
        for (const Complex& p : lowPass.poles)
            poles.push_back((bandwidth / 2.0) / p);
        split(zeros, result.zeros);
        split(poles, result.poles);
        // The surplus zeros of a band-stop sit in conjugate pairs at plus and minus i times
        // centre, the stopped frequency.
        result.zeros.insert(result.zeros.end(), degree, Complex(0.0, centre));
        result.zeros.insert(result.zeros.end(), degree, Complex(0.0, -centre));
        result.gain =
            lowPass.gain *
            (Product(lowPass.zeros, 0.0, -1.0) / Product(lowPass.poles, 0.0, -1.0)).real();
        break;
    }
    }
    return result;
}

// Bilinear transform for the normalised sampling rate 2 (the cut-offs were pre-warped for it).
ZerosPolesGain Bilinear(const ZerosPolesGain& analogue) {
    // z = (4 + s) / (4 - s) is the bilinear map for a sampling rate of 2, and the factor 4 in warp
    // matches it.
    constexpr double kTwiceRate = 4.0;
    ZerosPolesGain digital;
    const auto degree = analogue.poles.size() - analogue.zeros.size();
    for (const Complex& z : analogue.zeros)
        digital.zeros.push_back((kTwiceRate + z) / (kTwiceRate - z));
    for (const Complex& p : analogue.poles)
        digital.poles.push_back((kTwiceRate + p) / (kTwiceRate - p));
    // Zeros at infinity in the analogue plane map to z = -1, the Nyquist frequency.
    digital.zeros.insert(digital.zeros.end(), degree, -1.0);
    // The gain is multiplied by prod(4 - zero) / prod(4 - pole) to make up for the denominators
    // that the root mapping introduces.
    digital.gain = analogue.gain * (Product(analogue.zeros, kTwiceRate, -1.0) /
                                    Product(analogue.poles, kTwiceRate, -1.0))
                                       .real();
    return digital;
}

bool IsReal(Complex value) {
    // An exact comparison; PairsThenReals stores nearly real roots as exact reals, so this test
    // holds for them afterwards.
    return value.imag() == 0.0;
}

// One root of each conjugate pair (positive imaginary part, pairs averaged), sorted by real
// part, followed by the real roots, sorted.
Roots PairsThenReals(Roots roots) {
    // The tolerance is relative, scaled by each root's magnitude below.
    const double tolerance = 100.0 * std::numeric_limits<double>::epsilon();
    std::stable_sort(roots.begin(), roots.end(), [](Complex a, Complex b) {
        if (a.real() != b.real())
            return a.real() < b.real();
        return std::abs(a.imag()) < std::abs(b.imag());
    });
    Roots reals, upper, lower;
    for (const Complex& root : roots) {
        // A root whose imaginary part is within the tolerance is kept as its real part alone.
        if (std::abs(root.imag()) <= tolerance * std::abs(root))
            reals.push_back(root.real());
        else if (root.imag() > 0.0)
            upper.push_back(root);
        else
            lower.push_back(root);
    }
    // Runs of (nearly) equal real part are ordered by the size of the imaginary part.
    const auto sortRuns = [&](Roots& half) {
        std::size_t start = 0;
        while (start < half.size()) {
            std::size_t stop = start + 1;
            while (stop < upper.size() && upper[stop].real() - upper[stop - 1].real() <=
                                              tolerance * std::abs(upper[stop - 1]))
                ++stop;
            std::stable_sort(
                half.begin() + static_cast<std::ptrdiff_t>(start),
                half.begin() + static_cast<std::ptrdiff_t>(stop),
                [](Complex a, Complex b) { return std::abs(a.imag()) < std::abs(b.imag()); });
            start = stop;
        }
    };
    sortRuns(upper);
    sortRuns(lower);
    Roots result;
    for (std::size_t i = 0; i < upper.size() && i < lower.size(); ++i)
        result.push_back((upper[i] + std::conj(lower[i])) / 2.0);
    result.insert(result.end(), reals.begin(), reals.end());
    return result;
}

enum class RootKind { Real, Complex, Any };

// Index of the root nearest to target among those of the given kind (the first on a tie).
std::size_t Nearest(const Roots& roots, Complex target, RootKind kind) {
    std::vector<std::size_t> order(roots.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::abs(roots[a] - target) < std::abs(roots[b] - target);
    });
    // Candidates are tried in order of distance, and the first of the requested kind is returned;
    // with none of that kind, the nearest root of any kind is used.
    for (std::size_t index : order) {
        if (kind == RootKind::Any || (kind == RootKind::Real) == IsReal(roots[index]))
            return index;
    }
    return order.front();
}

// The root nearest the unit circle.
std::size_t Worst(const Roots& roots, const std::vector<std::size_t>& among) {
    // The distance of the magnitude from 1; min_element returns the first index on a tie.
    return *std::min_element(among.begin(), among.end(), [&](std::size_t a, std::size_t b) {
        return std::abs(1.0 - std::abs(roots[a])) < std::abs(1.0 - std::abs(roots[b]));
    });
}

Complex Take(Roots& roots, std::size_t index) {
    const Complex value = roots[index];
    // Erasing shifts the later entries, so index lists become stale after each Take, which is why
    // the loop below rebuilds them every time.
    roots.erase(roots.begin() + static_cast<std::ptrdiff_t>(index));
    return value;
}

// Coefficients of (1 - r1 z^-1)(1 - r2 z^-1).
void Polynomial(Complex r1, Complex r2, double& c0, double& c1, double& c2) {
    c0 = 1.0;
    // For a conjugate pair or two real roots these values are real, so .real() drops only
    // rounding.
    c1 = (-r1 - r2).real();
    c2 = (r1 * r2).real();
}

SecondOrderSection Section(Complex zero1, Complex zero2, Complex pole1, Complex pole2) {
    SecondOrderSection section;
    // a0 is always 1, so a section stores only a1 and a2 of the denominator.
    double a0 = 1.0;
    Polynomial(zero1, zero2, section.b0, section.b1, section.b2);
    Polynomial(pole1, pole2, a0, section.a1, section.a2);
    return section;
}

std::vector<SecondOrderSection> ToSections(ZerosPolesGain digital) {
    Roots& z = digital.zeros;
    Roots& p = digital.poles;
    // Zeros are padded at the origin so that there are as many zeros as poles.
    if (z.size() < p.size())
        z.insert(z.end(), p.size() - z.size(), 0.0);
    const std::size_t count = (p.size() + 1) / 2;
    // An odd count gets an extra pole and zero at 0. Each contributes the factor 1, so the
    // response is unchanged and the roots split evenly into count sections.
    if (p.size() % 2 == 1) {
        p.push_back(0.0);
        z.push_back(0.0);
    }
    z = PairsThenReals(z);
    p = PairsThenReals(p);

    const auto indices = [](const Roots& roots, bool realOnly) {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < roots.size(); ++i) {
            if (!realOnly || IsReal(roots[i]))
                found.push_back(i);
        }
        return found;
    };

    std::vector<SecondOrderSection> sections(count);
    // Sections are filled from last to first, each time taking the pole nearest the unit circle,
    // so the poles nearest the circle land in the last sections.
    for (std::size_t s = count; s-- > 0;) {
        const Complex p1 = Take(p, Worst(p, indices(p, false)));
        const auto realPoles = indices(p, true);
        if (IsReal(p1) && realPoles.empty()) {
            // The last real pole: a first-order section with the nearest real zero.
            const Complex z1 = Take(z, Nearest(z, p1, RootKind::Real));
            sections[s] = Section(z1, 0.0, p1, 0.0);
            continue;
        }
        const auto realZeros = indices(z, true);
        if (p.size() + 1 == z.size() && !IsReal(p1) && realPoles.size() == 1 &&
            realZeros.size() == 1) {
            // One real pole and one real zero remain: this pair must take a complex zero.
            const Complex z1 = Take(z, Nearest(z, p1, RootKind::Complex));
            sections[s] = Section(z1, std::conj(z1), p1, std::conj(p1));
            continue;
        }
        // A real pole pairs with the next worst real pole. A complex pole pairs with its
        // conjugate, which PairsThenReals already left out of the list, so it is not taken.
        const Complex p2 = IsReal(p1) ? Take(p, Worst(p, realPoles)) : std::conj(p1);
        const Complex z1 = Take(z, Nearest(z, p1, RootKind::Any));
        if (!IsReal(z1)) {
            sections[s] = Section(z1, std::conj(z1), p1, p2);
        } else {
            // When the nearest zero is real, the section takes a second real zero, also the one
            // nearest p1.
            const Complex z2 = Take(z, Nearest(z, p1, RootKind::Real));
            sections[s] = Section(z1, z2, p1, p2);
        }
    }
    sections.front().b0 *= digital.gain;
    sections.front().b1 *= digital.gain;
    sections.front().b2 *= digital.gain;
    return sections;
}

} // namespace

std::vector<SecondOrderSection> DesignButterworth(FilterType type, int order, double sampleRate,
                                                  double firstCutoff, double secondCutoff) {
    const double nyquist = sampleRate / 2.0;
    const bool band = type == FilterType::BandPass || type == FilterType::BandStop;
    const auto inRange = [&](double cutoff) { return cutoff > 0.0 && cutoff < nyquist; };
    // The order must be at least 1, the rate positive, and a NaN fails these tests. A cut-off must
    // lie strictly between 0 and Nyquist, and a band needs its second cut-off above the first;
    // other types ignore the second cut-off.
    if (order < 1 || !(sampleRate > 0.0) || !inRange(firstCutoff) ||
        (band && (!inRange(secondCutoff) || !(secondCutoff > firstCutoff))))
        return {};
    // Pre-warp for the normalised rate 2, as the bilinear transform below assumes.
    const auto warp = [&](double cutoff) {
        // For example, 400 Hz at 3200 Hz gives cutoff / nyquist = 0.25, tan(0.125 pi) = 0.4142,
        // and times 4 this is 1.657.
        return 4.0 * std::tan(std::numbers::pi * (cutoff / nyquist) / 2.0);
    };
    const double warpedLow = warp(firstCutoff);
    const double warpedHigh = band ? warp(secondCutoff) : warpedLow;
    return ToSections(
        Bilinear(TransformPrototype(AnaloguePrototype(order), type, warpedLow, warpedHigh)));
}

} // namespace joltscope

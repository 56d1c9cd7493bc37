// Label placement of the chart views' axes.
#pragma once

#include <qcustomplot.h>

namespace joltscope {

// Labels a time axis that counts in days ("instants") with the clock time "hh:mm:ss" and a day
// marker ("+1d" ...) where the day changes. Labels are at least one desired step apart and
// spaced wider when they would not fit the axis.
class InstantTicker : public QCPAxisTicker {
public:
    // The ticker reads the axis' length to know how many labels fit.
    InstantTicker(const QCPAxis& axis, double desiredStepSeconds);

protected:
    double getTickStep(const QCPRange& range) override;
    int getSubTickCount(double tickStep) override;
    QVector<QString> createLabelVector(const QVector<double>& ticks, const QLocale& locale,
                                       QChar formatChar, int precision) override;

private:
    const QCPAxis& axis_;
    double desiredStepSeconds_;
    int subTicks_ = 0;
};

// A value axis whose labels are never closer than a desired step.
class ValueTicker : public QCPAxisTicker {
public:
    explicit ValueTicker(double desiredStep);

protected:
    double getTickStep(const QCPRange& range) override;

private:
    double desiredStep_;
};

} // namespace joltscope

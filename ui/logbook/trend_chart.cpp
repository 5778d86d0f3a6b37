#include "ui/logbook/trend_chart.h"

#include "core/slots.h"
#include "ui/logbook/logbook_texts.h"

#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <limits>

namespace korvane {

namespace {

double Millimetres(std::int64_t micrometres) { return static_cast<double>(micrometres) / 1000.0; }

const CheckValve* ValveOf(const Check& check, int slot)
{
    const auto found = std::find_if(check.valves.begin(), check.valves.end(),
                                    [slot](const CheckValve& valve) { return valve.slot == slot; });
    return found == check.valves.end() ? nullptr : &*found;
}

} // namespace

void FillTrendChart(QChart& chart, const EngineHistory& history, const std::vector<int>& chosenSlots,
                    UiLanguage language)
{
    // The chart deletes the series it holds, but an axis it lets go of is
    // handed back: deleted here, or every redraw would leave three behind.
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    const LogbookTexts& texts = LogbookTextsFor(language);

    const std::vector<Check>& checks = history.checks;
    const std::vector<CheckFacts>& facts = history.facts;

    auto* odometer = new QValueAxis;
    odometer->setTitleText(QString::fromUtf8(texts.odometerAxis));
    odometer->setLabelFormat(QStringLiteral("%.0f"));
    auto* clearance = new QValueAxis;
    clearance->setTitleText(QString::fromUtf8(texts.clearanceAxis));
    clearance->setLabelFormat(QStringLiteral("%.2f"));
    // The stack is some millimetres, the clearances tenths: an axis of its own.
    auto* stackAxis = new QValueAxis;
    stackAxis->setTitleText(QString::fromUtf8(texts.stackAxis));
    stackAxis->setLabelFormat(QStringLiteral("%.2f"));
    chart.addAxis(odometer, Qt::AlignBottom);
    chart.addAxis(clearance, Qt::AlignLeft);
    chart.addAxis(stackAxis, Qt::AlignRight);

    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    double first = std::numeric_limits<double>::max();
    double last = std::numeric_limits<double>::lowest();
    double stackLow = std::numeric_limits<double>::max();
    double stackHigh = std::numeric_limits<double>::lowest();
    const auto add = [&](QAbstractSeries* series, QValueAxis* vertical) {
        chart.addSeries(series);
        series->attachAxis(odometer);
        series->attachAxis(vertical);
    };
    for (const int slot : chosenSlots) {
        const QString valve = ValveName(slot, language);
        // An area series owns neither of its bounding lines (it is made a
        // child of the upper one, and the chart takes it away from that):
        // they are made its children, to go when the chart deletes it.
        auto* band = new QAreaSeries;
        auto* bandLow = new QLineSeries(band);
        auto* bandHigh = new QLineSeries(band);
        auto* measured = new QLineSeries;
        auto* after = new QLineSeries;
        auto* stack = new QLineSeries;
        measured->setName(QString::fromUtf8(texts.measuredSeries).arg(valve));
        after->setName(QString::fromUtf8(texts.afterSeries).arg(valve));
        stack->setName(QString::fromUtf8(texts.stackSeries).arg(valve));
        for (std::size_t i = 0; i < checks.size(); ++i) {
            const CheckValve* reading = ValveOf(checks[i], slot);
            if (!reading)
                continue;
            const double x = static_cast<double>(checks[i].odometer);
            first = std::min(first, x);
            last = std::max(last, x);
            const std::int64_t stackHeight = reading->installedThickness + reading->measured;
            const std::int64_t afterFitting =
                reading->clearanceAfter.value_or(stackHeight - reading->fittedThickness);
            measured->append(x, Millimetres(reading->measured));
            after->append(x, Millimetres(afterFitting));
            stack->append(x, Millimetres(stackHeight));
            const auto& tolerance = IsExhaustSlot(slot) ? facts[i].exhaust : facts[i].intake;
            if (tolerance) {
                bandLow->append(x, Millimetres(tolerance->low));
                bandHigh->append(x, Millimetres(tolerance->high));
                low = std::min(low, Millimetres(tolerance->low));
                high = std::max(high, Millimetres(tolerance->high));
            }
            stackLow = std::min(stackLow, Millimetres(stackHeight));
            stackHigh = std::max(stackHigh, Millimetres(stackHeight));
            for (const std::int64_t value : {reading->measured, afterFitting}) {
                low = std::min(low, Millimetres(value));
                high = std::max(high, Millimetres(value));
            }
        }
        band->setUpperSeries(bandHigh);
        band->setLowerSeries(bandLow);
        band->setName(QString::fromUtf8(texts.bandSeries).arg(valve));
        band->setObjectName(QStringLiteral("Band%1").arg(slot));
        QColor shade(Qt::green);
        shade.setAlpha(50);
        band->setBrush(shade);
        band->setPen(QPen(Qt::NoPen));
        measured->setObjectName(QStringLiteral("Measured%1").arg(slot));
        after->setObjectName(QStringLiteral("After%1").arg(slot));
        stack->setObjectName(QStringLiteral("Stack%1").arg(slot));
        measured->setPointsVisible(true);
        after->setPointsVisible(true);
        stack->setPointsVisible(true);
        stack->setPen(QPen(stack->pen().color(), 2, Qt::DashLine));
        add(band, clearance);
        add(measured, clearance);
        add(after, clearance);
        add(stack, stackAxis);
    }
    // Nothing to draw: an odometer from 0 and clearances from 0, not a span
    // of one around zero.
    if (first > last) {
        first = 0;
        last = 10000;
    }
    if (low > high) {
        low = 0.05;
        high = 0.45;
    }
    if (stackLow > stackHigh) {
        stackLow = low;
        stackHigh = high;
    }
    stackAxis->setRange(stackLow - 0.05, stackHigh + 0.05);
    // A margin that one check, or checks close together, still have; the
    // ticks then fall on round readings, never below zero.
    const double margin = std::max({(last - first) * 0.05, last * 0.05, 5.0});
    odometer->setRange(std::max(0.0, first - margin), last + margin);
    odometer->applyNiceNumbers();
    clearance->setRange(low - 0.05, high + 0.05);
}

} // namespace korvane

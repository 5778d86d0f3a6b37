#include "ui/logbook/trend_chart.h"

#include "logbook/valve_chart.h"
#include "report/next_check_text.h"
#include "ui/logbook/logbook_texts.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

namespace korvane {

namespace {

double Millimetres(std::int64_t micrometres) { return static_cast<double>(micrometres) / 1000.0; }

QPointF PointOf(const ChartPoint& point)
{
    return {static_cast<double>(point.odometer), Millimetres(point.micrometres)};
}

template <class Series>
Series* SeriesOf(const std::vector<ChartPoint>& points, const QString& objectName, QObject* parent = nullptr)
{
    auto* series = new Series(parent);
    series->setObjectName(objectName);
    for (const ChartPoint& point : points)
        series->append(PointOf(point));
    return series;
}

// A millimetre axis ticked at every step of its round range.
QValueAxis* MillimetreAxis(const ChartAxis& range, const char* title)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(QString::fromUtf8(title));
    axis->setLabelFormat(QStringLiteral("%.2f"));
    axis->setRange(Millimetres(range.low), Millimetres(range.high));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(Millimetres(range.step));
    return axis;
}

// The odometer ticked at every step, its thousands grouped as the language
// writes them.
QCategoryAxis* OdometerAxis(const ChartAxis& range, const QString& title, UiLanguage language)
{
    auto* axis = new QCategoryAxis;
    axis->setTitleText(title);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setStartValue(static_cast<double>(range.low - range.step));
    for (std::int64_t value = range.low; value <= range.high; value += range.step)
        axis->append(QString::fromStdString(GroupedOdometer(value, language)), static_cast<double>(value));
    axis->setRange(static_cast<double>(range.low), static_cast<double>(range.high));
    return axis;
}

// A single point whose label is `text`: a mark on the chart that moves with
// its axes.
QScatterSeries* Mark(const ChartPoint& point, const QString& text, const QString& objectName, const QColor& colour,
                     qreal size)
{
    auto* mark = SeriesOf<QScatterSeries>({point}, objectName);
    mark->setMarkerSize(size);
    mark->setColor(colour);
    mark->setBorderColor(colour);
    mark->setPointLabelsFormat(text);
    mark->setPointLabelsVisible(true);
    mark->setPointLabelsClipping(false);
    mark->setPointLabelsColor(colour);
    return mark;
}

// The odometer the chart names as due: rounded down to a whole hundred of
// kilometres or miles, as the plans name theirs (earlier is the safe side);
// engine hours as they are.
std::int64_t DueShown(std::int64_t due, OdometerUnit unit)
{
    return unit == OdometerUnit::Hours ? due : due / 100 * 100;
}

QString ProjectionWords(const ValveChart& valve, OdometerUnit unit, UiLanguage language)
{
    const LogbookTexts& texts = LogbookTextsFor(language);
    switch (valve.noProjection) {
    case NoProjection::None:
        return QString::fromUtf8(texts.dueAt).arg(OdometerText(DueShown(*valve.dueAt, unit), unit, language));
    case NoProjection::OneCheck:
        return QString::fromUtf8(texts.oneCheck);
    case NoProjection::NotSinking:
        return QString::fromUtf8(texts.notSinking);
    case NoProjection::NoLimit:
        return QString::fromUtf8(texts.noLimit);
    case NoProjection::Beyond:
        return QString::fromUtf8(texts.beyond).arg(OdometerText(kMaxOdometer, unit, language));
    }
    return {};
}

} // namespace

void FillTrendChart(QChart& chart, const EngineHistory& history, int slot, UiLanguage language)
{
    // The chart deletes the series it holds, but an axis it lets go of is
    // handed back: deleted here, or every redraw would leave them behind.
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    const LogbookTexts& texts = LogbookTextsFor(language);
    const OdometerUnit unit = history.engine.fields.unit;
    const ValveChart valve = ChartOfValve(history, slot);

    QCategoryAxis* odometer = OdometerAxis(
        valve.odometerAxis, QString::fromUtf8(texts.odometerAxis).arg(UnitWord(unit, language, false)), language);
    QValueAxis* clearance = MillimetreAxis(valve.clearanceAxis, texts.clearanceAxis);
    // The stack is some millimetres, the clearances tenths: an axis of its own.
    QValueAxis* stackAxis = MillimetreAxis(valve.stackAxis, texts.stackAxis);
    chart.addAxis(odometer, Qt::AlignBottom);
    chart.addAxis(clearance, Qt::AlignLeft);
    chart.addAxis(stackAxis, Qt::AlignRight);
    chart.setTitle(valve.measured.empty()
                       ? QString()
                       : QString::fromUtf8(texts.chartTitle)
                             .arg(ValveName(slot, language), ProjectionWords(valve, unit, language)));
    if (valve.measured.empty())
        return;

    const auto add = [&](QAbstractSeries* series, QValueAxis* vertical, const char* name) {
        chart.addSeries(series);
        series->attachAxis(odometer);
        series->attachAxis(vertical);
        if (name)
            series->setName(QString::fromUtf8(name));
        else
            for (QLegendMarker* marker : chart.legend()->markers(series))
                marker->setVisible(false);
    };

    // An area series owns neither of its bounding lines (it is made a child
    // of the upper one, and the chart takes it away from that): they are
    // made its children, to go when the chart deletes it.
    auto* band = new QAreaSeries;
    band->setObjectName(QStringLiteral("Band%1").arg(slot));
    band->setUpperSeries(SeriesOf<QLineSeries>(valve.bandHigh, QStringLiteral("BandHigh"), band));
    band->setLowerSeries(SeriesOf<QLineSeries>(valve.bandLow, QStringLiteral("BandLow"), band));
    QColor shade(40, 170, 60);
    shade.setAlpha(45);
    band->setBrush(shade);
    band->setPen(QPen(Qt::NoPen));
    add(band, clearance, texts.bandSeries);

    if (valve.limit) {
        auto* limit = SeriesOf<QLineSeries>(
            {{valve.odometerAxis.low, *valve.limit}, {valve.odometerAxis.high, *valve.limit}},
            QStringLiteral("Limit%1").arg(slot));
        limit->setPen(QPen(QColor(200, 30, 30), 1.5));
        add(limit, clearance, texts.limitSeries);
    }

    auto* stack = SeriesOf<QLineSeries>(valve.stack, QStringLiteral("Stack%1").arg(slot));
    stack->setPen(QPen(QColor(130, 130, 130), 1.5, Qt::DashLine));
    stack->setPointsVisible(true);
    add(stack, stackAxis, texts.stackSeries);

    const QColor blue(20, 90, 200);
    auto* sawtooth = SeriesOf<QLineSeries>(valve.sawtooth, QStringLiteral("Sawtooth%1").arg(slot));
    sawtooth->setPen(QPen(blue, 2));
    add(sawtooth, clearance, nullptr);
    auto* measured = SeriesOf<QScatterSeries>(valve.measured, QStringLiteral("Measured%1").arg(slot));
    measured->setMarkerSize(9);
    measured->setColor(blue);
    measured->setBorderColor(blue);
    add(measured, clearance, texts.measuredSeries);
    auto* after = SeriesOf<QScatterSeries>(valve.afterFitting, QStringLiteral("After%1").arg(slot));
    after->setMarkerSize(9);
    after->setColor(Qt::white);
    after->setBorderColor(QColor(20, 140, 50));
    after->setPen(QPen(QColor(20, 140, 50), 2));
    add(after, clearance, texts.afterSeries);

    const QColor due(210, 60, 0);
    if (!valve.projection.empty()) {
        auto* projection = SeriesOf<QLineSeries>(valve.projection, QStringLiteral("Projection%1").arg(slot));
        projection->setPen(QPen(due, 2, Qt::DashLine));
        // Its end is labelled on the chart, so the legend leaves it out and
        // fits a narrow window.
        add(projection, clearance, nullptr);
        add(Mark(valve.projection.back(), ProjectionWords(valve, unit, language), QStringLiteral("Due%1").arg(slot),
                 due, 10),
            clearance, nullptr);
    }
    if (valve.nextService) {
        const ChartAxis& range = valve.clearanceAxis;
        auto* service = SeriesOf<QLineSeries>({{*valve.nextService, range.low}, {*valve.nextService, range.high}},
                                              QStringLiteral("Service%1").arg(slot));
        service->setPen(QPen(QColor(90, 90, 90), 1.5, Qt::DotLine));
        add(service, clearance, nullptr);
        const QString words = QString::fromUtf8(texts.nextService).arg(OdometerText(*valve.nextService, unit, language));
        add(Mark({*valve.nextService, range.high - range.step / 2}, words, QStringLiteral("ServiceMark%1").arg(slot),
                 QColor(90, 90, 90), 6),
            clearance, nullptr);
    }
}

} // namespace korvane

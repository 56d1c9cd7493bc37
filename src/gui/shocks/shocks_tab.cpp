/*
 * Builds the Shocks tab and runs it: a table over ShockTableModel with a totals label above, and
 * below a splitter holding the peak histogram and the response-spectrum chart. FindAndShow
 * searches for events on a std::async worker that keeps its own shared pointer to the recording.
 * The result comes back as a posted call, which is dropped unless its number still equals
 * findingNumber_. Show hands the events to the model, redraws the histogram, clears the spectrum,
 * rewrites the totals and picks the largest event. Selecting a row computes that one event's
 * spectrum, and a double click emits the event's chart range with a margin.
 */
#include "gui/shocks/shocks_tab.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include "core/display/instant.h"
#include "core/shocks/shock_event_texts.h"
#include "core/shocks/shock_events.h"
#include "core/shocks/shock_response.h"
#include "core/shocks_view/shock_chart_span.h"
#include "core/shocks_view/shock_statistics.h"
#include "gui/app/post_call.h"
#include "gui/shocks/shock_charts.h"
#include "gui/shocks/shock_table_model.h"

namespace joltscope {
namespace {

// However short the shock, the chart shows at least this much before and after it.
constexpr double kMinimumMarginInstants = 200.0 / kMillisecondsPerDay;
// With equal stretch factors the vertical splitter gives any extra height half to the table and
// half to the charts.
constexpr int kTableStretch = 1;
constexpr int kChartsStretch = 1;

} // namespace

// The tab is parented to `tabs` and addTab takes ownership, so the caller must not delete the
// returned pointer.
ShocksTab* ShocksTab::AddTo(QTabWidget& tabs) {
    auto* tab = new ShocksTab(&tabs);
    tabs.addTab(tab, tr("Shocks"));
    return tab;
}

// Each child gets this tab as parent, so Qt deletes them with it; the initializers follow the
// members' declaration order.
ShocksTab::ShocksTab(QWidget* parent)
    : QWidget(parent)
    , model_(new ShockTableModel(this))
    , totals_(new QLabel(this))
    , table_(new QTableView(this))
    , histogram_(new QCustomPlot(this))
    , spectrum_(new QCustomPlot(this)) {
    setObjectName(QStringLiteral("TabSheet_Shocks"));
    totals_->setObjectName(QStringLiteral("ShockTotals"));
    table_->setObjectName(QStringLiteral("ShockTable"));
    histogram_->setObjectName(QStringLiteral("ShockHistogram"));
    spectrum_->setObjectName(QStringLiteral("ShockSpectrum"));

    table_->setModel(model_);
    table_->setSortingEnabled(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    table_->verticalHeader()->setVisible(false);
    // Rows of one height: thousands of events scroll without measuring each row.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Six pixels over the font height keep text off the grid lines; fixed mode uses this one
    // height for every row.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Section -1 marks no column as sorted when the tab opens.
    table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);

    // The charts are set up once here; Show and the row handlers only change their data.
    ShockCharts::SetUpHistogram(*histogram_);
    ShockCharts::SetUpSpectrum(*spectrum_);

    auto* tableSide = new QWidget(this);
    auto* tableLayout = new QVBoxLayout(tableSide);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->addWidget(totals_);
    tableLayout->addWidget(table_);

    // The table takes the whole width, so every column shows; the two charts share the
    // width below it.
    auto* charts = new QSplitter(Qt::Horizontal, this);
    charts->addWidget(histogram_);
    charts->addWidget(spectrum_);
    charts->setChildrenCollapsible(false);

    auto* sides = new QSplitter(Qt::Vertical, this);
    sides->setObjectName(QStringLiteral("ShockSplitter"));
    sides->addWidget(tableSide);
    sides->addWidget(charts);
    sides->setStretchFactor(0, kTableStretch);
    sides->setStretchFactor(1, kChartsStretch);
    sides->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(sides);

    // The selection model exists only after setModel, so this connect must follow it. Current-row
    // changes made by PickEvent arrive here too, so a pick made in code draws the spectrum just as
    // a click does.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { CurrentRowChanged(current); });
    connect(table_, &QTableView::doubleClicked, this, &ShocksTab::RowDoubleClicked);
    // With no events yet the label reads "0 shock events".
    ShowTotals();
}

// valid() is false until the first FindAndShow, so a tab never given a recording closes without
// waiting.
ShocksTab::~ShocksTab() {
    // The worker posts to this tab: it ends first.
    if (finding_.valid()) {
        finding_.wait();
    }
}

// At most one worker runs at a time: a search still going is waited for before the next one
// starts, so the caller blocks until it ends.
void ShocksTab::FindAndShow(std::shared_ptr<const FileDesign> recording) {
    if (finding_.valid()) {
        finding_.wait(); // the events of the recording replaced are no longer wanted
    }
    recording_ = std::move(recording);
    // Show(nullptr) empties the table, histogram, spectrum and totals; the searching text is set
    // after it because ShowTotals inside Show writes the same label.
    Show(nullptr);
    totals_->setText(tr("Finding the shock events..."));
    // Each search gets the next number: if recording A gets 1 and recording B gets 2, A's posted
    // result arrives carrying 1, which is not 2, and is dropped.
    const std::uint64_t number = ++findingNumber_;
    // The worker holds the recording, so it stays whole even when another replaces it.
    finding_ = std::async(std::launch::async, [this, recording = recording_, number] {
        auto events = std::make_shared<const std::vector<ShockEvent>>(FindShockEvents(*recording));
        // The call is queued to the tab and runs later, outside the worker; mutable lets the
        // captured pointer be moved into Show.
        PostCall(this, [this, events = std::move(events), number]() mutable {
            if (number == findingNumber_) {
                Show(std::move(events));
            }
        });
    });
}

// With no search ever started this returns at once; otherwise the worker's call is already queued
// once the wait ends.
void ShocksTab::WaitUntilShown() {
    if (finding_.valid()) {
        finding_.wait();
        // The events arrive as a posted call.
        QCoreApplication::sendPostedEvents(this);
    }
}

// The model is filled before the largest event is picked, since PickEvent needs the model's row
// for that event.
void ShocksTab::Show(std::shared_ptr<const std::vector<ShockEvent>> events) {
    events_ = std::move(events);
    table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    model_->ShowEvents(events_);
    // A null pointer becomes an empty span, so the histogram, the totals and LargestShocks see
    // zero events.
    const std::span<const ShockEvent> shown =
        events_ != nullptr ? std::span<const ShockEvent>(*events_) : std::span<const ShockEvent>();
    ShockCharts::ShowHistogram(*histogram_, CountShocksByPeak(shown));
    ShockCharts::ClearSpectrum(*spectrum_);
    ShowTotals();
    // LargestShocks(shown, 1) gives at most one index, that of the largest event, and nothing when
    // there are no events, which leaves the spectrum empty.
    if (const std::vector<std::size_t> largest = LargestShocks(shown, 1); !largest.empty()) {
        PickEvent(static_cast<int>(largest.front()));
    }
}

// RowOf maps the event position through the current sort, so the right row is found whatever the
// order; -1 means no such event and nothing changes.
void ShocksTab::PickEvent(int eventIndex) {
    const int row = model_->RowOf(eventIndex);
    if (row < 0) {
        return;
    }
    // Any column of the row would do; ClearAndSelect with Rows selects the whole row and makes it
    // current.
    const QModelIndex index = model_->index(row, ShockTableModel::Time);
    table_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                         QItemSelectionModel::Rows);
    table_->scrollTo(index);
}

// With 3 events of which 1 is clipped, the label reads "3 shock events · 1 clipped at 16 g"; the
// clipped part is left out when none is clipped.
void ShocksTab::ShowTotals() {
    const std::span<const ShockEvent> shown =
        events_ != nullptr ? std::span<const ShockEvent>(*events_) : std::span<const ShockEvent>();
    const int clipped = CountClippedShocks(shown);
    // The English edition runs without a translation, so its plurals are chosen here.
    QString text =
        shown.size() == 1 ? tr("1 shock event") : tr("%1 shock events").arg(shown.size());
    if (clipped > 0) {
        text += QStringLiteral(" · ") + tr("%1 clipped at 16 g").arg(clipped);
    }
    totals_->setText(text);
}

// The spectrum is worked out for the one event picked, when it is picked.
void ShocksTab::CurrentRowChanged(const QModelIndex& current) {
    const ShockEvent* event = model_->Event(model_->EventAt(current.row()));
    if (event == nullptr || recording_ == nullptr) {
        ShockCharts::ClearSpectrum(*spectrum_);
        return;
    }
    ShockCharts::ShowSpectrum(*spectrum_, ComputeShockResponseSpectrum(*recording_, *event),
                              QString::fromStdString(ShockEventTimeText(*event)));
}

// Nothing is emitted for a row without an event or when no recording is held; otherwise the
// event's chart span is widened by WithShockMargin, given 200 ms in instants.
void ShocksTab::RowDoubleClicked(const QModelIndex& index) {
    const ShockEvent* event = model_->Event(model_->EventAt(index.row()));
    if (event == nullptr || recording_ == nullptr) {
        return;
    }
    emit showOnVibrationChart(
        WithShockMargin(ShockEventChartSpan(*recording_, *event), kMinimumMarginInstants));
}

} // namespace joltscope

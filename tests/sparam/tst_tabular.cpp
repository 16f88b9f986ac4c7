// The tabular display: layout of the grid after a run, text, backgrounds and
// label colours at their (row, column), the separator lines, the caption rows
// and frequency column that stay in view, and a run that replaces another.
#include "QtTestSupport.h"
#include "core/NumberText.h"
#include "sparam/DisplayRoutines.h"
#include "sparam/TabularGrid.h"
#include "sparam/calc/AnalysisModel.h"
#include "sparam/calc/Interpolation.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/SnpFile.h"
#include "sparam/calc/TouchstoneReader.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <memory>

using namespace quobix;
using namespace quobix::sparam;

namespace {

// S11 0.6/-60, S21 4/100, S12 0.05/40, S22 0.5/-30 at every frequency.
const char* kAmplifier = "# MHZ S MA R 50\n1000 0.6 -60 4 100 0.05 40 0.5 -30\n6000 0.6 -60 4 100 0.05 40 0.5 -30\n";
// The matched lossless thru.
const char* kThru = "# MHZ S MA R 50\n1000 0 0 1 0 1 0 0 0\n6000 0 0 1 0 1 0 0 0\n";

const QColor kWhite(255, 255, 255);
const QColor kPaleYellow(255, 255, 200);

}  // namespace

class TstTabular : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestPlatform> platform_;
    std::unique_ptr<AnalysisModel> model_;
    std::unique_ptr<DisplayRoutine> routine_;
    std::unique_ptr<QWidget> host_;
    TabularGrid* grid_ = nullptr;

    void load(int k, const char* text, const char* title) {
        TouchstoneResult r = ReadTouchstone(title, text);
        QVERIFY(r.Ok());
        StoreDataSet(model_->data(), k, std::move(*r.Data), title, "/data");
        model_->selection().Ticked[static_cast<std::size_t>(k)] = true;
    }
    void interpolate(const char* start, const char* stop, const char* step) {
        QVERIFY(InterpolateDataSets(model_->data(), {FrequencyMode::StartStop, false, start, stop, step}));
    }
    void select(std::vector<std::string> keys) {
        Selection& s = model_->selection();
        s.NumSelectedParams = static_cast<int>(keys.size());
        s.NumSelectedDataSets = 0;
        for (int k = 1; k <= MaxDataSets; ++k) s.NumSelectedDataSets += s.Ticked[static_cast<std::size_t>(k)] ? 1 : 0;
        keys.emplace_back();
        s.SelectedParamKeys = std::move(keys);
    }
    Verdicts run() {
        int traces = model_->selection().NumSelectedDataSets * model_->selection().NumSelectedParams;
        const Verdicts reported = routine_->run(*model_, traces);
        QApplication::processEvents();
        return reported;
    }
    TabularModel* cells() const { return grid_->listing(); }
    QString text(int row, int column) const { return cells()->text(row, column); }
    QColor background(int row, int column) const { return cells()->background(row, column); }
    QTableView* overlay(const char* name) const { return grid_->findChild<QTableView*>(name); }

private slots:
    void initTestCase() { test::useQtTestFailures(); }

    void init() {
        platform_ = std::make_unique<test::TestPlatform>();
        model_ = std::make_unique<AnalysisModel>();
        routine_ = makeTabularDisplay();
        host_ = std::make_unique<QWidget>();
        host_->resize(768, 400);
        QWidget* area = routine_->createArea(host_.get());
        area->setGeometry(0, 0, 768, 400);
        grid_ = qobject_cast<TabularGrid*>(area);
        QVERIFY(grid_);
        QCOMPARE(grid_->objectName(), QString("grdTabular"));
        host_->show();
        QVERIFY(test::waitForWindowExposed(host_.get()));
    }

    void cleanup() {
        host_.reset();
        routine_.reset();
        model_.reset();
        platform_.reset();
    }

    // A file loaded into a listed data set (a load that failed, then a
    // one-port file over a two-port listing) before the next Calculate:
    // every cell still reads and paints, empty where the data no longer
    // fit the layout; and the routine lets go of the listing on the window's
    // word.
    void aLoadUnderTheListingNeverBreaksIt() {
        load(1, kAmplifier, "vkl208q.s2p");
        interpolate("1000", "6000", "200");
        select({pkey::GMSG, pkey::RLIn, pkey::K});
        run();
        QCOMPARE(text(2, 1), QString("19.03"));
        const int rows = cells()->totalRows(), columns = cells()->columnCount();
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (attempt == 0)
                ClearDataSet(model_->data(), 1);  // a load that failed
            else
                load(1, "# MHZ S RI R 50\n1000 0.5 0.1\n7000 0.4 0.2\n", "one.s1p");
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c) (void)text(r, c);
            grid_->viewport()->repaint();
        }
        routine_->dataChanged();
        QApplication::processEvents();
        QCOMPARE(cells()->columnCount() * cells()->totalRows() <= 2, true);  // nothing of the old listing
        QCOMPARE(text(2, 1), QString());
    }

    // 1000 to 6000 by 200: 26 frequencies in rows 2 to 27.
    void defaultsWithOneKeyAndOneSet() {
        load(1, kAmplifier, "vkl208q.s2p");
        interpolate("1000", "6000", "200");
        select({pkey::GMSG});
        QVERIFY(run().empty());  // nothing to report: the status reads Normal
        QCOMPARE(cells()->totalRows(), 28);
        QCOMPARE(cells()->columnCount(), 2);
        QCOMPARE(text(0, 0), QString("Freq"));
        QVERIFY(cells()->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
        QCOMPARE(text(1, 0), QString("(MHz)"));
        QCOMPARE(text(2, 0), QString("1000.000"));
        QCOMPARE(text(27, 0), QString("6000.000"));
        QCOMPARE(text(0, 1), QString("MSG (dB)"));
        QCOMPARE(text(1, 1), QString(" 1: vkl208"));
        QCOMPARE(cells()->textColour(1, 1), QColor(0, 0, 255));  // data set 1 in blue
        QCOMPARE(cells()->textColour(2, 1), QColor(Qt::black));
        QCOMPARE(text(2, 1), QString("19.03"));
        QCOMPARE(background(2, 1), kWhite);
        QVERIFY(cells()->rightLine(0));
        QVERIFY(!cells()->rightLine(1));
        QCOMPARE(Qt::Alignment(cells()->index(2, 1).data(Qt::TextAlignmentRole).toInt()), Qt::AlignCenter);
        QCOMPARE(model_->data().DataSets(1).SkipMark, 0);
        QCOMPARE(model_->data().DataSets(2).SkipMark, 999);
    }

    void startEqualToStopGivesThreeRows() {
        load(1, kAmplifier, "a.s2p");
        interpolate("2500", "2500", "200");
        select({pkey::Gt});
        run();
        QCOMPARE(cells()->totalRows(), 3);
        QCOMPARE(text(2, 0), QString("2500.000"));
        QCOMPARE(text(2, 1), QString("12.04"));
    }

    // K has no lower clamp: a large negative K is shown as its number, in
    // scientific form where its fixed text is wider than the column, never
    // with its leading digits cut off. Every number of the row fits its column.
    void aLargeNegativeKShowsWholeInItsColumn() {
        load(1, "# MHZ S MA R 50\n1000 1E6 0 0.1 0 0.1 0 0 0\n", "big.s2p");
        interpolate("1000", "1000", "1");
        select({pkey::K, pkey::KB1, pkey::A11, pkey::R11, pkey::VSWRIn});
        run();
        QCOMPARE(cells()->totalRows(), 3);
        QStringList wide;
        for (int c = 1; c < cells()->columnCount(); ++c) {
            const QString t = text(2, c);
            if (grid_->fontMetrics().horizontalAdvance(t) > grid_->columnWidth(c) - 6) wide << t;
        }
        QVERIFY2(wide.isEmpty(), qPrintable(wide.join(", ")));
        // K = (1 - 1E12 + 1E-4) / 0.02, rounded to single precision.
        const QString k = text(2, 1);
        const auto value = ParseNumber(k.toStdString());
        QVERIFY2(value && std::abs(*value / -5e13 - 1) < 0.01, qPrintable(k));
        QCOMPARE(background(2, 1), kPaleYellow);
        QCOMPARE(text(2, 2), QString("> 1E6"));  // B1 clamps
    }

    // The worked amplifier through every gain and stability key.
    void gainAndStabilityColumns() {
        load(1, kAmplifier, "amp.s2p");
        interpolate("1000", "2000", "1000");
        select({pkey::GMAG, pkey::GMSG, pkey::Gt, pkey::Gtu, pkey::GU, pkey::K, pkey::KB1});
        run();
        QCOMPARE(cells()->columnCount(), 8);
        const char* expected[] = {"14.88", "19.03", "12.04", "15.23", "16.00", "1.49", "0.90"};
        for (int c = 1; c <= 7; ++c) {
            QCOMPARE(text(2, c), QString(expected[c - 1]));
            QCOMPARE(background(2, c), kWhite);
            QVERIFY(cells()->rightLine(c - 1));
        }
    }

    // Ideal thru: K = 1 and mu = 1 pale yellow, U undefined, no box.
    void thruListsWithoutABox() {
        load(1, kThru, "thru.s2p");
        interpolate("1000", "2000", "1000");
        select({pkey::K, pkey::KMu1, pkey::GU, pkey::GMAG, pkey::S2PToDifferentialPort});
        run();
        QCOMPARE(text(2, 1), QString("1.00"));
        QCOMPARE(background(2, 1), kPaleYellow);
        QCOMPARE(text(2, 2), QString("1.00"));
        QCOMPARE(background(2, 2), kPaleYellow);
        QCOMPARE(text(2, 3), QString("Undefined"));
        QCOMPARE(text(2, 4), QString("Undefined"));
        QCOMPARE(text(2, 5), QString("1.000  180"));
        QVERIFY(!cells()->rightLine(4));  // no line before the differential column
        QVERIFY(platform_->messages.shown.empty());
    }

    // Sets 1 and 3: two adjacent columns per key, labels in blue and magenta;
    // "RL In" labels keep the default colour.
    void setsOneAndThree() {
        load(1, kAmplifier, "first.s2p");
        load(2, kAmplifier, "second.s2p");
        load(3, kThru, "third.s2p");
        model_->selection().Ticked[2] = false;
        interpolate("1000", "2000", "1000");
        select({pkey::A21, pkey::RLIn});
        run();
        QCOMPARE(cells()->columnCount(), 5);
        QCOMPARE(text(1, 1), QString(" 1: first."));
        QCOMPARE(text(1, 2), QString(" 3: third."));
        QCOMPARE(cells()->textColour(1, 1), QColor(0, 0, 255));
        QCOMPARE(cells()->textColour(1, 2), QColor(255, 0, 255));
        QCOMPARE(text(2, 1), QString("4.0000"));
        QCOMPARE(text(2, 2), QString("1.0000"));
        QCOMPARE(cells()->textColour(1, 3), QColor(Qt::black));
        QCOMPARE(text(2, 3), QString("4.437"));  // -20 log10 0.6
        QCOMPARE(text(2, 4), QString("> 120"));
        QVERIFY(cells()->rightLine(0));
        QVERIFY(cells()->rightLine(2));
    }

    // A later run with fewer keys shows nothing of the earlier one.
    void laterRunStartsFromAnEmptyGrid() {
        load(1, kThru, "thru.s2p");
        interpolate("1000", "6000", "200");
        select({pkey::K, pkey::KMu1, pkey::KMu2});
        run();
        QCOMPARE(cells()->columnCount(), 4);
        QCOMPARE(background(2, 3), kPaleYellow);
        interpolate("1000", "2000", "1000");
        select({pkey::A11});
        run();
        QCOMPARE(cells()->columnCount(), 2);
        QCOMPARE(cells()->totalRows(), 4);
        QCOMPARE(text(2, 1), QString("< 1E-6"));
        QCOMPARE(text(2, 3), QString());
        QCOMPARE(text(5, 0), QString());
        QVERIFY(!cells()->rightLine(1));
        QCOMPARE(background(2, 1), kWhite);
    }

    // Painted pixels: the black separator right of the frequency column and a
    // pale-yellow stability cell.
    void paintsSeparatorAndShade() {
        load(1, kThru, "thru.s2p");
        interpolate("1000", "6000", "200");
        select({pkey::K});
        run();
        QImage image = grid_->viewport()->grab().toImage();
        const QRect freq = grid_->visualRect(cells()->index(5, 0));
        const QRect k = grid_->visualRect(cells()->index(5, 1));
        const qreal dpr = image.devicePixelRatio();
        auto pixel = [&](QPoint p) { return image.pixelColor(QPoint(int(p.x() * dpr), int(p.y() * dpr))); };
        QCOMPARE(pixel({freq.right(), freq.center().y()}), QColor(Qt::black));
        QCOMPARE(pixel({k.left() + 2, k.top() + 2}), kPaleYellow);
    }

    // The caption rows and the frequency column stay in view while the values scroll.
    void captionsAndFrequenciesStayInView() {
        load(1, kAmplifier, "amp.s2p");
        interpolate("1000", "30000", "10");  // 2901 frequencies
        select({pkey::A21, pkey::R21, pkey::P21, pkey::A12, pkey::R12, pkey::P12, pkey::GMAG, pkey::GMSG,
                pkey::Gt, pkey::Gtu, pkey::GU, pkey::K, pkey::KB1, pkey::KMu1, pkey::KMu2});
        run();
        QCOMPARE(cells()->totalRows(), 2903);
        QTableView* top = overlay("grdTabularFixedRows");
        QTableView* left = overlay("grdTabularFixed");
        QVERIFY(top && left && overlay("grdTabularFixedCorner"));
        grid_->verticalScrollBar()->setValue(grid_->verticalScrollBar()->maximum());
        grid_->horizontalScrollBar()->setValue(grid_->horizontalScrollBar()->maximum());
        QApplication::processEvents();
        QVERIFY(grid_->verticalScrollBar()->value() > 0);
        QVERIFY(grid_->horizontalScrollBar()->value() > 0);
        // Top rows still show row 0 over the scrolled column; the left column
        // shows the frequency of the row beside it.
        const QPoint inTop(top->width() - 20, 3);
        QCOMPARE(top->indexAt(inTop).row(), 0);
        QCOMPARE(top->indexAt(inTop).column(), grid_->indexAt(inTop).column());
        const QPoint inLeft(3, left->height() / 2);
        QCOMPARE(left->indexAt(inLeft).column(), 0);
        QCOMPARE(left->indexAt(inLeft).row(), grid_->indexAt(inLeft).row());
        QVERIFY(grid_->indexAt(inLeft).row() > 100);
        // A picture of the scrolled grid for a look by eye: TABULAR_SHOT=file.png.
        if (qEnvironmentVariableIsSet("TABULAR_SHOT")) grid_->grab().save(qEnvironmentVariable("TABULAR_SHOT"));
    }

    // The longest listing: one Ctrl+End reaches its last frequency, and the
    // scroll bar's thumb dragged to the bottom shows the same row.
    void ctrlEndReachesTheLastRowAtOnce() {
        load(1, kAmplifier, "amp.s2p");
        interpolate("100", "20000", "0.6074");
        select({pkey::R21});
        run();
        const int rows = cells()->totalRows();
        QCOMPARE(rows, 32765);  // 32,763 frequencies under the two caption rows
        QCOMPARE(text(rows - 1, 0), QString("19999.639"));
        QScrollBar* bar = grid_->verticalScrollBar();
        const int maximum = bar->maximum();
        auto lastShownRow = [&] { return grid_->rowAt(grid_->viewport()->height() - 2); };

        // A click on a value, then Ctrl+End.
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, grid_->visualRect(cells()->index(5, 1)).center());
        QVERIFY(grid_->currentIndex().isValid());
        QTest::keyClick(grid_, Qt::Key_End, Qt::ControlModifier);
        QApplication::processEvents();
        QCOMPARE(lastShownRow(), rows - 1);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(bar->maximum(), maximum);  // sized for every row from the start

        QTest::keyClick(grid_, Qt::Key_Home, Qt::ControlModifier);
        QApplication::processEvents();
        QCOMPARE(bar->value(), 0);
        bar->setSliderPosition(bar->maximum());  // the thumb dragged to the bottom
        QApplication::processEvents();
        QCOMPARE(lastShownRow(), rows - 1);
        QCOMPARE(bar->maximum(), maximum);
    }
};

QUOBIX_QTEST(TstTabular)
#include "tst_tabular.moc"

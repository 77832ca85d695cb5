// The real widgets of the main window against the model: what the user types
// and clicks goes through the model's user events, what the model writes
// shows in the widgets, and the program's own widget updates never come back
// as user events.

#include "gui_fixture.h"

#include "engine/design_input.h"
#include "widgets.h"
#include "window/settings_file.h"
#include "window_binding.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

using namespace pc;
using pc::test::GuiRun;

// Finds the status bar bound to SB1 and the panel child named "SB1_panel<i>" (for i = 1 that is
// "SB1_panel1"), and returns that panel's text. When either one is missing it returns "<no
// panel>", so a failed check shows a missing panel apart from an empty one.
QString pc::test::GuiRun::panel(int i) const
{
    const auto *bar = widget<QStatusBar>(f.SB1);
    const auto *l =
        bar ? bar->findChild<gui::StatusPanel *>(QStringLiteral("SB1_panel%1").arg(i)) : nullptr;
    return l ? l->text() : QStringLiteral("<no panel>");
}

// Covers every control of every bound form. Each control must have exactly one object with its
// name, of a kind that fits the control. The binder for the control must hold that object, and no
// two controls may share it.
TEST(GuiInventory, EveryControlHasExactlyOneWidgetOfItsKindAndNoneIsBoundTwice)
{
    GuiRun r;
    std::set<const QObject *> bound;
    for (const auto &binding : r.session->bindings()) {
        // A binding's problems are printed with its form's prefix, so a failure names the form
        // they come from.
        EXPECT_TRUE(binding->problems().isEmpty())
            << binding->form().prefix().toStdString() << ": "
            << binding->problems().join(QStringLiteral("; ")).toStdString();
        for (form::Control *c : binding->form().controls()) {
            const std::string name = binding->form().qualifiedName(*c).toStdString();
            const auto objects = binding->objectsNamed(c->name());
            // ASSERT stops the test at the first control that has no object or several of them,
            // before front() is read.
            ASSERT_EQ(objects.size(), 1u) << name;
            EXPECT_TRUE(gui::objectFitsKind(objects.front(), c->kind())) << name;
            const gui::Binder *b = binding->binderFor(*c);
            ASSERT_NE(b, nullptr) << name;
            EXPECT_EQ(b->object(), objects.front()) << name;
            // insert() returns false for an object already in the set, so a second control bound
            // to the same widget fails here.
            EXPECT_TRUE(bound.insert(b->object()).second) << name << " shares its widget";
        }
    }
}

TEST(GuiBinding, TypingAMomentShowsSfIniInTheLabelWidget)
{
    GuiRun r;
    // The moment field's widget is returned by retype, and both its text and the stored moment are
    // checked.
    QLineEdit *edit = r.retype(r.f.Edit_Moment, QStringLiteral("100"));
    // 100 kNm/m on 1000 cm³/m in S 240 GP: 100 N/mm², Sf 2.40.
    EXPECT_EQ(edit->text(), QStringLiteral("100"));
    EXPECT_DOUBLE_EQ(r.a.s.actions.moment, 100.0);
    // The minimum shown after the result, 1.50, is the same value the settings test reads back as
    // sfMin.
    EXPECT_EQ(r.widget<QLabel>(r.f.Lbl_Sf_Result)->text(), QString::fromUtf8("2.40 ≥ 1.50"));
    // The model's focus stays on the field that was typed into.
    EXPECT_EQ(r.f.focused(), &r.f.Edit_Moment);
}

TEST(GuiBinding, ARejectedKeyLeavesTheFieldAndReportsItInTheStatusBar)
{
    GuiRun r;
    auto *edit = r.widget<QLineEdit>(r.f.Edit_Moment);
    edit->setFocus();
    // The field already holds "0" with the caret at its end, so these keys leave "012".
    QTest::keyClicks(edit, QStringLiteral("12"));
    // The beep count is taken just before the refused key, so only that key's beep is counted.
    const int beeps = r.p.exclamationBeeps();
    QTest::keyClick(edit, Qt::Key_X);
    EXPECT_EQ(edit->text(), QStringLiteral("012"));
    EXPECT_EQ(r.f.Edit_Moment.text(), QStringLiteral("012"));
    // Without Shift, Qt::Key_X types 'x'. The refused character follows WrongInputPrefix in panel
    // 1, and the field in both the widget and the model stays "012".
    EXPECT_EQ(r.panel(1), WrongInputPrefix + QLatin1Char('x'));
    EXPECT_EQ(r.p.exclamationBeeps(), beeps + 1);
    // A screen reader reads the message too.
    auto *panel = r.widget<QStatusBar>(r.f.SB1)->findChild<QWidget *>(QStringLiteral("SB1_panel1"));
    // The panel's accessible name must carry the same message, read through Qt's accessibility
    // interface.
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(panel);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), WrongInputPrefix + QLatin1Char('x'));
}

TEST(GuiBinding, LeavingAFieldThroughTheToolkitRunsItsExitAndTheNextFieldsEnter)
{
    GuiRun r;
    QLineEdit *moment = r.retype(r.f.Edit_Moment, QStringLiteral("12.6"));
    ASSERT_EQ(moment->text(), QStringLiteral("12.6"));
    // Focus is moved through the toolkit, not the model. The binding must turn this into the
    // moment's exit and the load's enter.
    r.widget<QLineEdit>(r.f.Edit_Load)->setFocus();
    // The exit rewrites the moment with no decimals; the load's enter shows
    // its range in panel 0.
    EXPECT_EQ(moment->text(), QStringLiteral("13"));
    EXPECT_EQ(r.f.focused(), &r.f.Edit_Load);
    // The check matches "Compression" and "compression" alike.
    EXPECT_TRUE(r.panel(0).contains(QStringLiteral("ompression"))) << r.panel(0).toStdString();
}

TEST(GuiBinding, ProgramChangesUpdateTheWidgetsWithoutRaisingUserEvents)
{
    GuiRun r;
    int changes = 0, clicks = 0, enters = 0;
    // These counters replace the model's handlers, so only the calls are counted and nothing else
    // runs.
    r.f.Edit_Load.onChange = [&changes] { ++changes; };
    r.f.LB_SSP.onClick = [&clicks] { ++clicks; };
    r.f.Edit_Load.onEnter = [&enters] { ++enters; };
    // The program's own setText runs the model's change handler once. The widget taking the new
    // text must not raise a second change.
    r.f.Edit_Load.setText(QStringLiteral("55"));
    // A program-set item index raises no click, so clicks stays 0.
    r.f.LB_SSP.setItemIndex(1);
    r.f.CB_SteelGrades.setItemIndex(2);
    // The model's focus runs onEnter once. The toolkit focus that follows must not run it again.
    r.f.setFocus(&r.f.Edit_Load);
    // The widgets are compared only after afterUserAction has run.
    r.session->afterUserAction();
    EXPECT_EQ(r.widget<QLineEdit>(r.f.Edit_Load)->text(), QStringLiteral("55"));
    EXPECT_EQ(r.widget<QListView>(r.f.LB_SSP)->currentIndex().row(), 1);
    EXPECT_EQ(r.widget<QComboBox>(r.f.CB_SteelGrades)->currentIndex(), 2);
    // The toolkit's focus follows the program's, and nothing more runs.
    EXPECT_TRUE(r.widget(r.f.Edit_Load)->hasFocus());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(enters, 1);
}

TEST(GuiBinding, ClickingASectionPicksItAndAPageTabShowsThePage)
{
    GuiRun r;
    auto *list = r.widget<QListView>(r.f.LB_SSP);
    ASSERT_GE(list->model()->rowCount(), 2);
    // The click lands in the middle of row 1, in viewport coordinates, as a user's click would.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 0)).center());
    EXPECT_EQ(r.f.LB_SSP.itemIndex(), 1);
    // Row 1 of the test catalogue is "AA 18*". The star makes the label warn of a superseded
    // section.
    EXPECT_EQ(r.a.s.CurrentSectionName, QStringLiteral("AA 18*"));
    EXPECT_EQ(r.widget<QLabel>(r.f.Lbl_SSP)->text(), QStringLiteral("* Superseded section!"));
    EXPECT_EQ(r.f.focused(), &r.f.LB_SSP);

    auto *tabs = r.widget<QTabWidget>(r.f.PageControl1);
    // Tab 2 is clicked, and it must come out as PageRates in both the model and the QTabWidget.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(2).center());
    EXPECT_EQ(r.f.PageControl1.activePageIndex(), form::MainForm::PageRates);
    EXPECT_EQ(tabs->currentIndex(), form::MainForm::PageRates);
}

TEST(GuiBinding, ThePointerOverAPropertyGridRowExplainsItInPanelOne)
{
    GuiRun r;
    auto *grid = r.widget<QTableWidget>(r.f.StGr_RedProp);
    ASSERT_NE(grid, nullptr);
    // The widget's rows are the model's: row 3 starts 3 x (18 + 1) down.
    EXPECT_EQ(grid->rowViewportPosition(3), 57);
    EXPECT_EQ(grid->height(), 117);
    // y = 60 lies in row 3, which starts at 57 and is 18 pixels tall plus a grid line. Row 3's
    // hint describes A.
    QTest::mouseMove(grid->viewport(), QPoint(20, 60));
    EXPECT_EQ(r.panel(1), QStringLiteral(" A = steel area of cross section "));
    // The tooltip is the short part of the hint; the long part is in panel 1.
    EXPECT_EQ(grid->toolTip(),
              QStringLiteral(" Section properties: see explanation in bottom statusbar "));
    // Moving onto the group box, outside the grid, empties panel 1.
    QTest::mouseMove(r.widget(r.f.GB_Red_Properties), QPoint(3, 5));
    EXPECT_EQ(r.panel(1), QString());
}

TEST(GuiBinding, TheUnitsMenuSwitchesTheFieldsTheirUnitsAndTheMenuChecks)
{
    GuiRun r;
    QLineEdit *moment = r.retype(r.f.Edit_Moment, QStringLiteral("100"));
    // Ctrl+I is "&Imperial" of the Units menu.
    QTest::keyClick(&r.window(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_FALSE(r.a.s.UnitsMetric);
    auto action = [&r](const form::Control &c) {
        return qobject_cast<QAction *>(r.session->binderFor(c)->object());
    };
    // Only the imperial action is checked after the switch. The metric action is unchecked.
    EXPECT_TRUE(action(r.f.MenuImperial)->isChecked());
    EXPECT_FALSE(action(r.f.MenuMetric)->isChecked());
    // The label widget shows the model's caption, which is now the imperial moment unit.
    EXPECT_EQ(r.widget<QLabel>(r.f.Lbl_MomentUnit)->text(), r.f.Lbl_MomentUnit.caption());
    EXPECT_EQ(r.f.Lbl_MomentUnit.caption(), QStringLiteral("kips*ft/ft"));
    // 100 kNm/m is written again in kips*ft/ft, and shown so.
    EXPECT_EQ(moment->text(), r.f.Edit_Moment.text());
    EXPECT_NE(moment->text(), QStringLiteral("100"));
    auto *grid = r.widget<QTableWidget>(r.f.StGr_RedProp);
    // Row 1's last column is the grid's unit column. It reads " in³/ft", with its leading space.
    EXPECT_EQ(grid->item(1, grid->columnCount() - 1)->text(), QString::fromUtf8(" in³/ft"));
    // Ctrl+M switches back, and the moment unit reads kNm/m again.
    QTest::keyClick(&r.window(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(r.a.s.UnitsMetric);
    EXPECT_EQ(r.widget<QLabel>(r.f.Lbl_MomentUnit)->text(), QStringLiteral("kNm/m"));
}

TEST(GuiBinding, ClosingTheWindowWritesTheSettings)
{
    // The directory and the settings file inside it are removed when the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pilecorr.INI"));
    AppOptions o;
    o.settingsPath = path;
    {
        GuiRun r({}, pc::test::handlerCatalogue(), o);
        // The switch to imperial makes the stored metric flag "0".
        QTest::keyClick(&r.window(), Qt::Key_I, Qt::ControlModifier);
        r.window().close();
        ASSERT_TRUE(r.a.ended());
    }
    const StoredSettings stored = readSettingsFile(path);
    // The metric entry is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(stored.metric);
    EXPECT_EQ(*stored.metric, QStringLiteral("0"));
    // Both safety factor bounds are stored with two decimals.
    EXPECT_EQ(stored.sfMin, QStringLiteral("1.50"));
    EXPECT_EQ(stored.sfMax, QStringLiteral("10.00"));
}

TEST(GuiBinding, ClosingTheWindowRunsTheCloseHandlingAndEndsTheRun)
{
    GuiRun r;
    int endedWith = -1;
    // The lambda records the exit code that Session::ended carries. It stays -1 if the signal
    // never comes.
    QObject::connect(r.session.get(), &gui::Session::ended,
                     [&endedWith](int code) { endedWith = code; });
    r.window().close();
    EXPECT_TRUE(r.a.ended());
    EXPECT_EQ(endedWith, 0);
    // Closing ends the run with code 0 and also leaves the window hidden.
    EXPECT_TRUE(r.window().isHidden());
}

TEST(GuiBinding, OwnerDrawnCellsPaintWhatTheProgramDecides)
{
    GuiRun r;
    form::Control &g = r.a.tableWindow.SG_EC3Table;
    // A 3 x 3 grid of 60 x 20 cells. Cells are addressed as (column, row).
    g.setColCount(3);
    g.setRowCount(3);
    g.setDefaultColWidth(60);
    g.setDefaultRowHeight(20);
    g.setCell(0, 1, QStringLiteral("  ****  Soil  ****"));
    g.setCell(1, 2, QStringLiteral("  0.25"));
    // Row 1 gets one drawing, with its title in column 0 only and empty text in the other columns.
    // Value cells (column > 0, row > 1) get another drawing. Returning nullopt leaves a cell to
    // the default drawing.
    g.onDrawCell = [](int col, int row) -> std::optional<form::CellDrawing> {
        if (row == 1)
            return form::CellDrawing{col == 0 ? QStringLiteral("  ****  Soil  ****") : QString(),
                                     false, true, false};
        if (col > 0 && row > 1)
            return form::CellDrawing{QStringLiteral("  0.25"), false, false, true};
        return std::nullopt;
    };
    r.a.tableWindow.show();
    // The model's changes are pushed to the widgets before the grid is grabbed.
    r.session->flush();
    auto *grid = r.widget<QTableWidget>(g);
    const QImage image = grid->grab().toImage();
    // A header row is silver across the grid.
    EXPECT_EQ(image.pixelColor(100, 21 + 18).rgb(), QColor(192, 192, 192).rgb());
    // A value cell keeps its window colour at its left edge.
    EXPECT_EQ(image.pixelColor(63, 42 + 10).rgb(), grid->palette().color(QPalette::Base).rgb());
}

TEST(GuiSplash, TheTimerFadesTheWindowAndAClickClosesIt)
{
    GuiRun r;
    // The start has closed the splash; shown again with its timer running.
    r.a.splash.show();
    // The timer is enabled on the model, and flush carries this to the window's QTimer.
    r.a.splash.Timer1.setEnabled(true);
    r.session->flush();
    auto &splash = r.session->splashWindow();
    ASSERT_FALSE(splash.isHidden());
    EXPECT_TRUE(splash.timer->isActive());
    EXPECT_EQ(splash.timer->interval(), 500);
    // The test waits up to 2000 ms for the first 500 ms tick.
    QTRY_COMPARE_WITH_TIMEOUT(r.a.splash.tickCount, 1, 2000);
    // After one tick the opacity is 235/255, within 0.01.
    EXPECT_NEAR(splash.windowOpacity(), 235 / 255.0, 0.01);
    // A click on the image hides the splash and stops its timer.
    QTest::mouseClick(r.widget(r.a.splash.Image1), Qt::LeftButton);
    EXPECT_TRUE(splash.isHidden());
    EXPECT_FALSE(splash.timer->isActive());
}

TEST(GuiAboutBox, ShowsWithADrawnTransparencyAndHidesOnOkOrWhenLeft)
{
    GuiRun r;
    // The binder's object for MenuAbout is a QAction. Triggering it opens the box as the menu
    // entry does.
    auto *about = qobject_cast<QAction *>(r.session->binderFor(r.f.MenuAbout)->object());
    ASSERT_NE(about, nullptr);
    about->trigger();
    auto &box = r.session->aboutWindow();
    ASSERT_FALSE(box.isHidden());
    // The opacity is only checked to lie between 205/255 and 244/255, each with a 0.01 margin.
    EXPECT_GE(box.windowOpacity(), 205 / 255.0 - 0.01);
    EXPECT_LE(box.windowOpacity(), 244 / 255.0 + 0.01);
    // The email label sits 25 pixels above the OK button.
    EXPECT_EQ(r.widget<QLabel>(r.a.about.LblEmail)->y(), r.widget(r.a.about.OKButton)->y() - 25);
    QTest::mouseClick(r.widget(r.a.about.OKButton), Qt::LeftButton);
    EXPECT_TRUE(box.isHidden());
    EXPECT_FALSE(r.a.about.shown());

    // Shown again, it goes when the main window becomes active.
    about->trigger();
    // The box must be active before the main window is activated, or activating the main window
    // would not take activation away from the box.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box, 5000)) << "the about box did not become active";
    r.activate();
    // Hiding can follow a few events later, so the check retries for up to 2000 ms.
    QTRY_VERIFY_WITH_TIMEOUT(box.isHidden(), 2000);
    EXPECT_FALSE(r.a.about.shown());
}

TEST(GuiTableWindow, ShowTableOpensTheTableSizedByTheProgramAndLeavingItClosesIt)
{
    // A single annex with two years and one column for each environment. Each environment's loss
    // table has two rows of one value, the three tables being equal.
    Catalogue c = pc::test::handlerCatalogue();
    Annex x;
    x.AnnexName = QStringLiteral("EN 1993-5:2007");
    x.AnnexYear = {5, 25};
    x.AtmosColName = {QStringLiteral("Normal atmosphere")};
    x.AtmosLoss = {{0.05}, {0.25}};
    x.SoilColName = {QStringLiteral("Undisturbed natural soil")};
    x.SoilLoss = x.AtmosLoss;
    x.WaterColName = {QStringLiteral("Fresh water")};
    x.WaterLoss = x.AtmosLoss;
    c.Annexes = {x};
    GuiRun r({}, c);
    auto *tabs = r.widget<QTabWidget>(r.f.PageControl1);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                      tabs->tabBar()->tabRect(form::MainForm::PageRates).center());
    QTest::mouseClick(r.widget(r.f.B_EC3Tables), Qt::LeftButton);
    auto &table = r.session->tableWindow();
    ASSERT_FALSE(table.isHidden());
    EXPECT_EQ(table.windowTitle(), r.a.tableWindow.TForm2.caption());
    EXPECT_EQ(table.width(), r.a.tableWindow.TForm2.width());
    auto *grid = r.widget<QTableWidget>(r.a.tableWindow.SG_EC3Table);
    EXPECT_EQ(grid->rowCount(), 7);
    // Widget items are addressed as (row, column) and model cells as (column, row), so item (1, 0)
    // is cell (0, 1).
    EXPECT_EQ(grid->item(1, 0)->text(), r.a.tableWindow.SG_EC3Table.cell(0, 1));
    // The table must be active before the main window is, so that activating the main window takes
    // activation away from it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table, 5000))
        << "the table window did not become active";
    r.activate();
    QTRY_VERIFY_WITH_TIMEOUT(table.isHidden(), 2000);
    EXPECT_FALSE(r.a.tableWindow.shown());
}

TEST(GuiBinding, ArrowKeysInTheSectionListPickTheNextSection)
{
    GuiRun r;
    auto *list = r.widget<QListView>(r.f.LB_SSP);
    // Clicking row 0 first gives the list focus and a current row for the arrow key.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    ASSERT_EQ(r.f.LB_SSP.itemIndex(), 0);
    QTest::keyClick(list, Qt::Key_Down);
    // The new index may arrive after further events, so the check retries.
    QTRY_COMPARE(r.f.LB_SSP.itemIndex(), 1);
    EXPECT_EQ(r.a.s.CurrentSectionName, QStringLiteral("AA 18*"));
    EXPECT_EQ(list->currentIndex().row(), 1);
}

// Titles and status panels that change as the user types repaint only
// themselves: what the screen shows afterwards is what a whole repaint of the
// window draws.
TEST(GuiStyle, ChangedTitlesAndPanelsLeaveTheScreenAsAWholeRepaintDraws)
{
    pc::test::GuiRun r;
    // A caret that blinks would differ between the two pictures by chance.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    // The MenuSelectSfmin click and its updates run before the first pictures are taken.
    r.f.userClick(r.f.MenuSelectSfmin);
    r.session->afterUserAction();
    QCoreApplication::processEvents();
    QString before = r.widget<QGroupBox>(r.f.GB_SSP)->title();
    QString panelBefore = r.panel(0) + r.panel(1);
    int changes = 0;
    int panelChanges = 0;
    // The moments alternate between 100 and 200 after the first two, so the titles and panels
    // change back and forth.
    for (const char *moment : {"30", "100", "200", "100", "200"}) {
        r.f.userReplace(r.f.Edit_Moment, QString::fromLatin1(moment));
        r.session->afterUserAction();
        QCoreApplication::processEvents();
        // The screen grab is what the platform shows. The window grab below is a fresh paint of
        // the whole window, and the two must match.
        const QImage screen = QGuiApplication::primaryScreen()
                                  ->grabWindow(r.window().winId())
                                  .toImage()
                                  .convertToFormat(QImage::Format_RGB32);
        const QImage whole = r.window().grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(screen.size(), whole.size()) << "moment " << moment;
        EXPECT_TRUE(screen == whole) << "moment " << moment << ": the screen keeps an old picture";
        const QString title = r.widget<QGroupBox>(r.f.GB_SSP)->title();
        // A changed title adds 1 and an unchanged one adds 0.
        changes += title != before;
        before = title;
        const QString panels = r.panel(0) + r.panel(1);
        panelChanges += panels != panelBefore;
        panelBefore = panels;
    }
    QApplication::setCursorFlashTime(flashTime);
    // The moments chosen change the titles (the count of listed sections,
    // the section's name) back and forth, and the status panels with them.
    EXPECT_GE(changes, 4);
    EXPECT_GE(panelChanges, 1);
}

// The places of a box's title and frame are kept once measured: each is
// the place the base style measures for the title, the font and the size
// the box has now, however often they change back and forth.
TEST(GuiStyle, KeptGroupBoxPlacesAreThoseTheBaseStyleMeasures)
{
    pc::test::GuiRun r;
    auto *box = r.widget<QGroupBox>(r.f.GB_SSP);
    // Without a QProxyStyle there is no base style to compare against, so the test stops here.
    auto *style = qobject_cast<QProxyStyle *>(box->style());
    ASSERT_NE(style, nullptr);
    const QFont font = box->font();
    QFont large = font;
    large.setPointSizeF(font.pointSizeF() * 2);
    const QSize size = box->size();
    struct Case
    {
        const char *name;
        QString title;
        QFont font;
        QSize size;
    };
    const Case cases[] = {
        {"short title", QStringLiteral(" SSP: 7 "), font, size},
        {"longer title", QStringLiteral(" SSP: 1234 sections listed "), font, size},
        {"short title again", QStringLiteral(" SSP: 7 "), font, size},
        {"larger font", QStringLiteral(" SSP: 7 "), large, size},
        {"wider box", QStringLiteral(" SSP: 7 "), font, size + QSize(40, 0)},
        {"right to left", QStringLiteral(" SSP: 7 "), font, size},
    };
    for (const Case &c : cases) {
        box->setTitle(c.title);
        box->setFont(c.font);
        box->resize(c.size);
        // Only the "right to left" case sets RightToLeft. Every other case resets the direction,
        // so the last case's direction never carries into the next.
        box->setLayoutDirection(std::string(c.name) == "right to left" ? Qt::RightToLeft
                                                                       : Qt::LeftToRight);
        // The option is filled as the box's own paint would fill it, with the frame and the label
        // as its subcontrols.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        // Each part is asked for twice. The second answer, which may come from kept places, must
        // still equal the base style's.
        for (int round = 0; round < 2; ++round)
            for (QStyle::SubControl part :
                 {QStyle::SC_GroupBoxLabel, QStyle::SC_GroupBoxFrame, QStyle::SC_GroupBoxContents,
                  QStyle::SC_GroupBoxCheckBox})
                EXPECT_EQ(
                    style->subControlRect(QStyle::CC_GroupBox, &option, part, box),
                    style->baseStyle()->subControlRect(QStyle::CC_GroupBox, &option, part, box))
                    << c.name << ", part " << part << ", round " << round;
    }
    // The box's direction, font and size are put back after the loop. Its title is not.
    box->setLayoutDirection(Qt::LeftToRight);
    box->setFont(font);
    box->resize(size);
}

// The group boxes, the tab pages and the fields draw their frames from kept
// pictures, copied in bands of rows: each page looks the same, pixel for
// pixel, as when the style draws every frame in place, a focused field (with
// its highlight) too.
TEST(GuiStyle, KeptFramesLookAsTheStyleDrawsThem)
{
    pc::test::GuiRun r;
    struct Case
    {
        int page;
        pc::form::Control *focused;
    };
    for (const Case &c : {Case{pc::form::MainForm::PageInput, nullptr},
                          Case{pc::form::MainForm::PageInput, &r.f.Edit_Moment},
                          Case{pc::form::MainForm::PageRates, nullptr},
                          Case{pc::form::MainForm::PageSFTable, nullptr}}) {
        const int page = c.page;
        // The page is chosen through the model and flushed to the window before any grab.
        r.f.userPage(page);
        r.session->afterUserAction();
        r.session->flush();
        if (c.focused) {
            // The window is activated first so the field can take focus. Focus is asserted before
            // the pictures are taken.
            r.window().activateWindow();
            r.widget<QLineEdit>(*c.focused)->setFocus();
            QCoreApplication::processEvents();
            ASSERT_TRUE(r.widget<QLineEdit>(*c.focused)->hasFocus());
        }
        const QImage kept = r.window().grab().toImage();
        // The second grab is taken with PILECORR_PLAIN_PAINTING set. The variable is unset again
        // at once, so the next case grabs with the kept pictures.
        qputenv("PILECORR_PLAIN_PAINTING", "1");
        const QImage plain = r.window().grab().toImage();
        qunsetenv("PILECORR_PLAIN_PAINTING");
        ASSERT_EQ(kept.size(), plain.size()) << "page " << page;
        EXPECT_TRUE(kept == plain) << "page " << page << (c.focused ? ", a field focused" : "")
                                   << " differs where a frame is drawn";
        // The page has frames to compare.
        EXPECT_FALSE(r.window().findChildren<QGroupBox *>().isEmpty());
        EXPECT_FALSE(r.window().findChildren<QLineEdit *>().isEmpty());
    }
}

// A tall scroll bar is drawn in bands of rows: it looks the same, pixel for
// pixel, as the base style draws it in one piece, at the sizes around a
// band's edge, its slider anywhere, pressed or not, horizontal too, and
// through a painter whose brush origin is moved.
TEST(GuiStyle, ScrollBarsDrawnInBandsLookAsTheStyleDrawsThem)
{
    pc::test::GuiRun r;
    struct Case
    {
        const char *name;
        Qt::Orientation orientation;
        QSize size;
        int value;
        bool pressed;
        QPoint brushOrigin;
    };
    // Each case is named after what it covers: its size, slider position, press, brush origin or
    // orientation.
    const Case cases[] = {
        {"one band", Qt::Vertical, {16, 64}, 0, false, {}},
        {"one row more", Qt::Vertical, {16, 65}, 50, false, {}},
        {"a list's", Qt::Vertical, {14, 108}, 13, false, {}},
        {"tall, at the end", Qt::Vertical, {16, 300}, 100, false, {}},
        {"tall, pressed", Qt::Vertical, {16, 300}, 40, true, {}},
        {"brush origin moved", Qt::Vertical, {16, 300}, 40, false, {3, 5}},
        {"horizontal, tall", Qt::Horizontal, {200, 96}, 60, false, {}},
    };
    for (const Case &c : cases) {
        QScrollBar bar(c.orientation);
        // A range of 0 to 100 with a page step of 30 gives the slider a fixed length in every
        // case.
        bar.setRange(0, 100);
        bar.setPageStep(30);
        bar.setValue(c.value);
        bar.resize(c.size);
        bar.setSliderDown(c.pressed);
        const auto picture = [&] {
            // Both pictures start from the same white premultiplied image, so only the bar's
            // drawing can differ.
            QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            // The brush origin is moved before render, so banded and plain drawing face the same
            // painter state.
            painter.setBrushOrigin(c.brushOrigin);
            bar.render(&painter);
            return image;
        };
        const QImage banded = picture();
        // The plain picture is drawn with PILECORR_PLAIN_PAINTING set, and the variable is removed
        // right after.
        qputenv("PILECORR_PLAIN_PAINTING", "1");
        const QImage plain = picture();
        qunsetenv("PILECORR_PLAIN_PAINTING");
        ASSERT_EQ(banded.size(), plain.size()) << c.name;
        EXPECT_TRUE(banded == plain) << c.name << ": the bands differ from one piece";
    }
}

// The main window on screens of any size: where the screen holds it, it has
// the size the model gives it; where it does not (a small laptop screen at
// 150 %, which ctest also plays with QT_SCALE_FACTOR), the window stays
// within the screen's available area with its menus and status bar, and the
// pages scroll inside it.

#include "built_sample.h"
#include "gui_fixture.h"

#include <QAction>
#include <QPushButton>

#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace {

using pc::test::GuiRun;

// The screen's room and the window's own size, for a failure that says which.
std::string sizes(const QRect &area, const QSize &window)
{
    return QStringLiteral("screen %1x%2, window %3x%4")
        .arg(area.width())
        .arg(area.height())
        .arg(window.width())
        .arg(window.height())
        .toStdString();
}

// Where the screen holds a window of its own size with room for a frame.
bool roomFor(const QRect &area, const QSize &window)
{
    return window.width() + 16 <= area.width() && window.height() + 40 <= area.height();
}

TEST(GuiScreen, TheMainWindowFitsTheScreenAndItsPagesScrollWhenItMust)
{
    GuiRun run;
    pc::gui::MainWindow &w = run.window();
    ASSERT_NE(w.screen(), nullptr);
    const QRect area = w.screen()->availableGeometry();
    const pc::form::Control &model = run.f.window();
    const QSize natural(model.width(), model.height() + w.menuBar()->sizeHint().height());
    auto *scroll = qobject_cast<QScrollArea *>(w.centralWidget());
    SCOPED_TRACE(sizes(area, natural));
    if (roomFor(area, natural)) {
        EXPECT_EQ(scroll, nullptr);
        EXPECT_EQ(w.size(), natural);
        return;
    }
    ASSERT_NE(scroll, nullptr);
    EXPECT_LE(w.frameGeometry().width(), area.width());
    EXPECT_LE(w.frameGeometry().height(), area.height());
    EXPECT_GE(w.frameGeometry().top(), area.top());
    EXPECT_GE(w.frameGeometry().left(), area.left());
    // Every part of the pages can be scrolled into view.
    QWidget *pages = w.ui.PageControl1;
    EXPECT_EQ(pages->parentWidget(), scroll->widget());
    const QRect shown = scroll->viewport()->rect();
    EXPECT_GE(scroll->verticalScrollBar()->maximum() + shown.height(),
              pages->geometry().bottom() + 1);
    EXPECT_GE(scroll->horizontalScrollBar()->maximum() + shown.width(),
              pages->geometry().right() + 1);
    EXPECT_TRUE(w.statusBar()->isVisible());
}

// The service life curve window is of its own size, with its parts where its
// design puts them: on a screen that cannot hold it (it was 944 pixels tall
// on a 768-pixel screen at 150 %, its buttons below the screen), it is cut to
// the screen and its parts scroll, its buttons among them.
TEST(GuiScreen, TheLifeCurveWindowFitsTheScreenAndItsPartsScrollWhenTheyMust)
{
    GuiRun run({}, pc::test::builtSample());
    run.f.userReplace(run.f.Edit_Moment, QStringLiteral("120"));
    run.session->afterUserAction();
    auto *entry = run.window().findChild<QAction *>(QStringLiteral("MenuLifeCurve"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    run.session->afterUserAction();
    QWidget &w = run.session->lifeCurveWindow();
    ASSERT_TRUE(w.isVisible());
    ASSERT_NE(w.screen(), nullptr);
    const QRect area = w.screen()->availableGeometry();
    auto *scroll = w.findChild<QScrollArea *>(QStringLiteral("scrolledClient"));
    // The window's own size is that of its design (780 x 630 at 96 ppi).
    const QSize natural = scroll ? scroll->widget()->size() : w.size();
    SCOPED_TRACE(sizes(area, natural));
    EXPECT_LE(w.frameGeometry().width(), area.width());
    EXPECT_LE(w.frameGeometry().height(), area.height());
    EXPECT_GE(w.frameGeometry().top(), area.top());
    if (roomFor(area, natural)) {
        EXPECT_EQ(scroll, nullptr);
        return;
    }
    ASSERT_NE(scroll, nullptr);
    // The buttons at the bottom can be scrolled into view.
    const auto *button = w.findChild<QPushButton *>(QStringLiteral("B_LifeCsv"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parentWidget(), scroll->widget());
    EXPECT_TRUE(button->isVisibleTo(&w));
    EXPECT_GE(scroll->verticalScrollBar()->maximum() + scroll->viewport()->height(),
              button->geometry().bottom() + 1);
}

} // namespace

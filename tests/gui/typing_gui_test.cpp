// Typing into the real line edit with the caret inside the text and with a
// selection: the model's typing rules decide, and the widget shows the very
// text and caret the model made.

#include "gui_fixture.h"

#include "engine/design_input.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace pc;
using pc::test::GuiRun;

namespace {

// One row of the key table: the field's text before the key, where the caret or selection lies,
// the key with its modifiers, and the text and caret the widget and model must both show
// afterwards. When selectionStart is 0 or more, caret is not used; for "backspace over a
// selection", "1523" with selection 1, 2 covers "52" and leaves "13" with the caret at 1.
struct KeyCase
{
    const char *name;
    const char *before;
    int selectionStart; // -1: no selection, the caret at `caret`
    int selectionLength;
    int caret;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *after;
    int caretAfter;
};

// Reads a UTF-8 literal, so that the table's texts compare as QString with the widget's and the
// model's.
QString U(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The moment field holds `text`, the caret and selection as the case says.
QLineEdit *prepare(GuiRun &r, const KeyCase &c)
{
    // Both the widget and the model field are checked, so that each case starts from a text they
    // agree on; a mismatch here would make the key's result meaningless.
    QLineEdit *edit = r.retype(r.f.Edit_Moment, U(c.before));
    EXPECT_EQ(edit->text(), U(c.before));
    EXPECT_EQ(r.f.Edit_Moment.text(), U(c.before));
    // The caret or selection is set only after the text is in place, so it is exactly what the
    // case names when the key arrives.
    if (c.selectionStart >= 0)
        edit->setSelection(c.selectionStart, c.selectionLength);
    else
        edit->setCursorPosition(c.caret);
    return edit;
}

} // namespace

TEST(GuiTyping, TheWidgetShowsWhatTheModelMadeOfTheKey)
{
    // For "decimal point inside", the caret sits at 2 in "125", between "12" and "5", so the
    // period gives "12.5" and leaves the caret after it, at 3.
    const KeyCase cases[] = {
        {"digit at the caret inside", "12", -1, 0, 1, Qt::Key_5, Qt::NoModifier, "152", 2},
        {"digit at the start", "12", -1, 0, 0, Qt::Key_3, Qt::NoModifier, "312", 1},
        {"decimal point inside", "125", -1, 0, 2, Qt::Key_Period, Qt::NoModifier, "12.5", 3},
        {"letter dropped by the key filter", "12", -1, 0, 1, Qt::Key_X, Qt::NoModifier, "12", 1},
        {"minus dropped by the key filter", "12", -1, 0, 0, Qt::Key_Minus, Qt::NoModifier, "12", 0},
        // Alt with a key no shortcut takes: the toolkit typed the letter past
        // the filter ("300zq").
        {"letter with Alt dropped by the key filter", "12", -1, 0, 1, Qt::Key_Z, Qt::AltModifier,
         "12", 1},
        {"backspace at the caret inside", "152", -1, 0, 2, Qt::Key_Backspace, Qt::NoModifier, "12",
         1},
        {"backspace at the start", "152", -1, 0, 0, Qt::Key_Backspace, Qt::NoModifier, "152", 0},
        {"backspace over a selection", "1523", 1, 2, 0, Qt::Key_Backspace, Qt::NoModifier, "13", 1},
        {"digit over a selection", "1523", 0, 3, 0, Qt::Key_0, Qt::NoModifier, "03", 1},
        // Keys that are no text stay the toolkit's.
        {"left arrow moves the caret", "152", -1, 0, 2, Qt::Key_Left, Qt::NoModifier, "152", 1},
        {"delete removes the character after the caret", "152", -1, 0, 1, Qt::Key_Delete,
         Qt::NoModifier, "12", 1},
    };
    // A single run serves every case; each case calls prepare first, which puts its own text,
    // caret and selection back into the field.
    GuiRun r;
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit *edit = prepare(r, c);
        QTest::keyClick(edit, c.key, c.modifiers);
        // The model's answer is flushed to the widget before the widget is read; without this, the
        // widget could still show the toolkit's own edit.
        r.session->flush();
        EXPECT_EQ(edit->text(), U(c.after));
        EXPECT_EQ(r.f.Edit_Moment.text(), U(c.after));
        EXPECT_EQ(edit->cursorPosition(), c.caretAfter);
        EXPECT_FALSE(edit->hasSelectedText());
        // The model's number must be the expected text read as a number, e.g. 12.0 for "12", so
        // the model took the key as well as the text.
        EXPECT_DOUBLE_EQ(r.a.s.actions.moment, U(c.after).toDouble());
        EXPECT_EQ(r.f.focused(), &r.f.Edit_Moment);
    }
}

TEST(GuiTyping, ARefusedKeyIsReportedOnceAndLeavesTheCaret)
{
    GuiRun r;
    // "1.5" already holds a decimal point, so a second one at caret 1 is refused. This case's
    // after and caretAfter fields are not read. The beep count is taken just before the key, so
    // that only this key's beeps are counted.
    QLineEdit *edit = prepare(r, {"", "1.5", -1, 0, 1, Qt::Key_Period, Qt::NoModifier, "", 0});
    const int beeps = r.p.exclamationBeeps();
    QTest::keyClick(edit, Qt::Key_Period);
    EXPECT_EQ(edit->text(), QStringLiteral("1.5"));
    EXPECT_EQ(edit->cursorPosition(), 1);
    EXPECT_EQ(r.p.exclamationBeeps(), beeps + 1);
    // The status panel shows the refused character after the wrong-input prefix.
    EXPECT_EQ(r.panel(1), WrongInputPrefix + QLatin1Char('.'));
}

TEST(GuiTyping, APasteGoesThroughTheModelAtTheSelection)
{
    // A paste case pairs the clipboard's text with a key case; the inner name stays empty because
    // the outer name is traced.
    struct Case
    {
        const char *name;
        const char *clipboard;
        KeyCase at;
    };
    // For "ctrl+v over a selection", the selection 1, 2 of "1523" covers "52"; "77" takes its
    // place, giving "1773" with the caret after the pasted text, at 3.
    const Case cases[] = {
        {"ctrl+v over a selection",
         "77",
         {"", "1523", 1, 2, 0, Qt::Key_V, Qt::ControlModifier, "1773", 3}},
        {"ctrl+v at the caret",
         "9",
         {"", "15", -1, 0, 1, Qt::Key_V, Qt::ControlModifier, "195", 2}},
        {"shift+insert at the start",
         "4",
         {"", "15", -1, 0, 0, Qt::Key_Insert, Qt::ShiftModifier, "415", 1}},
    };
    GuiRun r;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The clipboard is checked before pasting, so that a clipboard that did not take the text
        // is not mistaken for a refused paste.
        QGuiApplication::clipboard()->setText(U(c.clipboard));
        ASSERT_EQ(QGuiApplication::clipboard()->text(), U(c.clipboard));
        QLineEdit *edit = prepare(r, c.at);
        QTest::keyClick(edit, c.at.key, c.at.modifiers);
        r.session->flush();
        EXPECT_EQ(edit->text(), U(c.at.after));
        EXPECT_EQ(r.f.Edit_Moment.text(), U(c.at.after));
        EXPECT_EQ(edit->cursorPosition(), c.at.caretAfter);
        EXPECT_DOUBLE_EQ(r.a.s.actions.moment, U(c.at.after).toDouble());
    }
}

TEST(GuiTyping, TheWidgetsUndoTakesBackATypedKeyAndTheModelFollows)
{
    GuiRun r;
    // "12" with the caret at 1 becomes "152" after typing 5. Ctrl+Z is then the widget's own undo,
    // and the model must return to 12 with it.
    QLineEdit *edit = prepare(r, {"", "12", -1, 0, 1, Qt::Key_5, Qt::NoModifier, "", 0});
    QTest::keyClick(edit, Qt::Key_5);
    ASSERT_EQ(r.f.Edit_Moment.text(), QStringLiteral("152"));
    ASSERT_TRUE(edit->isUndoAvailable());
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    r.session->flush();
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_EQ(r.f.Edit_Moment.text(), QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(r.a.s.actions.moment, 12.0);
}

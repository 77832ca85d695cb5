#include "widgets.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QGridLayout>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace pc::gui {

RadioGroupBox::RadioGroupBox(QWidget *parent)
    : QGroupBox(parent), group_(new QButtonGroup(this)), layout_(new QGridLayout(this))
{
    // The program decides which item is checked: none may be.
    group_->setExclusive(false);
    layout_->setContentsMargins(8, 4, 8, 4);
    layout_->setHorizontalSpacing(8);
    layout_->setVerticalSpacing(0);
    connect(group_, &QButtonGroup::idClicked, this, &RadioGroupBox::itemClicked);
}

void RadioGroupBox::setItems(const QStringList &items)
{
    // A button may be the one whose click is running: it goes once the
    // click is over.
    for (QRadioButton *b : buttons_) {
        group_->removeButton(b);
        layout_->removeWidget(b);
        b->hide();
        b->deleteLater();
    }
    buttons_.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items[i], this);
        b->setObjectName(objectName() + QStringLiteral("_item%1").arg(i));
        b->setAutoExclusive(false);
        group_->addButton(b, i);
        buttons_.push_back(b);
    }
    relayout();
    if (onItemsReplaced)
        onItemsReplaced();
}

QStringList RadioGroupBox::items() const
{
    QStringList out;
    for (const QRadioButton *b : buttons_)
        out << b->text();
    return out;
}

void RadioGroupBox::setColumns(int columns)
{
    columns_ = std::max(1, columns);
    relayout();
}

void RadioGroupBox::relayout()
{
    // Items run down the first column, then down the next, as a radio group
    // with several columns lists them.
    const int n = static_cast<int>(buttons_.size());
    const int rows = std::max(1, (n + columns_ - 1) / columns_);
    for (int i = 0; i < n; ++i) {
        layout_->removeWidget(buttons_[static_cast<size_t>(i)]);
        layout_->addWidget(buttons_[static_cast<size_t>(i)], i % rows, i / rows);
        buttons_[static_cast<size_t>(i)]->show();
    }
}

void RadioGroupBox::setCheckedIndex(int index)
{
    for (int i = 0; i < count(); ++i)
        buttons_[static_cast<size_t>(i)]->setChecked(i == index);
}

int RadioGroupBox::checkedIndex() const
{
    for (int i = 0; i < count(); ++i)
        if (buttons_[static_cast<size_t>(i)]->isChecked())
            return i;
    return -1;
}

void RadioGroupBox::setItemEnabled(int index, bool on)
{
    if (index >= 0 && index < count())
        buttons_[static_cast<size_t>(index)]->setEnabled(on);
}

bool RadioGroupBox::itemEnabled(int index) const
{
    return index >= 0 && index < count() && buttons_[static_cast<size_t>(index)]->isEnabled();
}

QRadioButton *RadioGroupBox::button(int index) const
{
    return index >= 0 && index < count() ? buttons_[static_cast<size_t>(index)] : nullptr;
}

DropDownList::DropDownList(QWidget *parent) : QComboBox(parent) {}

void DropDownList::showPopup()
{
    if (onDropDown) {
        auto run = onDropDown;
        run();
    }
    view()->setMinimumWidth(std::max(droppedWidth, width()));
    QComboBox::showPopup();
}

namespace {

// Draws an item's text with its tab characters as tab stops.
class TabStopDelegate : public QStyledItemDelegate
{
public:
    explicit TabStopDelegate(TabbedListBox *list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget *w = opt.widget;
        QStyle *style = w ? w->style() : nullptr;
        if (!style)
            return;
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
        const QRect r = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, w);
        painter->save();
        painter->setFont(opt.font);
        const QPalette::ColorGroup cg = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                        : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
        painter->setPen(opt.palette.color(
            cg, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        const QStringList parts = text.split(QLatin1Char('\t'));
        const QFontMetrics fm(opt.font);
        const int stop = std::max(1, list_->tabStop());
        int x = r.left();
        for (int i = 0; i < parts.size(); ++i) {
            if (i > 0)
                x = r.left() + ((x - r.left()) / stop + 1) * stop;
            painter->drawText(QRect(x, r.top(), r.right() - x, r.height()),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts[i]);
            // Measuring shapes the text once more: not for the last part.
            if (i + 1 < parts.size())
                x += fm.horizontalAdvance(parts[i]);
        }
        painter->restore();
    }

private:
    TabbedListBox *list_;
};

} // namespace

TabbedListBox::TabbedListBox(QWidget *parent) : QListView(parent)
{
    setItemDelegate(new TabStopDelegate(this));
    setUniformItemSizes(true);
}

void TabbedListBox::setTabStop(int pixels)
{
    tabStop_ = pixels;
    viewport()->update();
}

ElidedLabel::ElidedLabel(QWidget *parent) : QLabel(parent) {}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
    style()->drawItemText(&painter, r, static_cast<int>(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}

StatusPanel::StatusPanel(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
}

void StatusPanel::setText(const QString &text)
{
    if (text == text_)
        return;
    text_ = text;
    // A label's text is what a screen reader reads; the panel says it too.
    setAccessibleName(text);
    update(contentsRect());
}

QSize StatusPanel::sizeHint() const
{
    return minimumSizeHint();
}

QSize StatusPanel::minimumSizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    return QSize(fm.averageCharWidth() * 10 + 2 * frameWidth(), fm.height() + 2 * frameWidth());
}

void StatusPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    // The text stands off the frame by half an "x", as a framed label's does.
    const QRect r =
        contentsRect().adjusted(fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2, 0, 0, 0);
    const QString shown = fontMetrics().elidedText(text_, Qt::ElideRight, r.width());
    style()->drawItemText(&painter, r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          palette(), isEnabled(), shown, foregroundRole());
}

void retitle(QGroupBox *box, const QString &title)
{
    if (box->title() == title)
        return;
    // A title that comes or goes moves the frame's top edge; a box that is
    // hidden or whose updates are off (by Qt, or by a parent) repaints
    // nothing now anyway: the box's own way in all these cases.
    if (box->title().isEmpty() || title.isEmpty() || !box->isVisible() || !box->updatesEnabled()) {
        box->setTitle(title);
        return;
    }
    // Only for the box itself, and only while the title changes: its
    // children keep their own state, and the flag is back as Qt set it
    // before anything else runs.
    box->setAttribute(Qt::WA_UpdatesDisabled, true);
    box->setTitle(title);
    box->setAttribute(Qt::WA_UpdatesDisabled, false);
    // The title and the frame's top edge, which runs beside the title, lie
    // above the box's contents; two pixels more for an edge drawn between
    // pixels at a fractional scale.
    box->update(QRect(0, 0, box->width(), box->contentsRect().top() + 2));
}

} // namespace pc::gui

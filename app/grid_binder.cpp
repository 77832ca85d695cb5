// The binder of string grids, with the cells the program draws itself.

#include "binder_support.h"
#include "gui_session.h"
#include "widgets.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace pc::gui::detail {

namespace {

// ---- Grids -----------------------------------------------------------------------

// Paints a cell as the grid does, then what the program asks for it.
class GridDelegate : public QStyledItemDelegate
{
public:
    // The fixed rows and columns come with the grid from its window's design.
    GridDelegate(QTableWidget *grid, Control &control)
        : QStyledItemDelegate(grid), fixedRows_(grid->property("fixedRows").toInt()),
          fixedCols_(grid->property("fixedCols").toInt()), control_(control)
    {}

    // Fixed cells are painted as a button face with their text, and other cells by the default
    // delegate; what onDrawCell returns is then painted over either.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const int col = index.column();
        const int row = index.row();
        // The cell leaves GridLine pixels free at its right and bottom edges, the amount apply
        // adds to every width and height. With GridLine 1, a column of width 64 becomes 65 wide,
        // and the cell is painted 64 wide.
        const QRect cell = option.rect.adjusted(0, 0, -GridLine, -GridLine);
        // Both counts are taken from the grid's properties: with fixedRows 1, every cell of row 0
        // is fixed, whatever its column.
        const bool fixed = row < fixedRows_ || col < fixedCols_;
        if (fixed) {
            painter->fillRect(cell, option.palette.button());
            painter->setPen(option.palette.color(QPalette::ButtonText));
            painter->drawText(cell.adjusted(2, 0, -2, 0),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              index.data().toString());
        } else {
            QStyledItemDelegate::paint(painter, option, index);
        }
        // Without a handler, or when it returns nothing for this cell, only the painting above is
        // shown.
        if (!control_.onDrawCell)
            return;
        const auto drawing = control_.onDrawCell(col, row);
        if (!drawing)
            return;
        // The clip and pen set below are restored afterwards, so they do not carry over into the
        // next cell's painting.
        painter->save();
        // The clip keeps the drawn text inside the cell, off the grid line and the neighbouring
        // cells.
        painter->setClipRect(cell);
        const QPalette &pal = option.palette;
        if (drawing->header) {
            // A header gets a fixed grey fill and white text, placed 15 pixels from the left and 2
            // from the top.
            painter->fillRect(cell, QColor(192, 192, 192));
            painter->setPen(Qt::white);
            painter->drawText(cell.adjusted(15, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                              drawing->text);
        } else if (drawing->rightAligned) {
            // The base fill covers the text painted above before the right-aligned text, which is
            // drawn 5 pixels from the right edge.
            painter->fillRect(cell, pal.color(QPalette::Base));
            painter->setPen(pal.color(QPalette::Text));
            painter->drawText(cell.adjusted(0, 2, -5, 0), Qt::AlignRight | Qt::AlignTop,
                              drawing->text);
        } else {
            // The system's active-border colour: Qt names no such colour;
            // the light shade of the window's own colours stands for it.
            if (drawing->activeBorder)
                painter->fillRect(cell, pal.color(QPalette::Midlight));
            // Without activeBorder no fill is made, and the text is drawn over what was painted
            // above.
            painter->setPen(pal.color(QPalette::Text));
            painter->drawText(cell.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              drawing->text);
        }
        painter->restore();
    }

private:
    // Read once at construction; a grid without these properties gets 0, so none of its rows or
    // columns are fixed.
    int fixedRows_, fixedCols_;
    // The handler is looked up on every paint, so one set after construction is used.
    Control &control_;
};

class GridBinder : public Binder
{
public:
    GridBinder(Session &s, form::Form &f, Control &c, QObject *o) : Binder(s, f, c, o)
    {
        QTableWidget *g = grid();
        // The delegate has the grid as its Qt parent.
        g->setItemDelegate(new GridDelegate(g, c));
        // The headers are hidden because the fixed rows and columns are painted as ordinary cells.
        g->horizontalHeader()->hide();
        g->verticalHeader()->hide();
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionMode(QAbstractItemView::NoSelection);
        // A minimum section size of 1 lets the very narrow widths and heights given by the model
        // stand.
        g->horizontalHeader()->setMinimumSectionSize(1);
        g->verticalHeader()->setMinimumSectionSize(1);
        // The grids only show: a click may focus one, but Tab passes over it
        // and, inside it, moves on to the next control instead of the next cell.
        g->setFocusPolicy(c.focusable() ? Qt::ClickFocus : Qt::NoFocus);
        g->setTabKeyNavigation(false);
        // Clicks land on the viewport, not on the table itself, so the forwarder watches the
        // viewport.
        new MouseForwarder(*this, g->viewport(), [this] { userActed(); });
    }

protected:
    QTableWidget *grid() const { return qobject_cast<QTableWidget *>(object_.data()); }

    std::vector<Property> properties() const override
    {
        return with({P::ColCount, P::RowCount, P::ColWidths, P::RowHeights, P::Cells, P::Hint,
                     P::ShowHint, P::Enabled, P::Visible},
                    Geometry);
    }

    void apply(Property p) override
    {
        QTableWidget *g = grid();
        switch (p) {
        case P::ColCount:
            g->setColumnCount(control_.colCount());
            // Widths are reapplied after the count changes, so new columns get the model's widths
            // too.
            apply(P::ColWidths);
            break;
        case P::RowCount:
            g->setRowCount(control_.rowCount());
            apply(P::RowHeights);
            break;
        case P::ColWidths:
        case P::DefaultColWidth:
            // Both cases rewrite every column through colWidth(c), so a new default width reaches
            // all of them.
            for (int c = 0; c < control_.colCount(); ++c)
                g->setColumnWidth(c, control_.colWidth(c) + GridLine);
            break;
        case P::RowHeights:
        case P::DefaultRowHeight:
            for (int r = 0; r < control_.rowCount(); ++r)
                g->setRowHeight(r, control_.rowHeight(r) + GridLine);
            break;
        case P::Cells:
            for (int r = 0; r < control_.rowCount(); ++r)
                for (int c = 0; c < control_.colCount(); ++c) {
                    // cells() is indexed without checks, so it must hold rowCount rows of colCount
                    // texts each.
                    const QString &text =
                        control_.cells()[static_cast<size_t>(r)][static_cast<size_t>(c)];
                    QTableWidgetItem *item = g->item(r, c);
                    if (!item) {
                        // Items are created only when a cell first has text, so an empty cell
                        // costs no item.
                        if (text.isEmpty())
                            continue;
                        item = new QTableWidgetItem;
                        // Cells are only enabled, so they can be neither selected nor edited.
                        item->setFlags(Qt::ItemIsEnabled);
                        g->setItem(r, c, item);
                    }
                    // Setting only changed texts keeps unchanged cells from being repainted.
                    if (item->text() != text)
                        item->setText(text);
                }
            // A changed text repaints its own cell; what the program draws
            // itself in a cell may change with any of them.
            if (control_.onDrawCell)
                g->viewport()->update();
            break;
        default:
            applyCommon(p);
            break;
        }
    }

    std::optional<std::string> shown(Property p) const override
    {
        QTableWidget *g = grid();
        switch (p) {
        case P::ColCount:
            // The counts are read from the widget, not from the control.
            return json(g->columnCount());
        case P::RowCount:
            return json(g->rowCount());
        case P::Cells: {
            std::vector<std::string> rows;
            for (int r = 0; r < g->rowCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < g->columnCount(); ++c)
                    cells << (g->item(r, c) ? g->item(r, c)->text() : QString());
                rows.push_back(json(cells));
            }
            // Each row is already a JSON list and jsonArray joins them: a 2x2 grid holding only
            // "a" gives [["a",""],["",""]].
            return driver::jsonArray(rows);
        }
        default:
            return shownCommon(p);
        }
    }
};

} // namespace

// Grid is the only kind handled here; any other kind gives nullptr.
std::unique_ptr<Binder> makeGridBinder(Session &s, form::Form &f, Control &c, QObject *o)
{
    switch (c.kind()) {
    case Kind::Grid:
        return std::make_unique<GridBinder>(s, f, c, o);
    default:
        return nullptr;
    }
}

} // namespace pc::gui::detail

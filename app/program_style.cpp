#include "program_style.h"

#include "gui_session.h"
#include "window/app.h"

#include <QCache>
#include <QGroupBox>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pc::gui {

namespace {

// Whether `rect`, with room for overhanging glyphs, lies wholly outside the
// region a widget's paint event repaints. A painter without such a region
// (one drawing into a picture of its own) repaints everything.
bool outsideRepaint(QPainter &painter, const QRect &rect)
{
    QPaintEngine *engine = painter.paintEngine();
    if (!engine)
        return false;
    const QRegion repainted = engine->systemClip();
    if (repainted.isEmpty())
        return false;
    const QFontMetrics metrics = painter.fontMetrics();
    const int side =
        2 + std::max(0, -std::min(metrics.minLeftBearing(), metrics.minRightBearing()));
    constexpr int Above = 2;
    const QRect inked = rect.adjusted(-side, -Above, side, Above);
    return !repainted.intersects(painter.deviceTransform().mapRect(inked));
}

// The raster engine hands a fill or a copy of 96 rows or more to worker
// threads in parts, however little of it the clip leaves, and waking them
// costs more than the rows of a frame or a scroll bar: such pictures are
// drawn in bands of fewer rows, which stay on the painting thread.
constexpr int BandRows = 64;

std::vector<QRect> bands(const QRect &rect)
{
    std::vector<QRect> result;
    for (int top = rect.top(); top <= rect.bottom(); top += BandRows)
        result.emplace_back(rect.left(), top, rect.width(),
                            std::min(BandRows, rect.bottom() - top + 1));
    return result;
}

// Whether the painter paints pixels: a vector picture (the SVG of a copied
// page) keeps what it is given, so it is given what the base style draws.
bool paintsPixels(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster;
}

// Whether the painter paints pixels whose logical pixels are the device's,
// moved by whole pixels only: a band edge then falls between two rows of
// the device.
bool inDevicePixels(const QPainter &painter)
{
    const QTransform toDevice = painter.deviceTransform();
    return paintsPixels(painter) && painter.device() &&
           painter.device()->devicePixelRatioF() == 1.0 &&
           toDevice.type() <= QTransform::TxTranslate &&
           toDevice.dx() == std::floor(toDevice.dx()) && toDevice.dy() == std::floor(toDevice.dy());
}

// Set by a test to compare the program's painting with the base style's.
bool plainPainting()
{
    return qEnvironmentVariableIsSet("PILECORR_PLAIN_PAINTING");
}

// Copies `picture` to `target` where the paint event repaints (all of it
// when it repaints everything), in bands. At another scale than 1 the bands
// would fall between rows of the device: copied whole.
void drawInBands(QPainter &painter, const QRect &target, const QPixmap &picture)
{
    if (!inDevicePixels(painter) || picture.devicePixelRatio() != 1.0) {
        painter.drawPixmap(target.topLeft(), picture);
        return;
    }
    const QTransform toDevice = painter.deviceTransform();
    const QPoint offset(qRound(toDevice.dx()), qRound(toDevice.dy()));
    QPaintEngine *engine = painter.paintEngine();
    QRegion repainted = engine ? engine->systemClip() : QRegion();
    if (repainted.isEmpty())
        repainted = target.translated(offset);
    for (const QRect &piece : repainted)
        for (const QRect &band : bands(piece.translated(-offset) & target))
            painter.drawPixmap(band.topLeft(), picture, band.translated(-target.topLeft()));
}

// What places the parts of a group box.
struct GroupBoxPart
{
    QStyle::SubControl part;
    QRect rect;
    Qt::LayoutDirection direction;
    int state, subControls, features, alignment, dpi;
    QFont font;
    QString title;

    bool operator==(const GroupBoxPart &o) const
    {
        return part == o.part && rect == o.rect && direction == o.direction && state == o.state &&
               subControls == o.subControls && features == o.features && alignment == o.alignment &&
               dpi == o.dpi && font == o.font && title == o.title;
    }
};

size_t qHash(const GroupBoxPart &k, size_t seed = 0)
{
    return qHashMulti(seed, static_cast<int>(k.part), k.rect.x(), k.rect.y(), k.rect.width(),
                      k.rect.height(), k.state, k.title);
}

// What a kept frame is drawn from.
struct FrameKey
{
    QStyle::PrimitiveElement element;
    QSize size;
    qreal ratio;
    qint64 palette;
    int state, hints, titleRoom;
    const QMetaObject *kind;
    int lineWidth, midLineWidth, features, shape;

    bool operator==(const FrameKey &o) const
    {
        return element == o.element && size == o.size && ratio == o.ratio && palette == o.palette &&
               state == o.state && hints == o.hints && titleRoom == o.titleRoom && kind == o.kind &&
               lineWidth == o.lineWidth && midLineWidth == o.midLineWidth &&
               features == o.features && shape == o.shape;
    }
};

size_t qHash(const FrameKey &k, size_t seed = 0)
{
    return qHashMulti(seed, static_cast<int>(k.element), k.size.width(), k.size.height(), k.palette,
                      k.state, k.titleRoom, k.kind);
}

// The pause before a hint shows is the program's (the about box changes it);
// frames, scroll bars, the places of group-box titles, and texts outside the
// repainted region cost a keystroke as little painting as they can.
class HintTimingStyle : public QProxyStyle
{
public:
    explicit HintTimingStyle(Session *session) : session_(session) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay && session_)
            return session_->app().hints.pause;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // The frames of group boxes and tab pages and the panels of fields are
    // drawn once per size, palette and state and kept: a label is
    // transparent, so whenever one repaints, the box, the page and any field
    // beneath it paint too, and the base style stretches an image over the
    // whole frame of a box and strokes the outlines of pages and fields.
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        const qreal ratio =
            painter && painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // At a fractional scale, or through a painter that scales, the frame's
        // edges fall on other device pixels when drawn elsewhere than in
        // place: drawn as the base style draws it.
        const bool kept = element == PE_FrameGroupBox || element == PE_FrameTabWidget ||
                          element == PE_PanelLineEdit;
        if (!kept || !option || !painter || !paintsPixels(*painter) || option->rect.isEmpty() ||
            ratio != std::floor(ratio) ||
            painter->worldTransform().type() > QTransform::TxTranslate || plainPainting()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // The style leaves less room above the frame of a box without a title
        // or check box, and sizes the room by the font otherwise.
        const auto *box = qobject_cast<const QGroupBox *>(widget);
        const bool titled = !box || box->isCheckable() || !box->title().isEmpty();
        const auto *frameOption = qstyleoption_cast<const QStyleOptionFrame *>(option);
        const auto *pageOption = qstyleoption_cast<const QStyleOptionTabWidgetFrame *>(option);
        const FrameKey key{element,
                           option->rect.size(),
                           ratio,
                           option->palette.cacheKey(),
                           static_cast<int>(option->state),
                           static_cast<int>(painter->renderHints()),
                           titled ? option->fontMetrics.height() : -1,
                           widget ? widget->metaObject() : nullptr,
                           frameOption ? frameOption->lineWidth : -1,
                           frameOption ? frameOption->midLineWidth : -1,
                           frameOption ? static_cast<int>(frameOption->features) : -1,
                           pageOption ? static_cast<int>(pageOption->shape) : -1};
        // The base style draws a pixel outside the rectangle too.
        constexpr int Margin = 2;
        const QSize size = option->rect.size() + QSize(2 * Margin, 2 * Margin);
        QPixmap frame;
        if (const QPixmap *kept = frames_.object(key)) {
            frame = *kept;
        } else {
            frame = QPixmap((QSizeF(size) * ratio).toSize());
            frame.setDevicePixelRatio(ratio);
            frame.fill(Qt::transparent);
            QPainter p(&frame);
            p.setRenderHints(painter->renderHints());
            const QRect place(QPoint(Margin, Margin), option->rect.size());
            // The copy keeps the option's kind: the base style reads a
            // field's line width and a page's tab position from it.
            const auto drawAt = [&](auto local) {
                local.rect = place;
                QProxyStyle::drawPrimitive(element, &local, &p, widget);
            };
            if (pageOption)
                drawAt(*pageOption);
            else if (frameOption)
                drawAt(*frameOption);
            else
                drawAt(*option);
            p.end();
            // One larger than the whole cache is drawn and not kept.
            frames_.insert(key, new QPixmap(frame),
                           static_cast<qsizetype>(frame.width()) * frame.height() * 4);
        }
        drawInBands(*painter, QRect(option->rect.topLeft() - QPoint(Margin, Margin), size), frame);
    }

    // A list's scroll bar repaints whenever the count of sections changes,
    // and the base style fills and strokes its whole groove: a tall one is
    // drawn a band at a time into a picture of the band's rows, and copied
    // (a clip set around the base style does not hold its drawing: parts of
    // the bar came out drawn twice). The groove of a horizontal bar shades
    // from top to bottom and came out a level off in bands: drawn whole.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
        if (control != CC_ScrollBar || !bar || bar->orientation != Qt::Vertical || !painter ||
            !inDevicePixels(*painter) || option->rect.height() <= BandRows ||
            painter->opacity() != 1.0 ||
            painter->compositionMode() != QPainter::CompositionMode_SourceOver || plainPainting()) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        for (const QRect &band : bands(option->rect)) {
            QPixmap picture(band.size());
            picture.fill(Qt::transparent);
            QPainter p(&picture);
            p.setRenderHints(painter->renderHints());
            p.setBrushOrigin(painter->brushOrigin());
            p.translate(-band.topLeft());
            QProxyStyle::drawComplexControl(control, option, &p, widget);
            p.end();
            painter->drawPixmap(band.topLeft(), picture);
        }
    }

    // A text is shaped each time it is drawn, and a box's title is drawn
    // whenever any label inside the box repaints, wherever that label is:
    // a text lying wholly outside the part of the window being repainted
    // changes no pixel, so it is not drawn. The text stays inside its
    // rectangle (the painter clips it there) but for glyphs overhanging their
    // advance, hence the margin.
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &pal,
                      bool enabled, const QString &text,
                      QPalette::ColorRole textRole) const override
    {
        if (painter && !(flags & Qt::TextDontClip) && outsideRepaint(*painter, rect))
            return;
        QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
    }

    // The base style measures a box's title, shaping its text, for each of
    // the title, the frame and the check box every time the box paints, and
    // a box paints whenever a label inside it does: the places are kept per
    // title, font and size.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control != CC_GroupBox || !box || !widget || box->text.isEmpty() ||
            option->fontMetrics != widget->fontMetrics())
            return QProxyStyle::subControlRect(control, option, part, widget);
        const GroupBoxPart key{part,
                               option->rect,
                               option->direction,
                               static_cast<int>(option->state),
                               static_cast<int>(box->subControls),
                               static_cast<int>(box->features),
                               static_cast<int>(box->textAlignment),
                               widget->logicalDpiY(),
                               widget->font(),
                               box->text};
        if (const QRect *kept = groupBoxParts_.object(key))
            return *kept;
        const QRect place = QProxyStyle::subControlRect(control, option, part, widget);
        groupBoxParts_.insert(key, new QRect(place));
        return place;
    }

private:
    QPointer<Session> session_;
    // Titles change as the user types (a count, a name): the oldest go.
    mutable QCache<GroupBoxPart, QRect> groupBoxParts_{256};
    // Frames by their bytes: a window's frames several times over.
    mutable QCache<FrameKey, QPixmap> frames_{32 * 1024 * 1024};
};

} // namespace

QStyle *newProgramStyle(Session *session)
{
    return new HintTimingStyle(session);
}

} // namespace pc::gui

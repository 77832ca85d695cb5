#include "gui_session.h"

#include "binders.h"
#include "widgets.h"
#include "window/app.h"
#include "window_binding.h"
#include "windows.h"

#include <QApplication>
#include <QCache>
#include <QGroupBox>
#include <QHelpEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStatusBar>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>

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

// Whether the painter's logical pixels are the device's, moved only: a band
// edge then falls between two rows of the device.
bool inDevicePixels(const QPainter &painter)
{
    return painter.device() && painter.device()->devicePixelRatioF() == 1.0 &&
           painter.deviceTransform().type() <= QTransform::TxTranslate;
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
        if (!kept || !option || !painter || option->rect.isEmpty() || ratio != std::floor(ratio) ||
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
    // and the base style fills and strokes its whole groove: it is drawn a
    // band at a time into a picture of the band's rows, and copied (a clip
    // set around the base style does not hold its drawing: parts of the bar
    // came out drawn twice).
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        if (control != CC_ScrollBar || !option || !painter || !inDevicePixels(*painter) ||
            option->rect.height() <= BandRows || painter->opacity() != 1.0 ||
            painter->compositionMode() != QPainter::CompositionMode_SourceOver || plainPainting()) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        for (const QRect &band : bands(option->rect)) {
            QPixmap picture(band.size());
            picture.fill(Qt::transparent);
            QPainter p(&picture);
            p.setRenderHints(painter->renderHints());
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

QFont::StyleStrategy strategyOf(FontQuality q)
{
    // ClearType natural is smoothed text; the default quality of those days
    // drew small text unsmoothed.
    return q == FontQuality::ClearTypeNatural ? QFont::PreferAntialias : QFont::NoAntialias;
}

} // namespace

Session::Session(App &app, Options options) : app_(app), options_(options)
{
    main_ = std::make_unique<MainWindow>(*this);
    splash_ = std::make_unique<SplashWindow>();
    about_ = std::make_unique<AboutWindow>(main_.get());
    table_ = std::make_unique<TableWindow>(main_.get());
    life_ = std::make_unique<LifeCurveWindow>(*this, main_.get());

    // Presentation: the main window's font is the system's modern interface
    // font (an older system's otherwise), 9 points, falling back to the
    // platform's own sans font; the status bar's is Arial, 8 points.
    const QString family =
        app.p.osMajorVersion() > 5 ? QStringLiteral("Segoe UI") : QStringLiteral("Tahoma");
    main_->setFont(familyFont(family, 9));
    about_->setFont(familyFont(family, 9));
    main_->ui.SB1->setFont(familyFont(QStringLiteral("Arial"), 8));

    bindings_.push_back(std::make_unique<WindowBinding>(*this, app.f, main_.get()));
    bindings_.push_back(std::make_unique<WindowBinding>(*this, app.tableWindow, table_.get()));
    bindings_.push_back(std::make_unique<WindowBinding>(*this, app.lifeCurveWindow, life_.get()));
    bindings_.push_back(std::make_unique<WindowBinding>(*this, app.splash, splash_.get()));
    bindings_.push_back(std::make_unique<WindowBinding>(*this, app.about, about_.get()));
    for (auto &b : bindings_)
        b->applyAll();
    applyFontQuality();
    // Buttons made for new items would otherwise come last in the Tab order.
    for (auto *group : main_->findChildren<RadioGroupBox *>())
        group->onItemsReplaced = [this] { orderTabChain(); };
    orderTabChain();

    connect(qApp, &QApplication::focusChanged, this, &Session::focusChanged);
    qApp->installEventFilter(this);
    QApplication::setStyle(new HintTimingStyle(this));
    app.onFontQualityChanged = [this](FontQuality) { applyFontQuality(); };
    // The curve's chart is drawn once per flush, and only while its window
    // is shown: a unit switch replaces the picture several times.
    app.lifeCurveWindow.onChartChanged = [this] {
        lifeChartStale_ = true;
        requestFlush();
    };
}

Session::~Session()
{
    // Nothing that the windows do while they go may reach the program.
    disconnect(qApp, nullptr, this, nullptr);
    qApp->removeEventFilter(this);
    app_.onFontQualityChanged = nullptr;
    app_.lifeCurveWindow.onChartChanged = nullptr;
    for (auto *group : main_->findChildren<RadioGroupBox *>())
        group->onItemsReplaced = nullptr;
    bindings_.clear();
}

Binder *Session::binderFor(const form::Control &c) const
{
    for (const auto &b : bindings_)
        if (Binder *binder = b->binderFor(c))
            return binder;
    return nullptr;
}

QWidget *Session::widgetFor(const form::Control &c) const
{
    const Binder *b = binderFor(c);
    return b ? b->widget() : nullptr;
}

void Session::requestFlush()
{
    if (flushPosted_)
        return;
    flushPosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (flushPosted_)
                flush();
        },
        Qt::QueuedConnection);
}

void Session::flush()
{
    flushPosted_ = false;
    for (auto &b : bindings_)
        b->flush();
    if (lifeChartStale_ && app_.lifeCurveWindow.shown()) {
        lifeChartStale_ = false;
        life_->redraw();
    }
}

void Session::afterUserAction()
{
    flush();
    syncFocus();
    if (app_.ended() && !endReported_) {
        endReported_ = true;
        emit ended(app_.exitCode());
    }
}

void Session::syncFocus()
{
    form::Control *c = app_.f.focused();
    QWidget *w = c ? widgetFor(*c) : nullptr;
    if (!w || w->isHidden())
        return;
    // An inactive window (a message box is up, or another window was
    // clicked) gets the widget as the one it gives the focus to when it is
    // active again; left to itself it would give it back to the widget it
    // had, or to the next one when that was disabled meanwhile, and that
    // would be taken for the user's move.
    // The focus counts as there when the widget that has it shows the
    // control (a radio button of a group, a combo's edit), not merely when
    // it lies inside the control's widget: a page control holds the pages.
    const QWidget *now =
        main_->isActiveWindow() ? QApplication::focusWidget() : main_->focusWidget();
    if (now && bindings_.front()->controlOf(now) == c)
        return;
    ProgramUpdate update;
    w->setFocus(Qt::OtherFocusReason);
}

void raiseWindow(QWidget *window)
{
    // Off screen there is nothing to stack (and the platform says so on
    // every call).
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        window->raise();
}

void Session::keepOnTop()
{
    if (splash_ && !splash_->isHidden())
        raiseWindow(splash_.get());
}

void Session::orderTabChain()
{
    std::vector<QWidget *> chain;
    for (form::Control *c : app_.f.controls()) {
        QWidget *w = widgetFor(*c);
        if (!w)
            continue;
        if (auto *group = qobject_cast<RadioGroupBox *>(w)) {
            for (int i = 0; i < group->count(); ++i)
                chain.push_back(group->button(i));
        } else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            chain.push_back(tabs->tabBar());
        } else if (w->focusPolicy() & Qt::TabFocus) {
            chain.push_back(w);
        }
    }
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void Session::focusChanged(QWidget *old, QWidget *now)
{
    if (!now || ProgramUpdate::active())
        return;
    // The main window activated again gives the focus to a widget of its
    // own choosing (the one it had, or itself when that one is gone): the
    // focus stays the program's, where it was, and no handler runs. The
    // user's click that activated it moves the focus on afterwards.
    const bool activated = !old || old->window() != now->window();
    if (activated && now->window() == main_.get() && app_.f.focused()) {
        syncFocus();
        return;
    }
    for (const auto &b : bindings_) {
        form::Control *c = b->controlOf(now);
        if (!c)
            continue;
        form::Form &form = b->form();
        if (form::Form::focusableKind(c->kind()))
            form.userEnter(*c);
        else if (c->kind() == form::Kind::Page || c->kind() == form::Kind::Window)
            form.setFocus(c);
        else
            return;
        afterUserAction();
        return;
    }
}

bool Session::eventFilter(QObject *watched, QEvent *event)
{
    // A hint stays as long as the program says.
    if (event->type() == QEvent::ToolTip && app_.hints.hidePause > 0) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && !w->toolTip().isEmpty()) {
            const auto *help = static_cast<QHelpEvent *>(event);
            QToolTip::showText(help->globalPos(), w->toolTip(), w, QRect(), app_.hints.hidePause);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void Session::applyFontQuality()
{
    const QFont::StyleStrategy s = strategyOf(app_.fontQuality);
    auto apply = [s](QWidget *w) {
        QFont f = w->font();
        f.setStyleStrategy(s);
        w->setFont(f);
    };
    apply(main_.get());
    for (QWidget *w : main_->findChildren<QWidget *>())
        if (w->testAttribute(Qt::WA_SetFont))
            apply(w);
}

} // namespace pc::gui

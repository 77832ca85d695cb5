// Binders of what the program shows: group boxes, labels, pictures, the
// status bar and the chart (chart_binder.cpp).

#include "binder_support.h"
#include "gui_session.h"
#include "widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QSvgRenderer>

namespace pc::gui::detail {

namespace {

// ---- Group boxes, labels, pictures ---------------------------------------------

class GroupBoxBinder : public Binder
{
public:
    // Mouse input on the box's widget is passed to userActed, as it is for the label and the
    // picture below.
    GroupBoxBinder(Session &s, form::Form &f, Control &c, QObject *o) : Binder(s, f, c, o)
    {
        new MouseForwarder(*this, widget(), [this] { userActed(); });
    }

protected:
    std::vector<Property> properties() const override
    {
        // A group box takes part only in these properties; the Geometry group is joined to the
        // listed ones through with.
        return with({P::Caption, P::Hint, P::ShowHint, P::Enabled, P::Visible, P::FontColor},
                    Geometry);
    }

    void apply(Property p) override
    {
        // Caption is the only property handled here: retitle gives it to the QGroupBox, and every
        // other property goes to applyCommon.
        if (p == P::Caption)
            retitle(qobject_cast<QGroupBox *>(object_.data()), control_.caption());
        else
            applyCommon(p);
    }

    std::optional<std::string> shown(Property p) const override
    {
        // The reported caption is read back from the widget's title, not from the control, so it
        // reflects what is on screen.
        if (p == P::Caption)
            return json(qobject_cast<QGroupBox *>(object_.data())->title());
        return shownCommon(p);
    }
};

class LabelBinder : public Binder
{
public:
    LabelBinder(Session &s, form::Form &f, Control &c, QObject *o) : Binder(s, f, c, o)
    {
        new MouseForwarder(*this, widget(), [this] { userActed(); });
        // The pointing cursor is set once, here, and only when an onClick handler is already
        // present at construction.
        if (c.onClick)
            widget()->setCursor(Qt::PointingHandCursor);
    }

protected:
    QLabel *label() const { return qobject_cast<QLabel *>(object_.data()); }

    std::vector<Property> properties() const override
    {
        return with(
            {P::Caption, P::Hint, P::ShowHint, P::Enabled, P::Visible, P::FontColor, P::FontBold},
            Geometry);
    }

    void apply(Property p) override
    {
        if (p == P::Caption) {
            label()->setText(control_.caption());
            // The height is refitted after every new text, so a wrapped label grows or shrinks
            // with the number of lines it needs.
            fitHeight();
        } else {
            applyCommon(p);
            // A new maximum height changes the clamp bound in fitHeight, so the label is refitted.
            if (p == P::MaxHeight)
                fitHeight();
        }
    }

    std::optional<std::string> shown(Property p) const override
    {
        if (p == P::Caption)
            return json(label()->text());
        return shownCommon(p);
    }

private:
    // A word-wrapped label grows with its text up to its maximum height.
    void fitHeight()
    {
        QLabel *l = label();
        // A label that does not wrap, or that is marked by its "fixedHeight" property, keeps the
        // size it has.
        if (!l->wordWrap() || l->property("fixedHeight").toBool())
            return;
        // The needed height is clamped to the label's limits: with heightForWidth 60, minimum 13
        // and maximum 40, the label becomes 40 high.
        const int h =
            std::clamp(l->heightForWidth(l->width()), l->minimumHeight(), l->maximumHeight());
        l->resize(l->width(), h);
    }
};

class ImageBinder : public Binder
{
public:
    ImageBinder(Session &s, form::Form &f, Control &c, QObject *o) : Binder(s, f, c, o)
    {
        new MouseForwarder(*this, widget(), [this] { userActed(); });
    }

protected:
    QLabel *label() const { return qobject_cast<QLabel *>(object_.data()); }

    std::vector<Property> properties() const override { return {P::Picture, P::Visible}; }

    void apply(Property p) override
    {
        if (p == P::Picture)
            label()->setPixmap(drawing(control_.picture()));
        else
            applyCommon(p);
    }

private:
    // The SVG drawn as large as the picture's place allows, centred, at the
    // screen's pixel density; nothing for no drawing.
    QPixmap drawing(const QByteArray &svg) const
    {
        QSvgRenderer renderer(svg);
        // An empty or unreadable SVG gives an empty pixmap, which clears the picture the label
        // showed before.
        if (svg.isEmpty() || !renderer.isValid())
            return QPixmap();
        const QSize place = label()->contentsRect().size();
        // The drawing keeps its aspect ratio: a 100x50 default size placed in 80x80 becomes 80x40.
        const QSize size = renderer.defaultSize().scaled(place, Qt::KeepAspectRatio);
        // A label with no contents area yet gives an empty size, and so an empty pixmap.
        if (size.isEmpty())
            return QPixmap();
        const qreal ratio = label()->devicePixelRatioF();
        // With a ratio of 2, an 80x40 drawing gets a 160x80 pixmap that counts as 80x40 logical
        // pixels.
        QPixmap pixmap(size * ratio);
        pixmap.setDevicePixelRatio(ratio);
        // Parts the SVG leaves unpainted stay transparent, so the label's background shows
        // through.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        return pixmap;
    }
};

// ---- Status bar ------------------------------------------------------------------------

class StatusBarBinder : public Binder
{
public:
    StatusBarBinder(Session &s, form::Form &f, Control &c, QObject *o) : Binder(s, f, c, o)
    {
        auto *bar = qobject_cast<QStatusBar *>(o);
        bar->setSizeGripEnabled(false);
        // Panels are made once, one per entry of c.panels() at construction; a later change in
        // that count adds or removes none.
        for (int i = 0; i < c.panels().size(); ++i) {
            auto *panel = new StatusPanel(bar);
            // Each panel is named after the control and its index, for example "SB1_panel0".
            panel->setObjectName(c.name() + QStringLiteral("_panel%1").arg(i));
            // The last panel takes the rest of the bar.
            const bool last = i + 1 == c.panels().size();
            bar->addWidget(panel, last ? 1 : 0);
            panels_.push_back(panel);
        }
    }

protected:
    std::vector<Property> properties() const override
    {
        return {P::PanelWidths, P::Panels, P::Visible};
    }

    void apply(Property p) override
    {
        switch (p) {
        case P::Panels:
            // Panel i shows control_.panel(i), for the panels made in the constructor.
            for (size_t i = 0; i < panels_.size(); ++i)
                panels_[i]->setText(control_.panel(static_cast<int>(i)));
            break;
        case P::PanelWidths:
            // The last panel is skipped because it stretches, and panels without a listed width
            // keep theirs: with 3 panels and widths {100, 200}, panels 0 and 1 get 100 and 200,
            // and panel 2 takes the rest.
            for (size_t i = 0; i + 1 < panels_.size(); ++i)
                if (i < control_.panelWidths().size())
                    panels_[i]->setFixedWidth(control_.panelWidths()[i]);
            break;
        default:
            applyCommon(p);
            break;
        }
    }

    std::optional<std::string> shown(Property p) const override
    {
        if (p == P::Panels) {
            QStringList texts;
            // The texts are read from the panels in bar order and reported as one JSON list.
            for (const StatusPanel *l : panels_)
                texts << l->text();
            return json(texts);
        }
        return shownCommon(p);
    }

private:
    // The panels in bar order; entry i shows the control's panel i.
    std::vector<StatusPanel *> panels_;
};

} // namespace

// Charts are made by makeChartBinder; any kind not listed here gives nullptr.
std::unique_ptr<Binder> makeDisplayBinder(Session &s, form::Form &f, Control &c, QObject *o)
{
    switch (c.kind()) {
    case Kind::GroupBox:
        return std::make_unique<GroupBoxBinder>(s, f, c, o);
    case Kind::Label:
        return std::make_unique<LabelBinder>(s, f, c, o);
    case Kind::Image:
        return std::make_unique<ImageBinder>(s, f, c, o);
    case Kind::StatusBar:
        return std::make_unique<StatusBarBinder>(s, f, c, o);
    case Kind::Chart:
        return makeChartBinder(s, f, c, o);
    default:
        return nullptr;
    }
}

} // namespace pc::gui::detail

// The main window of Lix: widgets for the controls of its dialogue, mirrored after every event.
#include "LixWindow.h"

#include "MainForm.h"
#include "PrintOut.h"
#include "ProcessLauncher.h"
#include "QtRender.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

namespace lix {

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// Only name, size and bold are compared, so two fonts that differ in anything else count as the
// same and are not mirrored again.
bool sameFont(const Font& a, const Font& b)
{
    return a.name == b.name && a.size == b.size && a.bold == b.bold;
}

// Printed pages go into a PDF in the working directory and, when the system
// has a default printer, to that printer as well.
class QtPagePrinter : public PagePrinter {
public:
    // The pages go to printPages with "." as the directory, which is the working directory. Its
    // outcome becomes the single line shown to the user.
    std::string print(const std::vector<std::vector<DrawOp>>& pages, const std::string& label) override
    {
        return printOutcomeLine(printPages(pages, label, "."));
    }
};

// Label of a prompt. Its caption keeps to the part of the label above its text
// box (the box overlaps the lower part of the label), wraps at blanks and, if
// it still does not fit, is painted smaller: a long caption, such as one with
// a message appended, reads whole at every screen width.
class PromptLabel : public QLabel {
public:
    using QLabel::QLabel;
    // The box whose top limits the caption. Without a box, the whole label is used.
    void setBox(const QWidget* box) { box_ = box; }

protected:
    // The caption is painted by hand rather than by QLabel, so it keeps to the room above the box
    // and shrinks to fit that room. text() still holds the full caption.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect room = promptCaptionRoom(*this, box_);
        p.setFont(promptCaptionFont(font(), text(), room.size()));
        p.setPen(palette().color(foregroundRole()));
        p.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
    }

private:
    const QWidget* box_ = nullptr;
};

} // namespace

// The room is the label's contents area, cut to end one pixel above the box when the box starts
// lower than the label. Example: label top 100 and box top 130 give a bottom of at most 29 in
// label coordinates.
QRect promptCaptionRoom(const QLabel& label, const QWidget* box)
{
    QRect room = label.contentsRect();
    if (box && box->geometry().top() > label.geometry().top())
        room.setBottom(std::min(room.bottom(), box->geometry().top() - label.geometry().top() - 1));
    return room;
}

// The point size steps down by 0.25 until the wrapped caption fits in both width and height. A 10
// pt font that fits only at 8.5 pt tries seven sizes. If nothing above 1 pt fits, the smallest
// size tried stays. A font sized in pixels reports -1 points and is returned unchanged.
QFont promptCaptionFont(const QFont& font, const QString& caption, const QSize& room)
{
    const QRectF area(QPointF(0, 0), QSizeF(room));
    QFont f = font;
    for (double size = font.pointSizeF(); size > 1; size -= 0.25) {
        f.setPointSizeF(size);
        const QRectF used = QFontMetricsF(f).boundingRect(area, Qt::AlignLeft | Qt::TextWordWrap, caption);
        if (used.width() <= area.width() && used.height() <= area.height())
            break;
    }
    return f;
}

// The launcher and page printer are installed before the first mirror. The state's raw pointers to
// them stay valid because the window owns both.
LixWindow::LixWindow(Options options, QWidget* parent)
    : QWidget(parent), options_(std::move(options))
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    createControls();
    titleTimer_ = new QTimer(this);
    titleTimer_->setSingleShot(true);
    // The end of the title delay runs through run(), so whatever titleElapsed changes with the
    // start file is mirrored like any other event.
    connect(titleTimer_, &QTimer::timeout, this, [this] { run([this] { titleElapsed(state_, options_.startFile); }); });
    setChildLauncher(std::make_unique<ProcessLauncher>());
    setPagePrinter(std::make_unique<QtPagePrinter>());
    // Start-up step 1: the prompts hidden (as the state begins).
    mirror();
}

LixWindow::~LixWindow() = default;

// The state's raw pointer is kept in step with the owned launcher. Assigning a new one destroys
// the previous launcher.
void LixWindow::setChildLauncher(std::unique_ptr<ChildLauncher> launcher)
{
    children_ = std::move(launcher);
    state_.children = children_.get();
}

void LixWindow::setPagePrinter(std::unique_ptr<PagePrinter> printer)
{
    pagePrinter_ = std::move(printer);
    state_.pagePrinter = pagePrinter_.get();
}

// One widget is made per control the state names, chosen by name: buttons, the centred Label1,
// prompt labels, the invisible key catcher and plain text boxes. All of them start hidden until
// mirror shows them.
void LixWindow::createControls()
{
    for (const auto& [name, ctl] : state_.controls) {
        QWidget* w = nullptr;
        if (name.rfind("Command", 0) == 0) {
            auto* b = new QPushButton(this);
            b->setFocusPolicy(Qt::NoFocus);
            // The name is copied into the connection. The inner lambda can hold it by reference
            // because run calls it at once.
            connect(b, &QPushButton::clicked, this, [this, n = name] { run([this, &n] { onClick(state_, n); }); });
            w = b;
        } else if (name == "Label1") {
            auto* l = new QLabel(this);
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(Qt::AlignCenter);
            w = l;
        } else if (name.rfind("Label", 0) == 0) {
            auto* l = new PromptLabel(this);
            l->setTextFormat(Qt::PlainText);
            w = l;
        } else if (name == "Text88") {
            // The key catcher: present and focused, but of no visible size.
            auto* t = new QLineEdit(this);
            t->setFrame(false);
            t->setReadOnly(true);  // no text cursor; every key goes to the filter
            t->setStyleSheet(QStringLiteral("background: transparent; color: transparent; border: none;"));
            t->installEventFilter(this);
            w = t;
        } else {
            auto* t = new QLineEdit(this);
            t->installEventFilter(this);
            w = t;
        }
        w->setObjectName(qs(name));
        w->setVisible(false);
        widgets_.add(name, w);
    }
    // Each prompt label 81..84 is given its box, which layoutControls places over the lower part
    // of the label.
    for (int n = 81; n <= 84; ++n)
        static_cast<PromptLabel*>(label(n))->setBox(text(n));
}

// These lookups throw std::out_of_range when the named widget is null or is not of the expected
// type.
QPushButton* LixWindow::command(int n) const
{
    auto* b = qobject_cast<QPushButton*>(widgets_.widget("Command" + std::to_string(n)));
    if (!b)
        throw std::out_of_range("command button number");
    return b;
}

QLabel* LixWindow::label(int n) const
{
    auto* l = qobject_cast<QLabel*>(widgets_.widget("Label" + std::to_string(n)));
    if (!l)
        throw std::out_of_range("label number");
    return l;
}

QLineEdit* LixWindow::text(int n) const
{
    auto* t = qobject_cast<QLineEdit*>(widgets_.widget("Text" + std::to_string(n)));
    if (!t)
        throw std::out_of_range("text box number");
    return t;
}

// Every position is a fraction of the window: top and height of its height, left and width of its
// width.
void LixWindow::layoutControls()
{
    const double W = width();
    const double H = height();
    const auto place = [&](QWidget* w, double top, double left, double h, double wd) {
        // qMax keeps each widget at least one pixel wide and high, even in a tiny window.
        w->setGeometry(qRound(left * W), qRound(top * H), qMax(1, qRound(wd * W)), qMax(1, qRound(h * H)));
    };
    // Two rows of five menu buttons, 0.19 apart and 0.18 wide: Command1..5 on top and Command6..10
    // below.
    const double lefts[5] = {0.03, 0.22, 0.41, 0.60, 0.79};
    for (int i = 0; i < 5; ++i) {
        place(command(1 + i), 0.10, lefts[i], 0.05, 0.18);
        place(command(6 + i), 0.16, lefts[i], 0.05, 0.18);
    }
    const int titles[4] = {11, 13, 14, 15};
    const double titleTops[4] = {0.248, 0.463, 0.512, 0.561};
    for (int i = 0; i < 4; ++i)
        place(command(titles[i]), titleTops[i], 0.17143, 0.05051, 0.65714);
    place(label(1), 0.58, 0.25, 0.04, 0.50);
    place(label(82), 0.31, 0.10, 0.04, 0.80);
    place(text(82), 0.34, 0.10, 0.03, 0.82);
    place(label(81), 0.35, 0.10, 0.04, 0.80);
    place(text(81), 0.38, 0.10, 0.03, 0.80);
    place(label(83), 0.40, 0.10, 0.04, 0.80);
    place(text(83), 0.43, 0.10, 0.03, 0.82);
    // Prompts 83 and 84 share one place, and so do their boxes.
    place(label(84), 0.40, 0.10, 0.04, 0.80);
    place(text(84), 0.43, 0.10, 0.03, 0.82);
    // Height 0.00001 H: one pixel at most.
    text(88)->setGeometry(qRound(0.10 * W), qMin(qRound(0.99 * H), height() - 1), qRound(0.80 * W), 1);
}

void LixWindow::mirror()
{
    // The window font is set only when the state has one and it differs from the font set last.
    if (state_.hasWindowFont && (!hasMirroredWindowFont_ || !sameFont(mirroredWindowFont_, state_.windowFont))) {
        setFont(qtFont(state_.windowFont));
        hasMirroredWindowFont_ = true;
        mirroredWindowFont_ = state_.windowFont;
    }
    for (const auto& [name, w] : widgets_.all()) {
        const Control& c = state_.c(name);
        // A control as it was mirrored last costs nothing more.
        Control& last = mirrored_[name];
        // A font counts as changed only when the control has one that differs from the font last
        // mirrored for it.
        const bool fontChanged = c.hasFont && (!last.hasFont || !sameFont(last.font, c.font));
        // mirroredOnce_ makes the first pass write every widget, even where the state equals a
        // default Control.
        if (!fontChanged && last.caption == c.caption && last.enabled == c.enabled && last.visible == c.visible &&
            mirroredOnce_)
            continue;
        const QFont font = fontChanged ? qtFont(c.font) : QFont();
        window::mirrorControl(*w, qs(c.caption), fontChanged ? &font : nullptr, c.enabled, c.visible);
        last = c;
    }
    mirroredOnce_ = true;
    // Focus goes to the named control when it exists and is visible; otherwise it goes to the key
    // catcher Text88, so keys still reach the filter.
    QWidget* focus = widgets_.widget(state_.focus);
    if (!focus || !state_.c(state_.focus).visible)
        focus = text(88);
    if (focus != focusWidget())
        focus->setFocus();
    const QString title = qs(mainWindowTitle(state_));
    if (windowTitle() != title)
        setWindowTitle(title);
    // The drawing surface is repainted after every event, whatever changed.
    update();
}

// Every event passes through here in this order: the boxes are read into the state, the event
// runs, the state is mirrored, and then any requested quit is carried out.
void LixWindow::run(const std::function<void()>& event)
{
    // What was typed into the boxes is what they show.
    for (int n = 81; n <= 84; ++n) {
        const std::string name = "Text" + std::to_string(n);
        const std::string typed = text(n)->text().toStdString();
        state_.c(name).caption = typed;
        // The typed text is also recorded as mirrored, so mirror writes the box back only when the
        // event changed its text.
        mirrored_[name].caption = typed;
    }
    event();
    mirror();
    if (state_.quit) {
        // quit is reset and the title timer stopped, so no title step runs after exit. When
        // onExit_ is set, it is called instead of close.
        state_.quit = false;
        titleTimer_->stop();
        if (onExit_)
            onExit_();
        else
            close();
    }
}

void LixWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // started_ limits start-up to the first show, so showing the window again after hiding it does
    // not repeat it.
    if (!started_) {
        started_ = true;
        startUp();
    }
}

void LixWindow::startUp()
{
    // A positive configured width wins. Otherwise the width comes from the window's screen, then
    // the primary screen, then the window itself.
    int w = options_.screenWidthPx;
    if (w <= 0) {
        const QScreen* scr = screen() ? screen() : QGuiApplication::primaryScreen();
        w = scr ? scr->geometry().width() : width();
    }
    layoutControls();
    // The controls are laid out before firstShown receives the width. A negative title delay then
    // counts as zero.
    run([this, w] { firstShown(state_, w); });
    titleTimer_->start(qMax(0, options_.titleDelayMs));
}

void LixWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The surface follows every resize, even before start-up. The widgets follow only after
    // start-up has laid them out once.
    state_.screen.setDeviceSize(width(), height(), logicalDpiY());
    if (started_)
        layoutControls();
}

void LixWindow::paintEvent(QPaintEvent*)
{
    window::paintSurface(*this, state_.screen);
}

void LixWindow::mousePressEvent(QMouseEvent* event)
{
    // The press is accepted so it goes no further, and any press on the window's own surface
    // counts as a surface click.
    event->accept();
    run([this] { onSurfaceClick(state_); });
}

bool LixWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Objects that are not control widgets take the usual path.
    const std::string* name = widgets_.name(watched);
    if (!name)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int code = window::keyCode(static_cast<QKeyEvent*>(event));
        // The key catcher takes every key that types something; the prompts
        // take Enter, and the required-life prompt Esc too.
        const bool taken = *name == "Text88" ? code >= 0
                                             : code == kKeyEnter || (code == kKeyEsc && *name == "Text84");
        // Keys not taken return false, so the line edit handles them itself, as with typing in a
        // prompt.
        if (!taken)
            return false;
        const std::string control = *name;
        // control is a local copy because the lambda holds it by reference, and run calls it
        // before this returns. Returning true keeps the key from the widget.
        run([this, &control, code] { onKeyPress(state_, control, code); });
        return true;
    }
    // A press on a prompt box goes to onClick and then still reaches the box itself. Presses on
    // the key catcher are not passed on as clicks.
    if (event->type() == QEvent::MouseButtonPress && *name != "Text88") {
        const std::string control = *name;
        run([this, &control] { onClick(state_, control); });
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lix

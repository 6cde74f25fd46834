// The window of LixDati and LixMod: widgets placed by the fractions of the form,
// a mirror of the Form after every event, and the free text of its surface.
#include "EntryForm.h"
#include "Flow.h"

#include "QtRender.h"
#include "WindowParts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <csignal>
#include <exception>

namespace lix::form {

namespace {

constexpr const char* kCaptionLixDati = "     LixDati  -  Input dati del programma Lix";
constexpr const char* kCaptionLixMod = "     LixMod  -  Modifiche di dati del programma Lix";
// Shown when a handler meets a fault it does not expect; the dialogue goes on.
constexpr const char* kUnexpectedFault = "   Errore imprevisto nel programma: ";

constexpr const char* kFormFont = "Ms Sans Serif";
// Text of a disabled box or button: greyed, yet at least 4.5:1 on the grey of
// a disabled box and on the cyan of a button.
const QColor kDisabledText(80, 80, 80);
constexpr const char* kKeyCatcherFont = "Times New Roman";

QString qs(const std::string& s) { return QString::fromStdString(s); }

QString buttonStyle(const Color& c)
{
    return QStringLiteral(
               "QPushButton { background-color: rgb(%1, %2, %3); color: black; border: 1px solid rgb(96, 96, 96); }"
               "QPushButton:pressed { border: 2px solid rgb(64, 64, 64); }"
               "QPushButton:disabled { color: rgb(80, 80, 80); }")
        .arg(c.r)
        .arg(c.g)
        .arg(c.b);
}

} // namespace

EntryForm::EntryForm(Mode mode, Options options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), form_(mode), options_(std::move(options))
{
    setWindowTitle(QString::fromUtf8(mode == Mode::LixMod ? kCaptionLixMod : kCaptionLixDati));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setFont(qtFont(kFormFont, 8, true));
    form_.exchangePath = options_.exchangePath;
    createControls();
    mirror();
}

EntryForm::~EntryForm() = default;

void EntryForm::createControls()
{
    for (auto& [name, ctl] : form_.controls) {
        QWidget* w = nullptr;
        if (name.rfind("Label", 0) == 0) {
            auto* l = new QLabel(this);
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            l->setWordWrap(false);
            w = l;
        } else if (name == "Text88") {
            // The key catcher: one pixel high, it paints nothing (not even a
            // cursor) and can always take the focus.
            w = new QWidget(this);
            w->setFocusPolicy(Qt::ClickFocus);
            w->setAttribute(Qt::WA_InputMethodEnabled, false);
            w->setFont(qtFont(kKeyCatcherFont, 9.6, true));
            w->installEventFilter(this);
        } else if (name.rfind("Text", 0) == 0) {
            auto* t = new QLineEdit(this);
            t->setFocusPolicy(Qt::ClickFocus);
            t->setTextMargins(0, 0, 0, 0);
            // Greyed boxes still carry information: their text stays readable.
            QPalette pal = t->palette();
            pal.setColor(QPalette::Disabled, QPalette::Text, kDisabledText);
            t->setPalette(pal);
            t->installEventFilter(this);
            w = t;
        } else if (name.rfind("Command", 0) == 0) {
            auto* b = new QPushButton(this);
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoDefault(false);
            const std::string n = name;
            connect(b, &QPushButton::clicked, this, [this, n] { click(n); });
            w = b;
        }
        if (!w)
            continue;
        w->setObjectName(qs(name));
        w->setVisible(false);
        widgets_[name] = w;
        names_[w] = name;
    }
}

QWidget* EntryForm::widget(const std::string& name) const
{
    auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second;
}

QPoint EntryForm::controlCentre(const std::string& name) const
{
    const QWidget* w = widget(name);
    if (!w)
        return {};
    return w->mapToGlobal(QPoint(w->width() / 2, w->height() / 2));
}

void EntryForm::layoutControls()
{
    for (auto& [name, w] : widgets_) {
        Placement p;
        if (!controlPlacement(name, p))
            continue;
        const PixelRect r = placementPixels(p, width(), height());
        w->setGeometry(r.x, r.y, r.width, r.height);
    }
}

void EntryForm::mirror()
{
    for (auto& [name, ctl] : form_.controls) {
        QWidget* w = widget(name);
        if (!w)
            continue;
        const bool keyCatcher = name == "Text88";
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            const QString style = buttonStyle(ctl.back);
            if (b->styleSheet() != style)
                b->setStyleSheet(style);
        }
        // The key catcher keeps its own font and is always there to take the focus.
        const QFont font = qtFont(kFormFont, ctl.fontSize, true);
        window::mirrorControl(*w, qs(ctl.caption), keyCatcher ? nullptr : &font, ctl.enabled,
                              keyCatcher || ctl.visible);
    }
    QWidget* focus = widget(form_.focus);
    if (!focus || !form_.c(form_.focus).visible || !form_.c(form_.focus).enabled)
        focus = widget("Text88");
    if (focus && focus != focusWidget())
        focus->setFocus(Qt::OtherFocusReason);
    update();
}

void EntryForm::readBoxes()
{
    for (auto& [name, w] : widgets_) {
        if (auto* t = qobject_cast<QLineEdit*>(w))
            form_.c(name).caption = t->text().toStdString();
    }
}

void EntryForm::run(const std::function<void()>& handler)
{
    if (finished_)
        return;
    readBoxes();
    try {
        handler();
    } catch (const std::exception& e) {
        printAt(form_, 50, kUnexpectedFault + std::string(e.what()));
    } catch (...) {
        printAt(form_, 50, kUnexpectedFault);
    }
    mirror();
    if (form_.quit)
        finish();
}

void EntryForm::keyPress(const std::string& control, int key)
{
    run([this, &control, key] { onKeyPress(form_, control, key); });
}

void EntryForm::click(const std::string& control)
{
    run([this, &control] { onClick(form_, control); });
}

void EntryForm::finish()
{
    if (finished_)
        return;
    finished_ = true;
    if (onExit_) {
        onExit_();
        return;
    }
    close();
    QCoreApplication::quit();
}

void EntryForm::startUp()
{
    const int w = options_.screenWidthPx > 0 ? options_.screenWidthPx : width();
    firstDisplay(form_, w);
    layoutControls();
    if (!options_.start) {
        mirror();
        return;
    }
    run([this] { startProgram(form_); });
}

void EntryForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!started_) {
        started_ = true;
        startUp();
    }
}

void EntryForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Closed from outside (a window manager): the program ends without writing.
    if (!finished_) {
        finished_ = true;
        if (onExit_)
            onExit_();
        else
            QCoreApplication::quit();
    }
}

void EntryForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    form_.surface.setDeviceSize(width(), height(), logicalDpiY());
    layoutControls();
}

void EntryForm::paintEvent(QPaintEvent*)
{
    window::paintSurface(*this, form_.surface);
}

bool EntryForm::focusNextPrevChild(bool)
{
    // The dialogue moves the focus itself; Tab does not walk the boxes.
    return false;
}

bool EntryForm::eventFilter(QObject* watched, QEvent* event)
{
    auto it = names_.find(watched);
    if (it == names_.end())
        return QWidget::eventFilter(watched, event);
    const std::string name = it->second;
    if (event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        const int code = window::keyCode(ke);
        if (name == "Text88") {
            // The key catcher swallows every key; it never shows a text.
            if (code >= 0)
                keyPress(name, code);
            return true;
        }
        if (code == kKeyEnter || code == kKeyEsc) {
            keyPress(name, code);
            return true;
        }
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab)
            return true;
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress && name != "Text88") {
        click(name);
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

int runEntryProgram(int argc, char** argv, Mode mode)
{
    // Under a file-size limit a write fails with its error (and the entry
    // stays open for another try) instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    app.setWindowIcon(window::programIcon());
    EntryForm window(mode);
    // The form covers the whole screen by itself: without a window manager
    // (and without a border) there is nobody to maximise it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->geometry());
    window.show();
    window.activateWindow();
    window.raise();
    return app.exec();
}

} // namespace lix::form

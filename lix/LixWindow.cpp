// The main window of Lix: drawing surface, menu buttons, prompts, key catcher and the command dispatcher.
#include "LixWindow.h"

#include "DataFile.h"
#include "FileNames.h"
#include "InputCycle.h"
#include "PrintOut.h"
#include "OutputCommands.h"
#include "ProcessLauncher.h"
#include "QtRender.h"
#include "Screens.h"
#include "WindowParts.h"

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

constexpr const char* kCaptionFixed = "solo &Carichi fissi";
constexpr const char* kCaptionVariable = "&Car. fissi e variabili";

const char* const kMenuCaptions[11] = {
    nullptr,
    kCaptionFixed,
    "&Input o varianti",
    "sche&Ma in video",
    "&Video. dati ",
    "stam&Pa schema, dati",
    "&Diagrammi di carico",
    "&Help",
    "&Apri file",
    "&Salva file",
    "Esc = uscita",
};

constexpr const char* kOpenPrompt =
    "   Percorso e nome del file (ad es.: [nome disco]\\directory\\subdirectory\\nome file)";
constexpr const char* kOpenEmptyReturns = "   Input a casella vuota fa tornare al menu generale";
constexpr const char* kSiglaPromptKept = "  SIGLA (Invio se va bene, o correggere e Invio)";
constexpr const char* kSiglaPromptEmpty = "  SIGLA (Invio a vuoto se non si dà)";
constexpr const char* kSiglaNoQuotes = " Sigla  -   NIENTE VIRGOLETTE !";
constexpr const char* kSavePromptKept =
    "   Percorso e nome del file (ad es.: [nome disco]\\directory\\subdirectory\\nome file - Click cancella)";
constexpr const char* kSavePromptEmpty =
    "   Percorso e nome del file (ad es.: [nome disco]\\directory\\subdirectory\\nome file)";
constexpr const char* kPathNoQuotes = " Percorso e nome del file   -   NIENTE VIRGOLETTE !";
constexpr const char* kNameTooLong = "             NOME DEL FILE MOLTO LUNGO !  Accorciare";
constexpr const char* kSuffixTooLong = "   -   SUFFISSO DEL FILE TROPPO LUNGO !";

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// Index of a prompt number 81..84 in the prompt arrays.
int promptIndex(int n)
{
    if (n < 81 || n > 84)
        throw std::out_of_range("prompt number");
    return n - 81;
}

// Label of a prompt. Its caption keeps to the part of the label above its text
// box (the box overlaps the lower part of the label), wraps at blanks and, if
// it still does not fit, is painted smaller: a long caption, such as one with
// a message appended, reads whole at every screen width.
class PromptLabel : public QLabel {
public:
    using QLabel::QLabel;
    void setBox(const QWidget* box) { box_ = box; }

protected:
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

QRect promptCaptionRoom(const QLabel& label, const QWidget* box)
{
    QRect room = label.contentsRect();
    if (box && box->geometry().top() > label.geometry().top())
        room.setBottom(std::min(room.bottom(), box->geometry().top() - label.geometry().top() - 1));
    return room;
}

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

LixWindow::LixWindow(Commands commands, Options options, QWidget* parent)
    : QWidget(parent), state_(*this), commands_(std::move(commands)), options_(options)
{
    setWindowTitle(qs(mainWindowTitle(state_)));
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    createControls();
    titleTimer_ = new QTimer(this);
    titleTimer_->setSingleShot(true);
    connect(titleTimer_, &QTimer::timeout, this, [this] { endTitle(); });
    setChildLauncher(std::make_unique<ProcessLauncher>());
    // Start-up step 1.
    sLabNo();
}

LixWindow::~LixWindow() = default;

void LixWindow::setChildLauncher(std::unique_ptr<ChildLauncher> launcher)
{
    children_ = std::move(launcher);
    state_.children = children_.get();
}

void LixWindow::createControls()
{
    for (int n = 1; n <= 15; ++n) {
        if (n == 12)
            continue;
        auto* b = new QPushButton(this);
        b->setFocusPolicy(Qt::NoFocus);
        b->setObjectName(QStringLiteral("Command%1").arg(n));
        b->setVisible(false);
        if (n <= 10) {
            b->setText(QString::fromUtf8(kMenuCaptions[n]));
            connect(b, &QPushButton::clicked, this, [this, n] { guarded([this, n] { clickCommand(n); }); });
        }
        commandButtons_[n] = b;
    }
    label1_ = new QLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setTextFormat(Qt::PlainText);
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setVisible(false);
    for (int n = 81; n <= 84; ++n) {
        auto* l = new PromptLabel(this);
        l->setObjectName(QStringLiteral("Label%1").arg(n));
        l->setTextFormat(Qt::PlainText);
        l->setVisible(false);
        promptLabels_[promptIndex(n)] = l;
        auto* t = new QLineEdit(this);
        l->setBox(t);
        t->setObjectName(QStringLiteral("Text%1").arg(n));
        t->setVisible(false);
        t->installEventFilter(this);
        promptTexts_[promptIndex(n)] = t;
    }
    connect(text(81), &QLineEdit::returnPressed, this, [this] { guarded([this] { text81Enter(); }); });
    connect(text(82), &QLineEdit::returnPressed, this, [this] { guarded([this] { text82Enter(); }); });
    connect(text(83), &QLineEdit::returnPressed, this, [this] { guarded([this] { text83Enter(); }); });
    connect(text(84), &QLineEdit::returnPressed, this, [this] { guarded([this] { text84Enter(); }); });

    // The key catcher: present and focused, but of no visible size.
    text88_ = new QLineEdit(this);
    text88_->setObjectName(QStringLiteral("Text88"));
    text88_->setFrame(false);
    text88_->setReadOnly(true);  // no text cursor; every key goes to the filter
    text88_->setStyleSheet(QStringLiteral("background: transparent; color: transparent; border: none;"));
    text88_->installEventFilter(this);
}

QPushButton* LixWindow::command(int n) const
{
    if (n < 1 || n > 15 || !commandButtons_[n])
        throw std::out_of_range("command button number");
    return commandButtons_[n];
}

QLabel* LixWindow::label(int n) const
{
    return n == 1 ? label1_ : promptLabels_[promptIndex(n)];
}

QLineEdit* LixWindow::text(int n) const
{
    return n == 88 ? text88_ : promptTexts_[promptIndex(n)];
}

void LixWindow::layoutControls()
{
    const double W = width();
    const double H = height();
    const auto place = [&](QWidget* w, double top, double left, double h, double wd) {
        w->setGeometry(qRound(left * W), qRound(top * H), qMax(1, qRound(wd * W)), qMax(1, qRound(h * H)));
    };
    const double lefts[5] = {0.03, 0.22, 0.41, 0.60, 0.79};
    for (int i = 0; i < 5; ++i) {
        place(commandButtons_[1 + i], 0.10, lefts[i], 0.05, 0.18);
        place(commandButtons_[6 + i], 0.16, lefts[i], 0.05, 0.18);
    }
    const int titles[4] = {11, 13, 14, 15};
    const double titleTops[4] = {0.248, 0.463, 0.512, 0.561};
    for (int i = 0; i < 4; ++i)
        place(commandButtons_[titles[i]], titleTops[i], 0.17143, 0.05051, 0.65714);
    place(label1_, 0.58, 0.25, 0.04, 0.50);
    place(label(82), 0.31, 0.10, 0.04, 0.80);
    place(text(82), 0.34, 0.10, 0.03, 0.82);
    place(label(81), 0.35, 0.10, 0.04, 0.80);
    place(text(81), 0.38, 0.10, 0.03, 0.80);
    place(label(83), 0.40, 0.10, 0.04, 0.80);
    place(text(83), 0.43, 0.10, 0.03, 0.82);
    place(label(84), 0.40, 0.10, 0.04, 0.80);
    place(text(84), 0.43, 0.10, 0.03, 0.82);
    // Height 0.00001 H: one pixel at most.
    text88_->setGeometry(qRound(0.10 * W), qMin(qRound(0.99 * H), height() - 1), qRound(0.80 * W), 1);
}

void LixWindow::applyFonts()
{
    const int w = state_.page.st.screenWidthPx;
    int base = 8;
    if (w > 1270)
        base = 12;
    else if (w > 1000)
        base = 10;
    state_.page.st.baseFontSize = base;
    if (w > 1000) {
        setFont(qtFont("Times New Roman", base + 2, true));
        for (int n = 1; n <= 10; ++n)
            commandButtons_[n]->setFont(qtFont("Times New Roman", base + 2, true));
        label1_->setFont(qtFont("Times New Roman", base + 2, true));
        for (int n = 81; n <= 84; ++n) {
            label(n)->setFont(qtFont("Ms Sans Serif", base, true));
            text(n)->setFont(qtFont("Ms Sans Serif", base, true));
        }
    } else {
        setFont(qtFont("Times New Roman", 9.6, true));
        for (int n = 1; n <= 10; ++n)
            commandButtons_[n]->setFont(qtFont("Times New Roman", 9.6, true));
        label1_->setFont(qtFont("Times New Roman", 12, false));
        for (int n = 81; n <= 84; ++n) {
            label(n)->setFont(qtFont("Ms Sans Serif", 7.8, true));
            text(n)->setFont(qtFont("Ms Sans Serif", 7.8, true));
        }
    }
}

void LixWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!started_) {
        started_ = true;
        startUp();
    }
}

void LixWindow::startUp()
{
    // Step 2: the width decides the fonts; the controls follow the window.
    int w = options_.screenWidthPx;
    if (w <= 0) {
        const QScreen* scr = screen() ? screen() : QGuiApplication::primaryScreen();
        w = scr ? scr->geometry().width() : width();
    }
    state_.page.st.screenWidthPx = w;
    text88_->clear();
    label1_->clear();
    state_.screen.clear();
    layoutControls();

    // Step 3: the title lines.
    const char* const titleText[4] = {
        "L  I  X  -  Cuscinetti con carichi fissi o variabili.",
        "Centri di spinta standard o da calcolo alternativo",
        "per il calcolo delle durate e dei momenti flettenti",
        "oppure  diagramma  a  360°  di  carichi  variabili.",
    };
    const int titles[4] = {11, 13, 14, 15};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = commandButtons_[titles[i]];
        b->setText(QString::fromUtf8(titleText[i]));
        b->setFont(qtFont("Arial", w > 1000 ? 16 : 10.2, false));
    }
    if (w > 1000)
        setFont(qtFont("Times New Roman", 16, true));

    // Step 4: the title panel for a while.
    sCommNo();
    sMaschera(state_.screen);
    for (int n : titles)
        commandButtons_[n]->setVisible(true);
    titleShowing_ = true;
    titleTimer_->start(qMax(0, options_.titleDelayMs));
    update();
}

void LixWindow::endTitle()
{
    if (!titleShowing_)
        return;
    titleShowing_ = false;
    endMaschera(state_.screen);
    for (int n : {11, 13, 14, 15})
        commandButtons_[n]->setVisible(false);
    // Step 5: fonts by the screen width.
    applyFonts();
    // Step 6: the menu and the two lines under it.
    sCommSi();
    printStartupLines(state_);
    text88_->setFocus();
    // A data file named on the command line is opened as if chosen with "A".
    if (!options_.startFile.empty()) {
        guarded([this] {
            state_.commandCode = kCmdOpen;
            state_.filePath = options_.startFile;
            state_.fileStep = 1;
            sApri();
        });
    }
    update();
}

void LixWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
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
    event->accept();
    if (titleShowing_)
        return;
    // A click on the empty surface clears it and shows the menu.
    guarded([this] { sCommSi(); });
}

bool LixWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == text88_ && event->type() == QEvent::KeyPress) {
        const int code = window::keyCode(static_cast<QKeyEvent*>(event));
        if (code < 0)
            return false;
        guarded([this, code] { keyText88(code); });
        return true;
    }
    // Esc in the required-life prompt ends the program, as everywhere.
    if (watched == text(84) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        endProgram();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == text(81)) {
            state_.screen.clear();
            label(81)->setText(QString::fromUtf8(kOpenEmptyReturns));
            text(81)->clear();
            update();
        } else if (watched == text(82) || watched == text(83)) {
            static_cast<QLineEdit*>(watched)->clear();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Shell ----------------------------------------------------------------

void LixWindow::sCommSi()
{
    state_.screen.clear();
    for (int n = 1; n <= 10; ++n)
        if (n != 6)
            commandButtons_[n]->setVisible(true);
    sLabNo();
    const ProjectData& d = state_.data;
    for (int n : {3, 4, 5, 9})
        commandButtons_[n]->setEnabled(d.dataComplete != 0 && !waitingForReturn(state_));
    QPushButton* c6 = commandButtons_[6];
    if (d.variableCount != 0) {
        c6->setVisible(true);
        if (state_.tablesIncomplete != 0 || d.dataComplete == 0)
            c6->setEnabled(false);
    } else {
        c6->setVisible(false);
    }
    if (d.tableState > 0 && d.angleStep == 10)
        c6->setEnabled(true);
    text88_->setFocus();
    update();
}

void LixWindow::sCommNo()
{
    text88_->setFocus();
    for (int n = 1; n <= 10; ++n)
        commandButtons_[n]->setVisible(false);
    label1_->setVisible(false);
    state_.screen.clear();
    update();
}

void LixWindow::sLabNo()
{
    label1_->clear();
    label1_->setVisible(false);
    for (int n = 81; n <= 84; ++n) {
        label(n)->clear();
        label(n)->setVisible(false);
        text(n)->clear();
        text(n)->setVisible(false);
    }
}

std::string LixWindow::label84Caption() const
{
    return label(84)->text().toStdString();
}

void LixWindow::setLabel84Caption(const std::string& caption)
{
    label(84)->setText(qs(caption));
}

void LixWindow::showRequiredLifePrompt()
{
    text(84)->clear();
    label(84)->setVisible(true);
    text(84)->setVisible(true);
    text(84)->setFocus();
    update();
}

void LixWindow::showLabel1(const std::string& caption)
{
    label1_->setText(qs(caption));
    label1_->setVisible(true);
}

void LixWindow::disableOutputCommands()
{
    for (int n : {3, 4, 5, 9})
        commandButtons_[n]->setEnabled(false);
}

void LixWindow::setOptionCaption(bool variableLoads)
{
    commandButtons_[1]->setText(QString::fromUtf8(variableLoads ? kCaptionVariable : kCaptionFixed));
}

void LixWindow::requiredLifePrompt()
{
    lix::showRequiredLifePrompt(state_);
}

// ---- Failures ---------------------------------------------------------------

void LixWindow::guarded(const std::function<void()>& f)
{
    if (guardDepth_ > 0) {
        f();
        return;
    }
    const ProjectData savedData = state_.data;
    const CalcResults savedResults = state_.results;
    ++guardDepth_;
    try {
        f();
    } catch (const std::exception& e) {
        state_.data = savedData;
        state_.results = savedResults;
        errorScreen(failureReason(e, state_.data));
    } catch (...) {
        state_.data = savedData;
        state_.results = savedResults;
        errorScreen(msg::kUnexpectedFailure);
    }
    --guardDepth_;
    const QString title = qs(mainWindowTitle(state_));
    if (windowTitle() != title)
        setWindowTitle(title);
    update();
}

void LixWindow::errorScreen(const std::string& reason)
{
    Printer& pr = state_.printer;
    if (pr.hasOpenPage())
        pr.endPage();
    pr.clearPages();
    sLabNo();
    sErrorScreen(state_, reason);
    text88_->setFocus();
}

void LixWindow::endProgram()
{
    sAllDel(state_);
    if (onExit_)
        onExit_();
    else
        close();
}

// ---- Printing ---------------------------------------------------------------

void LixWindow::finishPrinting()
{
    Printer& pr = state_.printer;
    if (pr.hasOpenPage())
        pr.endPage();
    const PageList pages = pr.pages();
    pr.clearPages();
    if (pages.empty())
        return;
    std::string label = state_.data.sigla;
    if (label.empty()) {
        const std::string path = systemPath(state_.filePath);
        label = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
        label = label.substr(0, label.find('.'));
    }
    const PrintOutcome out = printPages(pages, label, ".");
    printMessageAt(state_, 50, printOutcomeLine(out));
}

// ---- Commands ---------------------------------------------------------------

void LixWindow::clickCommand(int n)
{
    if (state_.pendingStep == kInputWaiting)
        state_.pendingStep = kNothingPending;
    switch (n) {
    case 1: {
        state_.commandCode = kNoCommand;
        sAllDel(state_);
        ProjectData& d = state_.data;
        if (d.variableCount != 0) {
            d.variableCount = 0;
            commandButtons_[1]->setText(QString::fromUtf8(kCaptionFixed));
        } else {
            d.variableCount = 1;
            commandButtons_[1]->setText(QString::fromUtf8(kCaptionVariable));
        }
        d.dataComplete = 0;
        state_.openFile.clear();
        sCommSi();
        text88_->setFocus();
        break;
    }
    case 2: state_.commandCode = kCmdInput; sProc(); break;
    case 3: state_.commandCode = kCmdSchema; state_.reportPage = 0; sProc(); break;
    case 4: state_.commandCode = kCmdReport; state_.reportPage = 0; sProc(); break;
    case 5: state_.commandCode = kCmdPrint; sProc(); break;
    case 6: state_.commandCode = kCmdDiagrams; sProc(); break;
    case 7: state_.commandCode = kCmdHelp; sProc(); break;
    case 8: state_.commandCode = kCmdOpen; state_.fileStep = 0; sApri(); break;
    case 9: state_.commandCode = kCmdSave; state_.fileStep = 1; sSalva(); break;
    case 10: endProgram(); break;
    default: break;
    }
}

void LixWindow::sProc()
{
    text88_->setFocus();
    LixState& s = state_;
    const Commands& c = commands_;
    // A command that this build does not have shows the menu and ends.
    const auto unavailable = [this] {
        state_.commandCode = kNoCommand;
        sCommSi();
    };
    switch (s.commandCode) {
    case kCmdHelp:
        sHelp(s);
        break;
    case kCmdPrint:
        if (!c.printSchema)
            return unavailable();
        if (c.calculate)
            c.calculate(s);
        if (s.data.tableState < 0) {
            requiredLifePrompt();
            s.commandCode = kNoCommand;
        } else {
            s.page.st.pageNumber = 0;
            s.printer.clearPages();
            c.printSchema(s);
            finishPrinting();
        }
        break;
    case kCmdSchema:
        if (!c.schemaScreen)
            return unavailable();
        c.schemaScreen(s);
        break;
    case kCmdReport:
        if (!c.reportNextPage)
            return unavailable();
        sCommNo();
        c.reportNextPage(s);
        break;
    case kCmdDiagrams:
        if (s.data.variableCount <= 0 || !c.diagramsScreen)
            return unavailable();
        if (c.calculate)
            c.calculate(s);
        if (sDiagrChoiceScreen(s))
            requiredLifePrompt();
        break;
    case kCmdInput:
        if (!c.inputCycle)
            return unavailable();
        c.inputCycle(s);
        break;
    default:
        sCommSi();
        break;
    }
}

void LixWindow::keyText88(int code)
{
    LixState& s = state_;
    if (titleShowing_ && code != kKeyEsc)
        return;
    // 1. Esc ends the program.
    if (code == kKeyEsc) {
        titleTimer_->stop();
        endProgram();
        return;
    }
    // 2. The report waits for a smaller required life.
    if (s.commandCode == kCmdReport && !label84Caption().empty()) {
        s.screen.clear();
        showRequiredLifePrompt();
        return;
    }
    // 3. Next page of the screen report.
    if (code == kCmdReport || code == 'v' || s.commandCode == kCmdReport) {
        s.commandCode = kCmdReport;
        if (s.pendingStep == kInputWaiting)
            s.pendingStep = kNothingPending;
        sProc();
        return;
    }
    // 4. Enter with nothing under way.
    if (code == kKeyEnter && s.pendingStep == kNothingPending && s.commandCode == kNoCommand) {
        sCommSi();
        return;
    }
    // 5. Choice of the input cycle.
    if ((code == '1' || code == '2') && s.commandCode == kCmdInput) {
        if (commands_.inputChoice)
            commands_.inputChoice(s, code);
        else
            sCommSi();
        return;
    }
    // 6. Return from the child program.
    if (s.pendingStep == kInputWaiting && s.commandCode == kCmdInput) {
        if (commands_.inputReturn) {
            commands_.inputReturn(s);
        } else {
            s.commandCode = kNoCommand;
            s.pendingStep = kNothingPending;
            sCommSi();
        }
        return;
    }
    // 7. Input command.
    if (code == kCmdInput) {
        s.commandCode = kCmdInput;
        sProc();
        return;
    }
    // 8. The second load diagram is due.
    if (s.pendingStep != kNothingPending) {
        if (commands_.secondDiagram) {
            commands_.secondDiagram(s);
        } else {
            s.pendingStep = kNothingPending;
            sCommSi();
        }
        return;
    }
    // 9. Load diagrams.
    if (code == kCmdDiagrams) {
        s.commandCode = kCmdDiagrams;
        sProc();
        return;
    }
    // 10. The diagram choice is shown.
    if (s.commandCode == kCmdDiagrams) {
        if (code == '1') {
            sCommNo();
            if (commands_.diagramsScreen)
                commands_.diagramsScreen(s);
            else
                sCommSi();
        } else if (code == '2') {
            sCommNo();
            s.commandCode = kNoCommand;
            if (commands_.diagramsPrint) {
                s.printer.clearPages();
                commands_.diagramsPrint(s);
                finishPrinting();
            } else {
                sCommSi();
            }
        }
        return;
    }
    // 11. Any other key is a command letter.
    s.commandCode = code > 90 ? code - 32 : code;
    switch (s.commandCode) {
    case kCmdToggle: clickCommand(1); break;
    case kCmdOpen: clickCommand(8); break;
    case kCmdSave: clickCommand(9); break;
    default: sProc(); break;
    }
}

// ---- File dialogues ---------------------------------------------------------

void LixWindow::sApri()
{
    if (state_.fileStep == 0) {
        state_.screen.clear();
        label(81)->setText(QString::fromUtf8(kOpenPrompt));
        text(81)->clear();
        label(81)->setVisible(true);
        text(81)->setVisible(true);
        text(81)->setFocus();
        update();
        return;
    }
    readChosenFile();
}

void LixWindow::readChosenFile()
{
    ProjectData& d = state_.data;
    const auto reset = [this, &d] {
        d.variableCount = 0;
        d.variableIndex1 = 0;
        d.variableIndex2 = 0;
        sAllDel(state_);
    };
    reset();
    const ReadResult r = readDataFile(systemPath(state_.filePath), ReadMode::MainDataFile, d);
    state_.fileStep = 0;
    if (!r) {
        reset();
        state_.openFile.clear();
        // The option is back to fixed loads: the caption must say so, or the
        // next toggle would show no change.
        commandButtons_[1]->setText(QString::fromUtf8(kCaptionFixed));
        sCommSi();
        printMessageAt(state_, 50, msg::kBadFileName);
        return;
    }
    if (r.noVariableBlock != 0) {
        commandButtons_[1]->setText(QString::fromUtf8(kCaptionFixed));
    } else {
        commandButtons_[1]->setText(QString::fromUtf8(kCaptionVariable));
        state_.tablesIncomplete = tablesIncomplete(d) ? 1 : 0;
    }
    d.dataComplete = 1;
    state_.openFile = state_.filePath;
    sCommSi();
    printMessageAt(state_, 50, msg::kDataActive);
}

void LixWindow::text81Enter()
{
    const std::string t = text(81)->text().toStdString();
    if (t.empty()) {
        state_.data.dataComplete = 0;
        sCommSi();
        return;
    }
    state_.filePath = t;
    text88_->setFocus();
    state_.fileStep = 1;
    sApri();
}

void LixWindow::sSalva()
{
    if (state_.fileStep < 2) {
        state_.screen.clear();
        const std::string& sigla = state_.data.sigla;
        label(82)->setText(QString::fromUtf8(sigla.empty() ? kSiglaPromptEmpty : kSiglaPromptKept));
        text(82)->setText(qs(sigla));
        label(82)->setVisible(true);
        text(82)->setVisible(true);
        text(82)->setFocus();
        update();
        return;
    }
    writeChosenFile();
}

void LixWindow::writeChosenFile()
{
    const FileResult r = saveMainDataFile(systemPath(state_.filePath), state_.data);
    state_.fileStep = 0;
    if (r)
        state_.openFile = state_.filePath;
    sCommSi();
    printMessageAt(state_, 50, r ? msg::kDataSaved : msg::kBadPath);
}

void LixWindow::text82Enter()
{
    const QString t = text(82)->text();
    if (t.contains(QLatin1Char('"'))) {
        label(82)->setText(QString::fromUtf8(kSiglaNoQuotes));
        text(82)->clear();
        return;
    }
    state_.data.sigla = t.toStdString();
    text(83)->setText(qs(state_.filePath));
    label(83)->setText(QString::fromUtf8(state_.filePath.empty() ? kSavePromptEmpty : kSavePromptKept));
    label(83)->setVisible(true);
    text(83)->setVisible(true);
    text(83)->setFocus();
}

void LixWindow::text83Enter()
{
    const QString t = text(83)->text();
    if (t.contains(QLatin1Char('"'))) {
        label(83)->setText(QString::fromUtf8(kPathNoQuotes));
        text(83)->clear();
        return;
    }
    state_.filePath = t.toStdString();
    const NameCheck check = checkFileName(state_.filePath);
    if (check.ok()) {
        state_.fileStep = 2;
        sSalva();
        return;
    }
    if (check.nameTooLong)
        label(83)->setText(QString::fromUtf8(kNameTooLong));
    // A message that already ends the caption is not appended again.
    const QString suffixMessage = QString::fromUtf8(kSuffixTooLong);
    if (check.suffixTooLong && !label(83)->text().endsWith(suffixMessage))
        label(83)->setText(label(83)->text() + suffixMessage);
}

void LixWindow::text84Enter()
{
    if (commands_.requiredLifeEntered)
        commands_.requiredLifeEntered(state_, text(84)->text().toStdString());
    else
        sCommSi();
}

} // namespace lix

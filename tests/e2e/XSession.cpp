// An X display of its own for tests that drive the real programs like a user:
// Xvfb, a temporary working directory, xdotool for keys and clicks, polling waits.
#include "XSession.h"

#include "Form.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <cmath>

namespace lix::e2e {

namespace {

// Pause between polls, used both by waitUntil's sleep and by the wait for Xvfb's output in the
// constructor.
constexpr int kPollMs = 50;

// Folder whose programs start() launches, taken from the LIX_BIN_DIR definition.
QString binDir()
{
    return QStringLiteral(LIX_BIN_DIR);
}

} // namespace

// Each failure path stores a message in error_ and returns early with display_ left empty, so ok()
// turns false and nothing more is started.
XSession::XSession(int width, int height) : width_(width), height_(height)
{
    if (!work_.isValid()) {
        error_ = QStringLiteral("no temporary working directory");
        return;
    }
    // Only standard output is kept: -displayfd 1 writes the display number there, while input and
    // error go to the null device.
    xvfb_ = std::make_unique<QProcess>();
    xvfb_->setProcessChannelMode(QProcess::SeparateChannels);
    xvfb_->setStandardInputFile(QProcess::nullDevice());
    xvfb_->setStandardErrorFile(QProcess::nullDevice());
    // -displayfd: Xvfb picks a free display and writes its number once it accepts clients.
    xvfb_->start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("%1x%2x24").arg(width).arg(height), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp"), QStringLiteral("-noreset"), QStringLiteral("-br")});
    if (!xvfb_->waitForStarted(10000)) {
        error_ = QStringLiteral("Xvfb cannot be started: ") + xvfb_->errorString();
        return;
    }
    // Reads standard output in 50 ms waits until a whole line has come or Xvfb has quit;
    // waitUntil's default limit of 20 s bounds it.
    QByteArray out;
    waitUntil([&] {
        xvfb_->waitForReadyRead(kPollMs);
        out += xvfb_->readAllStandardOutput();
        return out.contains('\n') || xvfb_->state() == QProcess::NotRunning;
    });
    // Output "99\n" trims to "99" and gives display ":99"; an Xvfb that has already ended counts
    // as failed even if it printed a number.
    const QString number = QString::fromLatin1(out).trimmed();
    if (number.isEmpty() || xvfb_->state() == QProcess::NotRunning) {
        error_ = QStringLiteral("Xvfb did not name its display");
        return;
    }
    display_ = QStringLiteral(":") + number;
}

// Window processes go first, then the programs started here, then Xvfb. The pid > 0 test skips
// windows whose pid could not be read, since windowPid then returns 0.
XSession::~XSession()
{
    for (qint64 pid : windowPids_)
        if (pid > 0)
            ::kill(static_cast<pid_t>(pid), SIGKILL);
    for (auto& p : programs_) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    // The children the programs started die with the display they draw on.
    if (xvfb_ && xvfb_->state() != QProcess::NotRunning) {
        // A polite end first; kill only if Xvfb is still up after 5 s.
        xvfb_->terminate();
        if (!xvfb_->waitForFinished(5000)) {
            xvfb_->kill();
            xvfb_->waitForFinished(5000);
        }
    }
}

// Sends every child to this session's display through xcb, with its runtime folder in the
// temporary directory. Removing WAYLAND_DISPLAY and XAUTHORITY keeps the host's own session
// settings out.
QProcessEnvironment XSession::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), work_.path());
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XAUTHORITY"));
    return env;
}

// The process is returned and owned even when it failed to start, so callers check its state. Its
// output is discarded, its errors go to the test's stderr, and the destructor kills it.
QProcess* XSession::start(const QString& program, const QStringList& args)
{
    auto p = std::make_unique<QProcess>();
    p->setProcessEnvironment(environment());
    p->setWorkingDirectory(work_.path());
    p->setStandardInputFile(QProcess::nullDevice());
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->setStandardOutputFile(QProcess::nullDevice());
    p->start(QDir(binDir()).filePath(program), args);
    p->waitForStarted(10000);
    programs_.push_back(std::move(p));
    return programs_.back().get();
}

// The code stays -1 unless the tool started, finished within 30 s and exited normally. Anything
// still running is killed before its output is read, and only standard output is returned.
QString XSession::run(const QString& tool, const QStringList& args, int* code)
{
    QProcess p;
    p.setProcessEnvironment(environment());
    p.setWorkingDirectory(work_.path());
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(tool, args);
    int rc = -1;
    if (p.waitForStarted(10000) && p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit)
        rc = p.exitCode();
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(5000);
    }
    if (code)
        *code = rc;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// done() is asked once more after the limit, so a condition met during the last sleep still
// counts.
bool XSession::waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return done();
        QThread::msleep(kPollMs);
    }
    return true;
}

// Only the first window id that xdotool lists is kept.
QString XSession::waitForWindowOf(qint64 pid, int timeoutMs)
{
    QString id;
    waitUntil(
        [&] {
            id = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--pid"), QString::number(pid)})
                     .section(QLatin1Char('\n'), 0, 0)
                     .trimmed();
            return !id.isEmpty();
        },
        timeoutMs);
    return id;
}

// The window's pid is recorded so that the destructor kills its process, which may not have been
// started through start().
QString XSession::waitForWindowNamed(const QString& pattern, int timeoutMs)
{
    QString id;
    waitUntil(
        [&] {
            id = run(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern})
                     .section(QLatin1Char('\n'), 0, 0)
                     .trimmed();
            return !id.isEmpty();
        },
        timeoutMs);
    if (!id.isEmpty())
        windowPids_.push_back(windowPid(id));
    return id;
}

bool XSession::waitForWindowGone(const QString& window, int timeoutMs)
{
    // The window goes before its program has finished ending; Lix takes the
    // data set back only once the child process is over, so wait for that too.
    const qint64 pid = windowPid(window);
    // The pattern "." lists every visible window with a non-empty name, and the id is looked for
    // among them.
    const bool gone = waitUntil(
        [&] {
            const QString visible = run(QStringLiteral("xdotool"),
                                        {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--name"), QStringLiteral(".")});
            return !visible.split(QLatin1Char('\n'), Qt::SkipEmptyParts).contains(window);
        },
        timeoutMs);
    // Without a known pid there is no process to wait for.
    if (!gone || pid <= 0)
        return gone;
    return waitUntil(
        [&] {
            // No stat file means the process is gone and reaped.
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                return true;
            // A process that has ended but is not reaped yet is a zombie: state Z.
            const QByteArray line = stat.readAll();
            // The command name in parentheses may hold spaces or ')' itself, so the last ')' is
            // used. In "1234 (Lix) Z ..." the state letter stands two characters after it.
            const int close = line.lastIndexOf(')');
            return close >= 0 && line.size() > close + 2 && line.at(close + 2) == 'Z';
        },
        timeoutMs);
}

// Gives 0 when xdotool prints nothing or no number.
qint64 XSession::windowPid(const QString& window)
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), window}).trimmed().toLongLong();
}

void XSession::focus(const QString& window)
{
    // No window manager: the focus is given, not asked for (windowactivate needs one).
    run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
}

// Keys go 25 ms apart. The "--" keeps a text that starts with '-' from being read as an option.
void XSession::type(const QString& window, const QString& text)
{
    focus(window);
    run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("25"),
                                    QStringLiteral("--"), text});
}

void XSession::key(const QString& window, const QString& keysym)
{
    focus(window);
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("25"), keysym});
}

// With an empty text only Return is sent, which accepts the value the box already shows.
void XSession::enter(const QString& window, const QString& text)
{
    if (!text.isEmpty())
        type(window, text);
    key(window, QStringLiteral("Return"));
}

// ctrl+a selects the whole text, so what is typed replaces it.
void XSession::replace(const QString& window, const QString& text)
{
    key(window, QStringLiteral("ctrl+a"));
    enter(window, text);
}

void XSession::click(const QPoint& p)
{
    // One command: the move reaches the server before the press.
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                                    QStringLiteral("click"), QStringLiteral("1")});
}

// Crops one pixel of the root window and reads its text dump. The first #rrggbb found is returned
// in lower case ("#FFFFFF" gives "#ffffff"), and an empty string when none is found.
QString XSession::pixel(int x, int y)
{
    const QString out = run(QStringLiteral("import"),
                            {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
                             QStringLiteral("1x1+%1+%2").arg(x).arg(y), QStringLiteral("-depth"),
                             QStringLiteral("8"), QStringLiteral("txt:-")});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("#[0-9A-Fa-f]{6}")).match(out);
    return m.hasMatch() ? m.captured(0).toLower() : QString();
}

// True only for exit code 0; run gives -1 when import failed or timed out.
bool XSession::screenshot(const QString& file)
{
    int code = -1;
    run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file}, &code);
    return code == 0;
}

// The name is taken inside the temporary working directory.
bool XSession::waitForFile(const QString& name, int timeoutMs)
{
    return waitUntil([&] { return QFileInfo::exists(path(name)); }, timeoutMs);
}

bool XSession::waitForNoFile(const QString& name, int timeoutMs)
{
    return waitUntil([&] { return !QFileInfo::exists(path(name)); }, timeoutMs);
}

// An unknown control gives the null point (0, 0); otherwise the centre of its pixel rectangle at
// this screen size.
QPoint formControl(const XSession& x, const std::string& name)
{
    form::Placement p;
    if (!form::controlPlacement(name, p))
        return {};
    const form::PixelRect r = form::placementPixels(p, x.width(), x.height());
    return {r.x + r.width / 2, r.y + r.height / 2};
}

QPoint lixButton(const XSession& x, int n)
{
    // Two rows of five at 0.10 H and 0.16 H, 0.05 H high and 0.18 W wide.
    static const double lefts[5] = {0.03, 0.22, 0.41, 0.60, 0.79};
    // Buttons 1 to 5 form the first row and 6 to 10 the second. Adding 0.09 W and 0.025 H reaches
    // the centre, so n = 9 on 1280×1024 gives i = 3, x = round(0.69·1280) = 883 and y =
    // round(0.185·1024) = 189.
    const int i = (n - 1) % 5;
    const double top = n <= 5 ? 0.10 : 0.16;
    return {static_cast<int>(std::lround((lefts[i] + 0.09) * x.width())),
            static_cast<int>(std::lround((top + 0.025) * x.height()))};
}

} // namespace lix::e2e

// An X display of its own for tests that drive the real programs like a user:
// Xvfb, a temporary working directory, xdotool for keys and clicks, polling waits.
#pragma once

#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lix::e2e {

class XSession {
public:
    // Starts Xvfb on a free display (it names the display itself) with a screen
    // of this size; ok() tells whether it came up.
    XSession(int width = 1280, int height = 1024);
    // Ends every program started here and every window's process, then Xvfb.
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }
    const QString& display() const { return display_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The temporary working directory of the programs, and a path in it.
    QString workDir() const { return work_.path(); }
    QString path(const QString& name) const { return work_.filePath(name); }

    // Starts a program of the build (bin folder) on the display, in the working
    // directory. Returns its process, owned by the session.
    QProcess* start(const QString& program, const QStringList& args = {});

    // A visible window of this process id, or whose name matches the pattern
    // (a regular expression, as xdotool search takes it); empty after the timeout.
    QString waitForWindowOf(qint64 pid, int timeoutMs = 20000);
    QString waitForWindowNamed(const QString& pattern, int timeoutMs = 20000);
    // The window is no longer on the screen (its program ended).
    bool waitForWindowGone(const QString& window, int timeoutMs = 20000);
    qint64 windowPid(const QString& window);

    // Keyboard and mouse, as a user: the window gets the focus first.
    void focus(const QString& window);
    void type(const QString& window, const QString& text);
    void key(const QString& window, const QString& keysym);  // "Return", "Escape", "1"
    void click(const QPoint& p);
    // Text then Enter, the way every field of the forms is filled.
    void enter(const QString& window, const QString& text);
    // The text of the focused box replaced (all of it selected first), then Enter.
    void replace(const QString& window, const QString& text);

    // Pixel colour of the screen as "#rrggbb" (for waiting on what is shown,
    // never for checking it), and a screenshot of the whole screen.
    QString pixel(int x, int y);
    bool screenshot(const QString& file);

    // Polls until done() or the timeout; true when done.
    static bool waitUntil(const std::function<bool()>& done, int timeoutMs = 20000);
    bool waitForFile(const QString& name, int timeoutMs = 20000);
    bool waitForNoFile(const QString& name, int timeoutMs = 20000);

    // Output of a tool run on this display (xdotool, import); exit code in *code.
    QString run(const QString& tool, const QStringList& args, int* code = nullptr);

private:
    QProcessEnvironment environment() const;

    int width_;
    int height_;
    QString error_;
    QString display_;
    QTemporaryDir work_;
    std::unique_ptr<QProcess> xvfb_;
    std::vector<std::unique_ptr<QProcess>> programs_;
    std::vector<qint64> windowPids_;
};

// Centre of a control of the entry form in screen pixels, from its fractions of the screen.
QPoint formControl(const XSession& x, const std::string& name);
// Centre of a control of the Lix window: the menu buttons Command1..Command10.
QPoint lixButton(const XSession& x, int n);

} // namespace lix::e2e

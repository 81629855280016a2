// The real program on virtual X displays: a second start hands its file to
// the editor already running in its display session, which opens it; an
// editor in another display session keeps its own; a crashed editor's lock
// and socket do not stop the next start.

#include "formats/ico_codec.h"
#include "support/test_pictures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <memory>

namespace {

// One Xvfb server; its display name once it is ready.
struct VirtualDisplay {
    QProcess server;
    QString name;
    bool start() {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty()) return false;
        // -noreset: the server stays as it is when its last client (a killed editor) goes.
        server.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        if (!server.waitForStarted(5000)) return false;
        // The server writes its display number and a newline once it takes clients.
        QByteArray number;
        for (int attempt = 0; attempt < 50 && !number.contains('\n'); ++attempt) {
            server.waitForReadyRead(200);
            number += server.readAllStandardOutput();
        }
        name = ':' + QString::fromLatin1(number.trimmed());
        return number.contains('\n');
    }
    ~VirtualDisplay() {
        server.terminate();
        server.waitForFinished(3000);
    }
};

// The titles of the top-level windows on `display`.
QStringList windowTitles(const QString& display) {
    QStringList titles;
    Display* x = XOpenDisplay(display.toLatin1().constData());
    if (!x) return titles;
    const Atom netName = XInternAtom(x, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(x, "UTF8_STRING", False);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(x, children[i], netName, 0, 1024, False, utf8, &type, &format,
                                   &items, &after, &data) == Success && data) {
                titles << QString::fromUtf8(reinterpret_cast<const char*>(data), int(items));
                XFree(data);
            }
        }
        XFree(children);
    }
    XCloseDisplay(x);
    return titles;
}

// Whether a window on `display` comes to carry `title`: asked again after
// each pass of the event loop, a bounded number of times (a slow sanitizer
// build needs several seconds), never timed.
bool waitForTitle(const QString& display, const QString& title, int attempts = 80) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (windowTitles(display).contains(title)) return true;
        QTest::qWait(100);
    }
    return false;
}

} // namespace

class TestInstanceHandover : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    std::unique_ptr<VirtualDisplay> m_first, m_second;

    QProcessEnvironment environment(const QString& display) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"}) env.remove(name);
        env.insert("DISPLAY", display);
        env.insert("HOME", m_home.path());
        env.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", m_home.filePath("runtime"));
        // Under the sanitizers: the X keyboard library's own strndup reads past
        // its buffer's end by the strict string rule, which is not our code.
        QString asan = env.value("ASAN_OPTIONS");
        if (!asan.isEmpty()) env.insert("ASAN_OPTIONS", asan.replace("strict_string_checks=1", "strict_string_checks=0"));
        return env;
    }
    std::unique_ptr<QProcess> start(const QString& display, const QStringList& arguments) const {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(environment(display));
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(PIXELVANE_PROGRAM, arguments);
        return p;
    }
    QString icon(const QString& name) const {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(qRgb(0, 0, 200));
        QFile f(m_home.filePath(name));
        if (f.open(QIODevice::WriteOnly)) f.write(pv::encodeIcon(image, pv::test::Transparent, 24));
        return f.fileName();
    }
    static void stop(QProcess& p) {
        p.kill();
        p.waitForFinished(3000);
    }

  private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        QVERIFY(QDir().mkpath(m_home.filePath("runtime")));
        QFile::setPermissions(m_home.filePath("runtime"), QFileDevice::ReadOwner |
                                                             QFileDevice::WriteOwner |
                                                             QFileDevice::ExeOwner);
        m_first = std::make_unique<VirtualDisplay>();
        m_second = std::make_unique<VirtualDisplay>();
        if (!m_first->start() || !m_second->start()) QSKIP("Xvfb cannot start here");
    }

    void secondStartHandsItsFileOver() {
        auto first = start(m_first->name, {});
        QVERIFY(first->waitForStarted());
        QVERIFY2(waitForTitle(m_first->name, "Pixelvane"), qPrintable(windowTitles(m_first->name).join('|')));

        auto second = start(m_first->name, {icon("handed.ico")});
        QVERIFY(second->waitForFinished(8000));
        QCOMPARE(second->exitCode(), 0);
        QVERIFY2(waitForTitle(m_first->name, "handed.ico - Pixelvane"),
                 qPrintable(windowTitles(m_first->name).join('|')));

        // Another display session of the same user: its own editor.
        auto other = start(m_second->name, {icon("other.ico")});
        QVERIFY(waitForTitle(m_second->name, "other.ico - Pixelvane"));
        QCOMPARE(other->state(), QProcess::Running);
        QVERIFY(windowTitles(m_first->name).contains("handed.ico - Pixelvane"));
        stop(*other);

        // A crash leaves the lock and the socket behind; the next start takes over.
        stop(*first);
        auto next = start(m_first->name, {icon("after.ico")});
        QVERIFY(waitForTitle(m_first->name, "after.ico - Pixelvane"));
        QCOMPARE(next->state(), QProcess::Running);
        stop(*next);
    }
};

QTEST_GUILESS_MAIN(TestInstanceHandover)
#include "tst_instance_handover.moc"

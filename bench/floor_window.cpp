// The start-up floor: a bare main window with one menu and a label, which
// quits in its first paint, so that a whole run measures start, map and first
// paint of a Qt window and nothing of ours.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

namespace {

class FirstPaintQuits : public QMainWindow {
  protected:
    void paintEvent(QPaintEvent* ev) override {
        QMainWindow::paintEvent(ev);
        // Queued, so that this paint still reaches the screen first.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstPaintQuits window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    window.setCentralWidget(new QLabel(QStringLiteral("Pixelvane")));
    window.show();
    return app.exec();
}

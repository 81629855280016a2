// A language file as the program loads it: the message table, the tool
// tips, and the texts laid onto a small window.

#include "app/language_apply.h"
#include "services/language_pack.h"

#include "fuzz_input.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

using namespace pv;

namespace {
// LLVMFuzzerInitialize builds this window once and every input then reuses it, so texts laid on by
// one input are still there when the next one runs.
QMainWindow* window = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Set before the QApplication below is constructed, since Qt picks its platform plug-in at
    // that point.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QApplication app(*argc, *argv);
    window = new QMainWindow;
    window->setObjectName(QStringLiteral("Form1"));
    QMenu* file = window->menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->addAction(QStringLiteral("Open"))->setObjectName(QStringLiteral("mnuOpen"));
    auto* label = new QLabel(window);
    label->setObjectName(QStringLiteral("lblD"));
    auto* button = new QPushButton(window);
    button->setObjectName(QStringLiteral("cmdUndo"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const IniFile ini = IniFile::fromBytes(QByteArrayView(data, qsizetype(size)));
    const QStringList messages = LoadMessages(ini);
    fuzz::expect(messages.size() <= MaxMessageNumber + 1, "at most 32768 messages");
    // Numbers on both sides of the range: -1 lies below it, 32767 is the last of 32768 possible
    // messages, and 40000 lies past any table. The results are dropped, as only a crash or a
    // sanitizer report matters here.
    for (int n : {-1, 0, 1, 10, 32767, 40000})
        LanguageState{messages}.msg(n);
    for (const char* name : {"Pencil", "Undo", ""})
        GetToolTipText(QString::fromLatin1(name), ini);
    ApplyLanguage(window, ini);
    return 0;
}

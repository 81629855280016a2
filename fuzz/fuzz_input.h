#pragma once
// What every fuzz target shares: the bytes as a QByteArray without a copy,
// and a check that stops the run (libFuzzer keeps the input) when a result
// breaks its promise.

#include <QByteArray>
#include <QGuiApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace pv::fuzz {

inline QByteArray bytesOf(const uint8_t* data, size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

inline void expect(bool promise, const char* what) {
    if (promise) return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

// Qt's image plug-ins (JPEG, GIF) are found through the application; no
// window is made, and Qt's warnings would only hide the findings.
inline void startGuiApplication(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QGuiApplication app(*argc, *argv);
}

} // namespace pv::fuzz

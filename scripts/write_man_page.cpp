// Writes the manual page from the command line's option table, at build time:
//   write_man_page OUTPUT DATA_FOLDER
// DATA_FOLDER is where the install keeps the language files.
#include "cli/man_page.h"

#include <QSaveFile>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    const QByteArray page =
        pv::manPage(pv::usualProgramFiles(QString::fromLocal8Bit(argv[2]))).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(page) != page.size() || !file.commit())
        return 1;
    return 0;
}

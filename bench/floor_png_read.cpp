// The converter floor: a core application that reads one picture with
// QImage and ends. Usage: floor_png_read PICTURE
#include <QCoreApplication>
#include <QImage>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) return 2;
    const QImage image(args.at(1));
    return image.isNull() ? 1 : 0;
}

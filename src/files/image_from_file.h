#pragma once
// Image > Add Image from File: the pictures of a file become new images of
// the family. A bitmap, JPEG, GIF or PNG gives one image with its alpha, at
// its own size, or fitted into 256 x 256 keeping its proportions (resampled
// by area) when larger; an icon or cursor file gives every image it holds,
// each as read with its depth; an SVG drawing is drawn at 256 x 256 and at
// the size of the family's largest image, and each of those keeps the
// drawing (FamilyImage::vectorSource).

#include "document/editor.h"
#include "formats/icon_family.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

namespace pv {

inline constexpr int AddImageFromFileTitle = 80; // the open dialog's caption

// The open dialog's filters: every kind it takes, then each kind alone.
QString addImageFilter();

struct ImagesFromFile {
    QList<IconImage> images;   // each 1 to 256 a side
    bool fromIconFile = false; // else depth 32, as Add Image makes them
    bool isCursor = false;     // an icon file's own kind; its hotspots count
    QByteArray vectorSource;   // an SVG's bytes
    QString error;             // a readable English reason that names the file
    bool ok() const { return error.isEmpty() && !images.isEmpty(); }
};

// What `path` would add; an SVG drawn at each of `drawnSizes`.
ImagesFromFile readImagesFromFile(const QString& path, const QList<QSize>& drawnSizes);

// The size a picture of `size` is added at: itself, or fitted into 256 x 256.
QSize addedImageSize(QSize size);

// Asks for the file, then adds its images after the others and shows the
// first of them; a file that gives none is named in the load error box and
// nothing changes.
void mnuAddImageFromFile_Click(Editor& e);

} // namespace pv

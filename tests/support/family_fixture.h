#pragma once
// The editor with the pencil armed and a folder of its own, for the tests of
// an icon family's commands: opening a family, editing the canvas image and
// reading back what Save wrote.

#include "document/history.h"
#include "files/open_commands.h"
#include "formats/icon_family_reader.h"
#include "formats/icon_family_writer.h"
#include "support/bytes.h"
#include "support/editor_fixture.h"
#include "support/icon_families.h"
#include "support/scripted_dialogs.h"
#include "tools/tool_state.h"

#include <QTemporaryDir>
#include <QtTest>

namespace pv::test {

struct FamilyFixture {
    EditorFixture start{cmdPencil_Click};
    Editor& e = start.editor;
    ScriptedDialogs& d = start.dialogs;
    QTemporaryDir dir;
    // The four images (16 px 8 bit, 32 px 24 bit, 48 px 32 bit, 256 px PNG).
    QByteArray original = encodeIconFamily(fourImages(false));

    FamilyFixture() { e.file.tempIconPath = dir.filePath(QStringLiteral("scratch/temp.ico")); }
    QString path(const QString& name) const { return dir.filePath(name); }

    void open(const QString& name, const IconFamily& family) {
        QVERIFY(writeBytes(path(name), encodeIconFamily(family)));
        QVERIFY(OPEN_FILE(e, path(name)));
        QCOMPARE(e.family.count(), int(family.images.size()));
    }
    // Opens the four images as "four.ico".
    void openFour() {
        QVERIFY(writeBytes(path("four.ico"), original));
        QVERIFY(OPEN_FILE(e, path("four.ico")));
        QCOMPARE(e.family.count(), 4);
    }
    void edit(QPoint at, Colour colour) {
        e.doc.picReal.setPixel(at.x(), at.y(), colour);
        RecordStep(e);
        e.file.Modified = true;
    }
    // What the file `name` holds now; empty when it does not read.
    IconFamily saved(const QString& name) const {
        const DecodedIconFamily read = decodeIconFamily(readAll(path(name)));
        return read.ok() ? read.family : IconFamily();
    }
};

} // namespace pv::test

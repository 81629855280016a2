/*
 * Converts between the bytes of an animated cursor and an editable form that holds whole icon
 * families. Decoding lets parseAni check the structure, adds up the image sizes, decodes each
 * frame and then folds the rates per step into rates per frame. Encoding goes the other way,
 * spreading the frame rates over the played steps. Values equal to the defaults are stored as
 * empty on the way in and left out on the way back, so empty fields mean the same in both
 * directions.
 */
#include "formats/ani_family.h"

#include "formats/ani_reader.h"
#include "formats/ani_writer.h"
#include "formats/icon_family_reader.h"
#include "formats/icon_family_writer.h"
#include "formats/icon_info.h"

namespace pv {

DecodedAnimatedCursor decodeAnimatedCursor(const QByteArray& bytes) {
    DecodedAnimatedCursor d;
    const AniFile file = parseAni(bytes);
    if (!file.ok()) {
        d.error = file.error;
        return d;
    }
    qint64 pixels = 0;
    for (qsizetype i = 0; i < file.frames.size(); ++i) {
        QString reason;
        const QList<IconImageInfo> images = describeIcon(file.frames[i], &reason);
        if (images.isEmpty()) {
            d.error = QStringLiteral("frame %1 is not an icon or cursor: %2").arg(i).arg(reason);
            return d;
        }
        // Every size in a frame counts here, because decodeIconFamily below decodes them all and
        // the results are held together.
        for (const IconImageInfo& image : images)
            pixels += qint64(image.width) * image.height;
        if (pixels > MaxAniPixels) {
            d.error = QStringLiteral("the frames are too large together (more than %1 pixels)")
                          .arg(MaxAniPixels);
            return d;
        }
    }
    AnimatedCursor& c = d.cursor;
    for (qsizetype i = 0; i < file.frames.size(); ++i) {
        const DecodedIconFamily family = decodeIconFamily(file.frames[i]);
        if (!family.ok()) {
            d.error = QStringLiteral("frame %1 is not an icon or cursor: %2").arg(i).arg(family.error);
            d.cursor = {};
            return d;
        }
        c.frames.append(family.family);
    }
    c.rates = QList<quint32>(c.frames.size(), 0);
    // Walking backwards lets earlier steps overwrite later ones: steps 0, 1, 0 with rates 5, 6, 7
    // set frame 0 to 7, then frame 1 to 6, then frame 0 to 5.
    for (qsizetype s = file.sequence.size() - 1; s >= 0; --s)
        c.rates[file.sequence[s]] = file.rates[s]; // the first step showing a frame wins
    // Zero can only mean a frame that no step shows, since parseAni refuses step rates of 0. The
    // header's rate may itself be 0 when the file has a rate chunk; the first step's rate then
    // stands in.
    for (quint32& r : c.rates)
        if (r == 0) r = file.header.iDispRate ? file.header.iDispRate : file.rates.value(0, 1);
    bool inOrder = file.sequence.size() == c.frames.size();
    for (qsizetype s = 0; s < file.sequence.size() && inOrder; ++s)
        inOrder = file.sequence[s] == s;
    // Kept only when it says something: steps 0, 1, 2 over three frames stay empty, while 0, 1
    // over three frames must be stored or playedSteps would add frame 2.
    if (!inOrder) c.sequence = file.sequence;
    if (file.title != QLatin1String(AniTitleText)) c.title = file.title;
    if (file.author != QLatin1String(AniAuthorText)) c.author = file.author;
    d.stepRates = file.rates;
    return d;
}

QList<int> playedSteps(const AnimatedCursor& cursor) {
    if (!cursor.sequence.isEmpty()) return cursor.sequence;
    QList<int> steps;
    for (int i = 0; i < cursor.frames.size(); ++i)
        steps.append(i);
    return steps;
}

QByteArray encodeAnimatedCursor(const AnimatedCursor& cursor, QString* reason) {
    const auto refuse = [reason](const QString& why) {
        if (reason) *reason = why;
        return QByteArray();
    };
    if (cursor.rates.size() != cursor.frames.size())
        return refuse(QStringLiteral("there are %1 rates for %2 frames")
                          .arg(cursor.rates.size())
                          .arg(cursor.frames.size()));
    AniContent content;
    for (qsizetype i = 0; i < cursor.frames.size(); ++i) {
        QByteArray bytes = encodeIconFamily(cursor.frames[i]);
        if (bytes.isEmpty()) return refuse(QStringLiteral("frame %1 cannot be encoded").arg(i));
        if (bytes.size() & 1) bytes.append('\0');
        content.frames.append(bytes);
    }
    content.sequence = playedSteps(cursor);
    // A step outside the frame list gets rate 0 instead of an out-of-range read; the step itself
    // is passed on unchanged for encodeAniContent to judge.
    for (int frame : content.sequence)
        content.rates.append(frame >= 0 && frame < cursor.rates.size() ? cursor.rates[frame] : 0);
    if (!cursor.title.isEmpty()) content.title = cursor.title.toLatin1();
    if (!cursor.author.isEmpty()) content.author = cursor.author.toLatin1();
    return encodeAniContent(content, reason);
}

} // namespace pv

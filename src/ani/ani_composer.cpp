/*
 * Builds the frame list of an animated cursor and writes it out, keeping the state in AniComposer
 * and showing messages through the Editor's dialogs. setFolder fills m_files, the add commands
 * turn those names into full paths in frames, and the free function cmdCreate_Click checks the
 * finished composer and writes the file. Form_Load takes over the document's size and the stored
 * drive and folder; until it runs, previews are 32 x 32 and the folder is the constructor's
 * choice. Drive and folder go back to the settings only through drDir_MouseUp.
 */
#include "ani/ani_composer.h"

#include "document/recent_files.h"
#include "files/document_file.h"
#include "files/paths.h"
#include "files/save_commands.h"
#include "formats/ani_reader.h"
#include "formats/ani_writer.h"
#include "formats/picture_loader.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStorageInfo>

namespace pv {
namespace {

const QString Root = QStringLiteral("/");

void tell(Editor& e, const QString& text, Dialogs::Icon icon) {
    e.dialogs.message(text, QString::fromLatin1(AniMessageTitle), Dialogs::Buttons::Ok, icon);
}

bool isReadableFolder(const QString& path) {
    const QFileInfo info(path);
    // On a folder the execute permission is the right to reach its entries; with read permission
    // alone the names could be listed but the files not opened.
    return !path.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable();
}

} // namespace

QStringList availableDrives() {
    QStringList mounts;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString path = volume.rootPath();
        if (path.startsWith(QLatin1String("/media/")) || path.startsWith(QLatin1String("/mnt/")))
            mounts.append(path);
    }
    mounts.sort();
    mounts.removeDuplicates();
    // Added after the sort so that the root stays first. It matches neither prefix above, so it
    // cannot appear twice.
    mounts.prepend(Root);
    return mounts;
}

AniComposer::AniComposer(Editor& e, QStringList drives) : m_editor(e), m_drives(std::move(drives)) {
    if (m_drives.isEmpty()) m_drives.append(Root);
    // m_folder must not stay empty, because folderListing climbs from it until it meets Root.
    if (!setFolder(QDir::currentPath()) && !setFolder(Root)) m_folder = Root;
    // The drive that holds the start folder: the longest mount point over it.
    m_drive = Root;
    // The added slash keeps /mnt/usb from claiming /mnt/usb2. For /mnt/usb/cur the mount /mnt/usb
    // wins, being longer than "/". Root itself never passes the prefix test, which is why it is
    // set beforehand as the fallback.
    for (const QString& d : m_drives)
        if ((m_folder == d || m_folder.startsWith(d + QLatin1Char('/'))) &&
            d.size() > m_drive.size())
            m_drive = d;
}

void AniComposer::Form_Load() {
    frames.clear();
    selectedFrame = -1;
    txtInterval = QStringLiteral("10");
    m_previewSize = QSize(m_editor.doc.IconWidth, m_editor.doc.IconHeight);
    SettingsStore& s = m_editor.settings;
    const QString drive = s.read(DialogSection, ComposerDriveKey);
    // The drive goes before the folder, because drvDrive_Change moves to the drive's root and
    // would overwrite a restored folder. If the stored folder is gone, setFolder refuses it and
    // the folder set here stays.
    if (m_drives.contains(drive)) drvDrive_Change(drive);
    setFolder(s.read(DialogSection, ComposerDirKey));
}

void AniComposer::drvDrive_Change(const QString& drive) {
    // Not checked against m_drives here; Form_Load does that for the stored value.
    m_drive = drive;
    if (!setFolder(drive)) {
        m_drive = Root;
        setFolder(Root);
    }
}

bool AniComposer::setFolder(const QString& path) {
    // Tested before anything is assigned, so a refusal leaves folder, file list and selection as
    // they were.
    if (!isReadableFolder(path)) return false;
    m_folder = LongFileName(path);
    const QDir dir(m_folder);
    m_files = dir.entryList({QStringLiteral("*.cur")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // The old index would point at an unrelated name in the new list.
    selectedFile = -1;
    return true;
}

QStringList AniComposer::folderListing() const {
    QStringList entries;
    QString at = m_folder;
    // For /mnt/usb this prepends /mnt/usb, /mnt and then "/", giving the ancestors from the root
    // down; the subfolders follow.
    for (;;) {
        entries.prepend(at);
        if (at == Root) break;
        at = QFileInfo(at).absolutePath();
    }
    const QDir dir(m_folder);
    for (const QString& name :
         dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        entries.append(dir.filePath(name));
    return entries;
}

void AniComposer::drDir_MouseUp() {
    SettingsStore& s = m_editor.settings;
    s.write(DialogSection, ComposerDirKey, m_folder);
    s.write(DialogSection, ComposerDriveKey, m_drive);
}

void AniComposer::cmdAdd_Click() {
    // Also covers the -1 that setFolder leaves, so after a change of folder a file has to be
    // picked again.
    if (selectedFile < 0 || selectedFile >= m_files.size()) {
        tell(m_editor, QString::fromLatin1(NoFileToAdd), Dialogs::Icon::Exclamation);
        return;
    }
    // The path is joined now, so a later change of folder does not affect frames already listed.
    // Duplicates are kept, which lets one picture appear several times in the animation.
    frames.append(framePath(m_files[selectedFile]));
}

void AniComposer::cmdAddAll_Click() {
    for (const QString& name : m_files)
        frames.append(framePath(name));
}

void AniComposer::cmdDelete_Click() {
    const int i = selectedFrame;
    if (i < 0 || i >= frames.size()) return;
    frames.removeAt(i);
    // Here i is the position before the removal: deleting frame 2 of 0..3 selects frame 1.
    if (i > 0)
        selectedFrame = i - 1;
    else if (i + 1 < frames.size())
        selectedFrame = i + 1;
    else
        selectedFrame = frames.isEmpty() ? -1 : 0;
}

void AniComposer::cmdDeleteAll_Click() {
    frames.clear();
    selectedFrame = -1;
}

std::optional<QImage> AniComposer::fleFile_Click(int index) {
    if (index < 0 || index >= m_files.size()) return std::nullopt;
    // Selected even if the preview then fails, so cmdAdd_Click can still add a file that cannot be
    // shown; composerFramesPlay checks it before Create writes anything.
    selectedFile = index;
    return preview(framePath(m_files[index]));
}

std::optional<QImage> AniComposer::lstFiles_Click(int index) {
    if (index < 0 || index >= frames.size()) return std::nullopt;
    selectedFrame = index;
    return preview(frames[index]);
}

QString AniComposer::framePath(const QString& name) const {
    return m_folder.endsWith(QLatin1Char('/')) ? m_folder + name
                                               : m_folder + QLatin1Char('/') + name;
}

std::optional<QImage> AniComposer::preview(const QString& path) const {
    const LoadedPicture loaded = loadPicture(path, RGB(255, 255, 255));
    if (!loaded.ok()) return std::nullopt;
    // The canvas has the document's size whatever the picture measures. Nothing is scaled, so a
    // smaller picture sits at the top left with white around it.
    QImage shown(m_previewSize, QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    painter.drawImage(0, 0, loaded.image); // a larger picture is cut at the right and bottom
    return shown;
}

std::optional<quint32> composerRate(Editor& e, const AniComposer& composer) {
    // txtInterval is still the text as typed; checkAniInput both judges it and yields the rate.
    const AniRate check = checkAniInput(composer.txtInterval, composer.frames.size());
    switch (check.problem) {
    case AniProblem::None:
        return check.rate;
    case AniProblem::IntervalBelowOne:
        tell(e, e.lang.msg(30), Dialogs::Icon::Critical);
        return {};
    case AniProblem::NoFrames:
        tell(e, e.lang.msg(31), Dialogs::Icon::Exclamation);
        return {};
    // The remaining problems have no numbered message, so the check's own reason is shown.
    default:
        tell(e, check.reason, Dialogs::Icon::Critical);
        return {};
    }
}

bool composerFramesPlay(Editor& e, const AniComposer& composer) {
    for (int i = 0; i < composer.frames.size(); ++i) {
        const QString& path = composer.frames[i];
        const QString name = QFileInfo(path).fileName();
        QString error;
        const QByteArray bytes = readAniBytes(path, &error);
        if (!error.isEmpty()) {
            // The file name is put in front only when the reader's text lacks it, so that the user
            // can tell which frame failed without reading the name twice.
            tell(e, error.contains(name) ? error : name + QStringLiteral(": ") + error,
                 Dialogs::Icon::Critical);
            return false;
        }
        const AniFrameImage frame = decodeAniFrame(bytes);
        // In the message below the frame number, counted from 0, is filled in first. Name and
        // reason then go in together, so a "%3" inside a file name is left alone.
        if (frame.ok()) continue;
        // Worded as the viewer words a frame it cannot play.
        tell(e,
             commandErrorText(ErrInvalidPicture,
                              QStringLiteral("frame %1, %2, is %3").arg(i).arg(name, frame.error)),
             Dialogs::Icon::Critical);
        return false;
    }
    return true;
}

std::optional<QString> cmdCreate_Click(Editor& e, const AniComposer& composer) {
    // Both checks run before the save dialog, so the user is not asked for a name when the frames
    // or the interval would be refused.
    const std::optional<quint32> rate = composerRate(e, composer);
    if (!rate) return {};
    // A frame the pointer cannot show would make a file that plays nothing.
    if (!composerFramesPlay(e, composer)) return {};

    Dialogs::FileRequest request;
    request.filter = QString::fromLatin1(AniFilter);
    request.fileName = QStringLiteral("My Ani");
    request.folder = e.settings.read(DialogSection, AniDirKey);
    const auto choice = e.dialogs.saveFile(request);
    if (!choice) return {};
    // The folder is remembered as soon as the dialog is accepted, even if the writing then fails.
    e.settings.write(DialogSection, AniDirKey, folderPart(choice->path));
    if (choice->path.isEmpty()) return {};

    // This takes the paths, not the bytes checked above, so a file may have changed since and the
    // outcome needs its own test.
    const AniOutcome written = writeAniFile(choice->path, composer.framePaths(), *rate);
    if (!written.ok()) {
        tell(e, written.reason, Dialogs::Icon::Critical);
        return {};
    }
    return choice->path;
}

void mnuAni_Click(Editor& e) { e.dialogs.composeAnimatedCursor(e); }

} // namespace pv

#pragma once
// The rules of the animated-cursor composer, without its widgets: the drive,
// folder and "*.cur" file lists, the frame list with its add and delete
// rules, the preview, the interval, and Create.
//
// The frame list holds each frame's full path, so frames of several folders
// mix; the window shows their names.

#include "document/editor.h"

#include <QImage>
#include <QSize>
#include <QStringList>
#include <optional>

namespace pv {

inline constexpr char AniDirKey[] = "cdAniDirSetting";
inline constexpr char ComposerDirKey[] = "drDirSetting";
inline constexpr char ComposerDriveKey[] = "drvDriveSetting";
inline constexpr char AniFilter[] = "Animated Cursors (*.ani)|*.ani";
// The animated-cursor windows title their messages with blanks around the name.
inline constexpr char AniMessageTitle[] = " Pixelvane ";
inline constexpr char NoFileToAdd[] = "You must select a file to add !";

// The drive list of this platform: the file system's root, then every mount
// point under /media and /mnt, in that order.
QStringList availableDrives();

class AniComposer {
  public:
    explicit AniComposer(Editor& e, QStringList drives = availableDrives());

    // Load: an empty frame list, the preview at the document's size, the
    // interval "10", then the stored drive and folder (each ignored when it
    // is no longer there).
    void Form_Load();

    // --- drive and folder --------------------------------------------------
    const QStringList& drives() const { return m_drives; }
    const QString& drive() const { return m_drive; }
    // The folder becomes the drive's root; a drive that cannot be read puts
    // the list back on "/".
    void drvDrive_Change(const QString& drive);
    const QString& folder() const { return m_folder; }
    // False, and nothing changes, for a path that is not a readable folder.
    bool setFolder(const QString& path);
    // The folder list: the folder's ancestors from the root, the folder, its
    // subfolders (hidden ones left out).
    QStringList folderListing() const;
    // A release of the mouse on the folder list remembers the folder and drive.
    void drDir_MouseUp();

    // --- files and frames --------------------------------------------------
    // The "*.cur" files of the folder (any letter case), by name, as read
    // when the folder was last set.
    const QStringList& files() const { return m_files; }
    int selectedFile = -1;
    QStringList frames; // lstFiles: full paths
    int selectedFrame = -1;
    QString txtInterval = QStringLiteral("10");

    void cmdAdd_Click();
    void cmdAddAll_Click();
    // Removes the selected frame and selects the one before it, else the one
    // now in its place, else nothing.
    void cmdDelete_Click();
    void cmdDeleteAll_Click();

    // The previews: the picture at the document's size on white, or nothing
    // when the file cannot be shown (the preview then stays as it was).
    std::optional<QImage> fleFile_Click(int index);
    std::optional<QImage> lstFiles_Click(int index);
    QSize previewSize() const { return m_previewSize; }

    // A file of the current folder by its name.
    QString framePath(const QString& name) const;
    const QStringList& framePaths() const { return frames; }

    Editor& editor() { return m_editor; }

  private:
    std::optional<QImage> preview(const QString& path) const;

    Editor& m_editor;
    QStringList m_drives;
    QString m_drive;
    QString m_folder;
    QStringList m_files;
    QSize m_previewSize{32, 32};
};

// The checks Create makes first: the interval (message 30), the frames
// (message 31) and the rate's range, each refusal shown. The rate in 1/60 s.
std::optional<quint32> composerRate(Editor& e, const AniComposer& composer);

// Every frame read as the player reads it; the first that cannot be read, or
// is no icon or cursor, is shown ("Error # 481 - frame 2, b.cur, is not an
// icon or cursor: ...") and gives false.
bool composerFramesPlay(Editor& e, const AniComposer& composer);

// Create: the interval (message 30) and frame (message 31) checks, every
// frame read as a cursor, the save dialog under "cdAniDirSetting", then the
// frames measured and the file written. The written path, or nothing when
// the command stopped (a reason has then been shown, or the dialog was
// cancelled).
std::optional<QString> cmdCreate_Click(Editor& e, const AniComposer& composer);

// The menu item mnuAni (Ctrl+R): the composer, loaded afresh, until the user
// leaves it.
void mnuAni_Click(Editor& e);

} // namespace pv

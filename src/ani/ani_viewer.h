#pragma once
// The rules of the animated-cursor viewer, without its widgets.

#include "ani/ani_player.h"
#include "document/editor.h"

#include <optional>

namespace pv {

inline constexpr char ViewAniDirKey[] = "cdViewAniDirSetting";
inline constexpr char ViewAniIndexKey[] = "cdViewAniIndexSetting";

// Open, up to the playing: the open dialog with the stored folder and filter
// index (applied only when both are stored), both remembered once a file is
// chosen. The chosen path, or nothing when cancelled.
std::optional<QString> cmdOpen_Click(Editor& e);

// Loads the file into the player; a file the reader refuses is reported as
// "Error # 481 - <reason>" and gives false.
bool loadForViewing(Editor& e, AniPlayer& player, const QString& path);

// The menu item nmuAni (Ctrl+W): the viewer, until the user leaves it.
void nmuAni_Click(Editor& e);

} // namespace pv

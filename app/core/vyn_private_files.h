#pragma once
// Everything the program writes is its user's alone: the data and cache folders are owner-only
// (0700) and so is every file in them (0600).

#include <QString>

// Sets the process's file-creation mask to 077, then makes the per-user data and cache folders, and
// everything already in them, owner-only. Called once at the start of each program.
void vynMakeFilesPrivate();

// Makes one folder and everything under it owner-only (folders 0700, other files 0600); symbolic
// links are not followed. Nothing happens when the folder does not exist.
void vynMakeTreePrivate(const QString &folder);

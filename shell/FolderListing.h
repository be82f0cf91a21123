// A folder's entries in an order of our own: the file system lists in no fixed order.
#pragma once

#include <QString>
#include <QStringList>

// Folders, or files; a link counts as what it leads to, as QDir counts it.
enum class EntryKind { Folders, Files };

// The entries of the kind asked for, hidden ones left out, sorted by name with letter
// case ignored (exact order only between names that differ in case alone). Names that a
// path text cannot address are left out: Windows-1252 cannot hold them, or they hold a
// backslash.
QStringList sortedEntries(const QString& folder, EntryKind kind);

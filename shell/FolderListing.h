// A folder's entries in an order of our own: the file system lists in no fixed order.
#pragma once

#include <QDir>
#include <QStringList>

// The entries of the kind asked for, hidden ones left out, sorted by name with letter
// case ignored (exact order only between names that differ in case alone). Names that a
// path text cannot address are left out: Windows-1252 cannot hold them, or they hold a
// backslash.
enum class EntryKind { Folders, Files };
QStringList sortedEntries(const QString& folder, EntryKind kind);

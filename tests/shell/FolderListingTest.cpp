// A folder's entries as the launcher and the workbench list them: every kind of entry a
// folder can hold, and the order of names over every Windows-1252 character.
#include "shell/FolderListing.h"

#include "platform/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

class FolderListingTest : public ::testing::Test {
protected:
    // Not QTemporaryDir::filePath, which takes a name that begins with ':' for no file's.
    QString path(const QString& name) const { return dir.path() + '/' + name; }

    void makeFolder(const QString& name) const { ASSERT_TRUE(QDir(dir.path()).mkpath(name)); }

    // A name of these very bytes; QTemporaryDir cannot remove one that is no UTF-8.
    void makeRawFolder(const QByteArray& name)
    {
        rawFolders.push_back(QFile::encodeName(dir.path()) + '/' + name);
        ASSERT_EQ(::mkdir(rawFolders.back().constData(), 0755), 0);
    }
    ~FolderListingTest() override
    {
        for (const QByteArray& folder : rawFolders)
            ::rmdir(folder.constData());
    }

    void writeFile(const QString& name) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    void link(const QString& target, const QString& name) const
    {
        ASSERT_TRUE(QFile::link(path(target), path(name)));
    }

    QTemporaryDir dir;
    std::vector<QByteArray> rawFolders;
};

// Each name ordered by case ignored, and exactly among those equal when it is.
QStringList sortedAsNames(QStringList names)
{
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int ignoringCase = a.compare(b, Qt::CaseInsensitive);
        return ignoringCase != 0 ? ignoringCase < 0 : a < b;
    });
    return names;
}

TEST_F(FolderListingTest, ListsFoldersOrFilesAsQDirCountsThem)
{
    makeFolder("folder");
    makeFolder("Folder \xC3\xA9");  // é, which Windows-1252 holds
    makeFolder(".hidden");
    makeFolder("back\\slash");
    makeFolder("omega \xCE\xA9");  // no Windows-1252 character
    makeRawFolder("\xEF\xBB\xBF" "byte order mark first");
    makeRawFolder("lone \xE9");  // no UTF-8
    writeFile("file");
    writeFile(".hidden.bmp");
    writeFile("euro \xE2\x82\xAC");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0644), 0);
    link("folder", "link to folder");
    link("file", "link to file");
    link("fifo", "link to fifo");
    link("gone", "broken link");
    link("folder", ".hidden link");

    const struct {
        const char* name;
        EntryKind kind;
        QDir::Filters filter;
        QStringList listed;
    } cases[] = {
        {"folders", EntryKind::Folders, QDir::Dirs,
         {"folder", "Folder \xC3\xA9", "link to fifo", "link to folder"}},
        {"files", EntryKind::Files, QDir::Files, {"euro \xE2\x82\xAC", "file", "link to fifo", "link to file"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sortedEntries(dir.path(), c.kind), c.listed);
        // The same entries as QDir lists, less those no path text can name.
        QStringList byQDir = QDir(dir.path()).entryList(c.filter | QDir::NoDotAndDotDot);
        byQDir.removeIf([](const QString& name) {
            return name.contains('\\') || Cp1252::toUnicode(Cp1252::fromUnicode(name)) != name;
        });
        EXPECT_EQ(sortedEntries(dir.path(), c.kind), sortedAsNames(byQDir));
    }
}

TEST_F(FolderListingTest, OrdersEveryWindows1252NameByCaseIgnored)
{
    QStringList names;
    for (int byte = 1; byte < 256; ++byte) {
        if (byte == '/' || byte == '\\' || byte == '.')
            continue;
        const std::string letter(1, char(byte));
        for (const std::string& name : {letter, letter + "b", "A" + letter, letter + letter})
            names.push_back(Cp1252::toUnicode(name));
    }
    names.removeDuplicates();
    for (const QString& name : names)
        writeFile(name);
    EXPECT_EQ(sortedEntries(dir.path(), EntryKind::Files), sortedAsNames(names));
}

TEST_F(FolderListingTest, AMissingFolderListsNothing)
{
    EXPECT_TRUE(sortedEntries(path("gone"), EntryKind::Folders).isEmpty());
    writeFile("file");
    EXPECT_TRUE(sortedEntries(path("file"), EntryKind::Files).isEmpty());
}

}  // namespace

// The plot's file: refused before the run wherever the picture cannot go,
// never replacing anything but a plain file, and written whole at the end
// or not at all.
#include "cli/plot_file.h"

#include "cli/argument_text.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <functional>
#include <ostream>
#include <variant>

namespace tarvelo::cli {
namespace {

QByteArray Name(const QString& path)
{
    return QFile::encodeName(path);
}

// What lies at the path, without following a link: 'f' a plain file, 'd' a
// folder, 'p' a pipe, 'c' a character device, 'l' a link, '-' nothing.
char KindAt(const QString& path)
{
    struct stat status {};
    if (::lstat(Name(path).constData(), &status) != 0)
        return '-';
    if (S_ISREG(status.st_mode))
        return 'f';
    if (S_ISDIR(status.st_mode))
        return 'd';
    if (S_ISFIFO(status.st_mode))
        return 'p';
    if (S_ISCHR(status.st_mode))
        return 'c';
    return S_ISLNK(status.st_mode) ? 'l' : '?';
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// Each entry of the folder with what it is: "aula.png l", "null c".
QStringList EntryKinds(const QString& folder)
{
    QStringList kinds;
    for (const QString& name : Entries(folder))
        kinds << name + QLatin1Char(' ') + QLatin1Char(KindAt(folder + QLatin1Char('/') + name));
    return kinds;
}

// A character device like /dev/null, made in the test's own folder, so a
// fault replaces nothing of the system's. Only root may make one.
bool MakeNullDevice(const QString& path)
{
    return ::mknod(Name(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

struct Refused {
    const char* name;
    // Makes what lies at the path; false when this machine cannot.
    std::function<bool(const QString& folder, const QString& path)> make;
    char kind; // what lies at the path, before and after
};

void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

class RefusedPlotFile : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedPlotFile, SaysWhyAndLeavesThePathAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("aula.png"));
    if (!GetParam().make(dir.path(), path))
        GTEST_SKIP() << "only root may make a device node";
    const QStringList before = EntryKinds(dir.path());

    const auto opened = PlotFile::Open(path);
    ASSERT_TRUE(std::holds_alternative<QString>(opened));
    const QString complaint = std::get<QString>(opened);
    EXPECT_TRUE(complaint.startsWith(QStringLiteral("«%1» não é um ficheiro comum").arg(path))) << complaint.toStdString();
    EXPECT_FALSE(complaint.contains(QLatin1Char('\n')));
    EXPECT_EQ(KindAt(path), GetParam().kind);
    // A link's target too.
    EXPECT_EQ(EntryKinds(dir.path()), before);
    QFile target(dir.filePath(QStringLiteral("passwd")));
    if (target.open(QIODevice::ReadOnly)) {
        EXPECT_EQ(target.readAll(), "root:x:0:0");
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, RefusedPlotFile,
    ::testing::Values(
        Refused{"Folder", [](const QString&, const QString& path) { return QDir().mkdir(path); }, 'd'},
        Refused{"Pipe",
                [](const QString&, const QString& path) { return ::mkfifo(Name(path).constData(), 0666) == 0; },
                'p'},
        Refused{"LinkToAPipe",
                [](const QString& folder, const QString& path) {
                    const QString pipe = folder + QStringLiteral("/pipe");
                    return ::mkfifo(Name(pipe).constData(), 0666) == 0 && QFile::link(pipe, path);
                },
                'l'},
        // A link is never followed, whatever it points to: were it, a link
        // planted in a shared folder would have root replace its target.
        Refused{"LinkToAFile",
                [](const QString& folder, const QString& path) {
                    QFile target(folder + QStringLiteral("/passwd"));
                    return target.open(QIODevice::WriteOnly) && target.write("root:x:0:0") == 10 &&
                           target.flush() && QFile::link(target.fileName(), path);
                },
                'l'},
        Refused{"DanglingLink",
                [](const QString& folder, const QString& path) {
                    return QFile::link(folder + QStringLiteral("/nao-existe"), path);
                },
                'l'},
        Refused{"Device", [](const QString&, const QString& path) { return MakeNullDevice(path); }, 'c'},
        Refused{"LinkToADevice",
                [](const QString& folder, const QString& path) {
                    const QString device = folder + QStringLiteral("/null");
                    return MakeNullDevice(device) && QFile::link(device, path);
                },
                'l'}),
    [](const ::testing::TestParamInfo<Refused>& info) { return info.param.name; });

// Paths where nothing can be written, whatever lies there.
TEST(PlotFile, RefusesWhereNoFileCanBeMade)
{
    QTemporaryDir dir;
    const QString tooLong = dir.filePath(QString(252, QLatin1Char('a')) + QStringLiteral(".png"));
    for (const QString& path : {dir.filePath(QStringLiteral("não-existe/aula.png")), tooLong,
                                QStringLiteral("/proc/aula.png")}) {
        const auto opened = PlotFile::Open(path);
        ASSERT_TRUE(std::holds_alternative<QString>(opened)) << path.toStdString();
        EXPECT_EQ(std::get<QString>(opened), PlotNotWritten(path));
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_TRUE(Entries(dir.path()).isEmpty());
}

TEST(PlotFile, ReplacesAPlainFileOnlyWhenCommitted)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("aula.svg"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("antes");
    old.close();

    auto opened = PlotFile::Open(path);
    ASSERT_TRUE(std::holds_alternative<PlotFile>(opened));
    PlotFile& file = std::get<PlotFile>(opened);
    EXPECT_TRUE(file.IsSvg());
    file.device().write("<svg/>");
    QFile shown(path);
    ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
    EXPECT_EQ(shown.readAll(), "antes") << "replaced before the picture was whole";
    shown.close();

    ASSERT_TRUE(file.Commit());
    ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
    EXPECT_EQ(shown.readAll(), "<svg/>");
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("aula.svg")});
}

// A name that is not UTF-8 is written under its own bytes, not under a
// name with U+FFFD in their place (which might be another file's).
TEST(PlotFile, WritesUnderTheBytesGiven)
{
    QTemporaryDir dir;
    const QByteArray name = Name(dir.path()) + "/bad\xff\xfe.svg";
    auto opened = PlotFile::Open(ArgumentText(name.toStdString()));
    ASSERT_TRUE(std::holds_alternative<PlotFile>(opened));
    PlotFile& file = std::get<PlotFile>(opened);
    file.device().write("<svg/>");
    ASSERT_TRUE(file.Commit());

    struct stat status {};
    EXPECT_EQ(::lstat(Name(dir.filePath(QStringLiteral("bad\uFFFD\uFFFD.svg"))).constData(), &status), -1);
    ASSERT_EQ(::lstat(name.constData(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(status.st_size, 6);
    // Qt's own removal of the folder cannot name it.
    EXPECT_EQ(::unlink(name.constData()), 0);
}

TEST(PlotFile, LeavesNothingWhenTheRunStops)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("aula.png"));
    {
        auto opened = PlotFile::Open(path);
        ASSERT_TRUE(std::holds_alternative<PlotFile>(opened));
        std::get<PlotFile>(opened).device().write("meio");
    }
    EXPECT_TRUE(Entries(dir.path()).isEmpty());
}

TEST(PlotFile, DoesNotCommitOverWhatThePathBecameMeanwhile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("aula.png"));
    auto opened = PlotFile::Open(path);
    ASSERT_TRUE(std::holds_alternative<PlotFile>(opened));
    PlotFile& file = std::get<PlotFile>(opened);
    file.device().write("png");
    ASSERT_EQ(::mkfifo(Name(path).constData(), 0666), 0);

    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(KindAt(path), 'p');
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("aula.png")});
}

} // namespace
} // namespace tarvelo::cli

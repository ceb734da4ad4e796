#include "cli/plot_file.h"

#include "cli/argument_text.h"
#include "cli/said.h"

#include <QFile>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>

namespace tarvelo::cli {
namespace {

// What lies at the path, the last step not followed; nothing when nothing
// is there. Were a link followed, the picture would land wherever it
// points, which whoever planted it chose.
std::optional<struct stat> WhatLiesAt(const QByteArray& name)
{
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0)
        return std::nullopt;
    return status;
}

// Nothing yet or a plain file: the only things a picture may replace.
bool MayBeReplaced(const std::optional<struct stat>& found)
{
    return !found || S_ISREG(found->st_mode);
}

QByteArray FolderOf(const QByteArray& name)
{
    const qsizetype slash = name.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : name.left(slash);
}

// The temporary file's name is short, so the final name is measured itself.
bool NameFits(const QByteArray& name)
{
    const long longest = ::pathconf(FolderOf(name).constData(), _PC_NAME_MAX);
    return longest < 0 || name.size() - name.lastIndexOf('/') - 1 <= longest;
}

// A new file beside the final one, which proves the folder takes a file;
// made with O_EXCL, so it is never anything that was there before. The
// umask gives it the rights a new file has; a file it replaces keeps its
// own.
int MakeTemporaryFile(const QByteArray& folder, const struct stat* replaced, QByteArray& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + "/.tarvelo-" + QByteArray::number(QRandomGenerator::system()->generate(), 16);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (replaced)
                (void)::fchmod(fd, replaced->st_mode & 07777);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

QString NotAPlainFile(const QString& path)
{
    return Said(
        Filled(Text("{path} não é um ficheiro comum; o gráfico não foi escrito"), {{"path", Std(Quoted(path))}}));
}

} // namespace

QString PlotNotWritten(const QString& path)
{
    return Said(Filled(Text("não foi possível escrever o gráfico em {path}"), {{"path", Std(Quoted(path))}}));
}

std::variant<PlotFile, QString> PlotFile::Open(const QString& path)
{
    const QByteArray name = ArgumentBytes(path);
    const std::optional<struct stat> found = WhatLiesAt(name);
    if (!MayBeReplaced(found))
        return NotAPlainFile(path);
    if (!NameFits(name))
        return PlotNotWritten(path);
    QByteArray temporaryName;
    const int fd = MakeTemporaryFile(FolderOf(name), found ? &*found : nullptr, temporaryName);
    if (fd < 0)
        return PlotNotWritten(path);
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        ::unlink(temporaryName.constData());
        return PlotNotWritten(path);
    }
    return PlotFile(path, name, std::move(temporaryName), std::move(file));
}

PlotFile::PlotFile(QString path, QByteArray name, QByteArray temporaryName, std::unique_ptr<QFile> file)
    : path_(std::move(path)), name_(std::move(name)), temporaryName_(std::move(temporaryName)), file_(std::move(file))
{
}
PlotFile::PlotFile(PlotFile&&) noexcept = default;

PlotFile::~PlotFile()
{
    Discard();
}

void PlotFile::Discard()
{
    if (!file_)
        return;
    file_->close();
    file_.reset();
    ::unlink(temporaryName_.constData());
}

bool PlotFile::IsSvg() const
{
    return path_.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

QIODevice& PlotFile::device()
{
    return *file_;
}

bool PlotFile::Commit()
{
    // On disk before it takes the old file's place, so a crash leaves one
    // or the other whole.
    const bool written = file_->flush() && ::fsync(file_->handle()) == 0 && file_->error() == QFileDevice::NoError;
    // rename() never follows a link in the last step: whatever the path has
    // become by then, at worst that entry itself is replaced.
    if (!written || !MayBeReplaced(WhatLiesAt(name_)) ||
        ::rename(temporaryName_.constData(), name_.constData()) != 0) {
        Discard();
        return false;
    }
    file_->close();
    file_.reset();
    return true;
}

} // namespace tarvelo::cli

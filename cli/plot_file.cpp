#include "cli/plot_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace tarvelo::cli {
namespace {

// Nothing there yet, or a plain file, the path followed through any links:
// the only things a picture may replace.
bool IsNothingOrPlainFile(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode);
}

// Qt shortens the temporary file's name to fit the folder, so the final
// name is measured itself.
bool NameFits(const QString& path)
{
    const QFileInfo info(path);
    const long longest = ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
    return longest < 0 || QFile::encodeName(info.fileName()).size() <= longest;
}

QString NotAPlainFile(const QString& path)
{
    return QStringLiteral("«%1» não é um ficheiro comum; o gráfico não foi escrito").arg(path);
}

} // namespace

QString PlotNotWritten(const QString& path)
{
    return QStringLiteral("não foi possível escrever o gráfico em «%1»").arg(path);
}

std::variant<PlotFile, QString> PlotFile::Open(const QString& path)
{
    if (!IsNothingOrPlainFile(path))
        return NotAPlainFile(path);
    // QSaveFile makes its temporary file beside the final one now, which
    // proves the folder takes a new file of (nearly) that name; the final
    // file appears only at Commit.
    auto file = std::make_unique<QSaveFile>(path);
    if (!NameFits(path) || !file->open(QIODevice::WriteOnly))
        return PlotNotWritten(path);
    return PlotFile(path, std::move(file));
}

PlotFile::PlotFile(QString path, std::unique_ptr<QSaveFile> file) : path_(std::move(path)), file_(std::move(file)) {}
PlotFile::PlotFile(PlotFile&&) noexcept = default;
PlotFile& PlotFile::operator=(PlotFile&&) noexcept = default;
PlotFile::~PlotFile() = default;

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
    if (!IsNothingOrPlainFile(path_)) {
        file_->cancelWriting();
        return false;
    }
    return file_->commit();
}

} // namespace tarvelo::cli

// Build-time tool: makes the Traditional Chinese user guide from the Simplified
// Chinese HTML page with the same OpenCC conversion the program's texts use.
// Usage: mzc216-help-traditional SIMPLIFIED.html TRADITIONAL.html

#include "core/i18n/traditional.h"
#include "core/project/atomic_file_writer.h"

#include <QFile>
#include <QString>
#include <cstdio>

namespace {

// The guide is a few tens of kilobytes; anything far larger is not a guide.
constexpr qint64 maxPageBytes = 4 * 1024 * 1024;

int fail(const QString& message) {
    std::fprintf(stderr, "mzc216-help-traditional: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        return fail(QStringLiteral("usage: mzc216-help-traditional SIMPLIFIED.html TRADITIONAL.html"));
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        return fail(QStringLiteral("cannot read %1: %2").arg(source, in.errorString()));
    }
    if (in.size() > maxPageBytes) {
        return fail(QStringLiteral("%1 is larger than %2 bytes").arg(source).arg(maxPageBytes));
    }
    QString page = mzc::toTraditional(QString::fromUtf8(in.readAll()));
    page.replace(QLatin1String("lang=\"zh-Hans\""), QLatin1String("lang=\"zh-Hant\""));
    if (const auto error = mzc::writeFileAtomically(target, page.toUtf8())) {
        return fail(QStringLiteral("cannot write %1: %2").arg(target, *error));
    }
    return 0;
}

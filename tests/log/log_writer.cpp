// Appends records to the programming log given as its argument until it is
// killed, printing the id of each record once the log has kept it.
#include "core/log/programming_log.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        return 2;
    }
    const auto database = mzc::LogDatabase::fromText(QString::fromLocal8Bit(argv[1]));
    if (!std::holds_alternative<mzc::LogDatabase>(database)) {
        return 2;
    }
    auto opened = mzc::ProgrammingLog::open(std::get<mzc::LogDatabase>(database));
    if (!std::holds_alternative<std::unique_ptr<mzc::ProgrammingLog>>(opened)) {
        std::fprintf(stderr, "%s\n", qPrintable(std::get<QString>(opened)));
        return 1;
    }
    auto& log = *std::get<std::unique_ptr<mzc::ProgrammingLog>>(opened);
    for (int n = 0;; ++n) {
        mzc::LogEntry entry;
        entry.customer = QStringLiteral("killed writer");
        entry.unitValues.unit = QString::number(n);
        entry.detail = QString(200, QLatin1Char('x'));
        if (log.append(entry)) {
            return 1;
        }
        std::printf("%lld\n", static_cast<long long>(entry.id));
        std::fflush(stdout);
    }
}

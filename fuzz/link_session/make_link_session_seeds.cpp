// Writes the seed corpus of fuzz_link_session into the folder given: good and
// faulty reads and writes, each once as written (the virtual radio answering)
// and once as played, with every answer of the radio spelled out as the bytes
// it put on the line, so that the fuzzer finds the radio's bytes to mutate.
// Prints each seed's name and the results of its sessions.

#include "core/link/link_protocol.h"
#include "link_run.h"
#include "link_script.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <vector>

using namespace mzc;
using namespace mzc::fuzz;

namespace {

constexpr std::uint8_t stateShifted(InitialState state) {
    return static_cast<std::uint8_t>(static_cast<int>(state) << Setup::stateShift);
}

QString resultNames(const QList<SessionResult>& results) {
    QStringList names;
    for (const SessionResult result : results) {
        switch (result) {
        case SessionResult::Success:
            names << QStringLiteral("success");
            break;
        case SessionResult::CommunicationError:
            names << QStringLiteral("communication-error");
            break;
        case SessionResult::BandRefused:
            names << QStringLiteral("band-refused");
            break;
        case SessionResult::OutOfBand:
            names << QStringLiteral("out-of-band");
            break;
        }
    }
    return names.join(u' ');
}

bool save(const QDir& folder, const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Saves the script and its transcript; false when a file could not be written.
bool writeSeed(const QDir& folder, const QString& name, const LinkScriptWriter& script) {
    LinkScriptWriter transcript(0);
    LinkRun run(script.bytes(), &transcript);
    run.play();
    std::printf("%-28s %s\n", qPrintable(name), qPrintable(resultNames(run.results())));
    return save(folder, name, script.bytes()) &&
           save(folder, name + QStringLiteral("-bytes"), transcript.bytes());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_link_session_seeds FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "make_link_session_seeds: cannot create %s\n", argv[1]);
        return 1;
    }
    const auto radio = [](LinkScriptWriter script, int answers) {
        for (; answers > 0; answers -= radioAnswerLimit) {
            script.event(LinkEvent::RadioAnswer, std::min(answers, radioAnswerLimit) - 1);
        }
        return script;
    };
    const auto blinkToIdle = [](LinkScriptWriter script) {
        return script.event(LinkEvent::BlinkTick, LinkSession::blinkTickLimit);
    };
    const std::uint8_t read = 0;
    const std::uint8_t write = Setup::firstSessionWrites;
    const std::uint8_t oneChannel = stateShifted(InitialState::OneChannel);
    const std::uint8_t pattern = stateShifted(InitialState::Pattern);
    const int wholeSession = 96; // more answers than any session gets

    // A message or question takes the byte after the event during which it opens:
    // the band check and the band question open during the radio's first answers
    // of a write, the time-out message during the tick that ends a session.
    const auto firstAnswers = [&radio](std::uint8_t setup) {
        return radio(LinkScriptWriter(setup), radioAnswerLimit);
    };
    struct Seed {
        const char* name;
        LinkScriptWriter script;
    };
    const std::vector<Seed> seeds{
        {"read", blinkToIdle(radio(LinkScriptWriter(read), wholeSession))},
        {"read-other-band",
         blinkToIdle(radio(LinkScriptWriter(read | Setup::radioOnOtherBand | 2), wholeSession))},
        {"write", blinkToIdle(radio(LinkScriptWriter(write | oneChannel), wholeSession))},
        {"write-calibration",
         blinkToIdle(radio(LinkScriptWriter(write | Setup::calibrationUnlocked), wholeSession))},
        // The radio reports another band: the question is answered yes, then no.
        {"write-band-yes",
         blinkToIdle(radio(firstAnswers(write | Setup::radioOnOtherBand).answer(true), wholeSession))},
        {"write-band-no", blinkToIdle(firstAnswers(write | Setup::radioOnOtherBand).answer(false))},
        // 435.125 MHz is outside 450-490 MHz, the band the radio reports.
        {"write-out-of-band",
         blinkToIdle(firstAnswers(write | oneChannel | Setup::radioOnOtherBand).answer(true))},
        // A state decoded from arbitrary bytes, with the calibration block open.
        {"write-pattern",
         blinkToIdle(
             radio(firstAnswers(write | pattern | Setup::calibrationUnlocked).answer(true), wholeSession))},
        // The radio falls silent half way: six ticks end the session.
        {"read-timeout", radio(LinkScriptWriter(read), 12)
                             .event(LinkEvent::TimeoutTick, LinkSession::timeoutTickLimit - 1)
                             .answer(true)},
        // The radio's answers are lost; a second read starts after the first failed.
        {"read-lost-then-read",
         blinkToIdle(radio(radio(LinkScriptWriter(read), 8)
                               .event(LinkEvent::RadioForget)
                               .event(LinkEvent::TimeoutTick, LinkSession::timeoutTickLimit - 1)
                               .answer(true)
                               .event(LinkEvent::Start, 0),
                           wholeSession))},
        // A read reply with another address: answer 5 is the block of 0x0010.
        {"read-wrong-address",
         radio(radio(LinkScriptWriter(read), 4).corruptedAnswer(2, 0x20), wholeSession)},
        // A write acknowledgement that is something else.
        {"write-bad-acknowledgement",
         radio(radio(LinkScriptWriter(write), 6).corruptedAnswer(0, 0x15), wholeSession)},
        // A break and a stray acknowledgement in the middle of a read.
        {"read-break",
         radio(radio(LinkScriptWriter(read), 10).event(LinkEvent::Break).bytes("\x06"), wholeSession)},
        // The line closes during a write and opens again.
        {"write-line-closed", radio(radio(LinkScriptWriter(write), 10)
                                        .event(LinkEvent::Line, 0)
                                        .event(LinkEvent::TimeoutTick, 2)
                                        .event(LinkEvent::Line, 1),
                                    wholeSession)},
        // More bytes than the session keeps, during the handshake.
        {"read-flood", LinkScriptWriter(read).bytes(QByteArray(LinkSession::receiveLimit + 300, 'W'))},
    };
    for (const Seed& seed : seeds) {
        if (!writeSeed(folder, QString::fromLatin1(seed.name), seed.script)) {
            std::fprintf(stderr, "make_link_session_seeds: cannot write %s\n", seed.name);
            return 1;
        }
    }
    return 0;
}

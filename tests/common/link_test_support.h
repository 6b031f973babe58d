#pragma once

#include "core/editor/editing_state.h"
#include "core/image/codeplug_image.h"
#include "core/link/link_session.h"
#include "core/link/session_outcome.h"
#include "core/link/transport.h"
#include "core/link/virtual_radio.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <deque>

namespace mzc::test {

// A line to a virtual radio that the test drives by hand: what the session
// writes reaches the radio at once, and the radio's answers wait until the test
// pumps them, one receive event per answer piece. Bytes and breaks can also be
// put on the line directly.
class ScriptedLine : public Transport {
    Q_OBJECT

public:
    VirtualRadio radio;
    bool open = true;
    bool radioAnswers = true; // false: the test plays the radio itself
    QList<QByteArray> writes; // every writeBytes call, in order

    bool isOpen() const override { return open; }
    void writeBytes(QByteArrayView bytes) override {
        writes.append(bytes.toByteArray());
        if (radioAnswers) {
            const auto actions = radio.receive(bytes);
            pending_.insert(pending_.end(), actions.cbegin(), actions.cend());
        }
    }
    bool flush() override { return open; }
    QString portName() const override { return QStringLiteral("scripted"); }
    void close() override { open = false; }

    // Delivers the radio's next answer: its bytes, or a break with its 0 byte.
    void deliverNext() {
        const VirtualRadio::Action action = pending_.front();
        pending_.pop_front();
        if (action.kind == VirtualRadio::Action::Kind::Break) {
            emit breakReceived();
            emit bytesReceived(QByteArray(1, '\0'));
        } else {
            emit bytesReceived(action.bytes);
        }
    }

    // Delivers the radio's answers (and whatever they cause) until the line is
    // quiet; a flooding radio gets floodChunks chunks of noise. Returns the
    // number of receive events.
    int pump(int floodChunks = 0) {
        int events = 0;
        while (!pending_.empty() || (radio.flooding() && floodChunks > 0)) {
            if (pending_.empty()) {
                --floodChunks;
                emit bytesReceived(radio.noise(1024));
            } else {
                deliverNext();
            }
            ++events;
        }
        return events;
    }

    // Delivers at most maxEvents of the radio's answers; the number delivered.
    int pumpEvents(int maxEvents) {
        int events = 0;
        while (events < maxEvents && !pending_.empty()) {
            deliverNext();
            ++events;
        }
        return events;
    }

    // The device goes away, as a cable pulled out: the line closes and says so.
    void loseDevice() {
        open = false;
        emit deviceLost();
    }

    bool hasPending() const { return !pending_.empty(); }

    void inject(const QByteArray& bytes) { emit bytesReceived(bytes); }
    void injectBreak() { emit breakReceived(); }

    QByteArray lastWrite() const { return writes.isEmpty() ? QByteArray() : writes.constLast(); }
    // The start addresses of the frames written that begin with the letter.
    QList<int> frameAddresses(char letter) const {
        QList<int> addresses;
        for (const QByteArray& w : writes) {
            if (w.size() >= 4 && w.at(0) == letter) {
                addresses.append((static_cast<quint8>(w.at(1)) << 8) | static_cast<quint8>(w.at(2)));
            }
        }
        return addresses;
    }
    int count(const QByteArray& frame) const { return static_cast<int>(writes.count(frame)); }

private:
    std::deque<VirtualRadio::Action> pending_;
};

// How a session ended, in one word for a list the tests compare.
enum class Ended { Success, TimedOut, BandRefused, OutOfBand, Cancelled, DeviceLost };

inline Ended endedOf(const SessionFailure& failure) {
    switch (failure.kind) {
    case SessionFailure::Kind::TimedOut:
        return Ended::TimedOut;
    case SessionFailure::Kind::BandRefused:
        return Ended::BandRefused;
    case SessionFailure::Kind::OutOfBand:
        return Ended::OutOfBand;
    case SessionFailure::Kind::Cancelled:
        return Ended::Cancelled;
    case SessionFailure::Kind::DeviceLost:
        return Ended::DeviceLost;
    }
    return Ended::TimedOut;
}

// Records everything a session reports.
class SessionRecorder {
public:
    QList<int> progressValues;
    int progressMaximum = -1;
    int started = 0;
    int bandQuestions = 0;
    QList<Ended> results;
    QList<SessionOutcome> outcomes;
    QList<SessionFailure> failures;

    void attach(LinkSession& session) {
        QObject::connect(&session, &LinkSession::started, &session, [this] { ++started; });
        QObject::connect(&session, &LinkSession::progressChanged, &session, [this](int done, int total) {
            progressValues.append(done);
            progressMaximum = total;
        });
        QObject::connect(&session, &LinkSession::bandQuestionRaised, &session, [this] { ++bandQuestions; });
        QObject::connect(&session, &LinkSession::finished, &session, [this](const SessionOutcome& outcome) {
            outcomes.append(outcome);
            results.append(Ended::Success);
        });
        QObject::connect(&session, &LinkSession::failed, &session, [this](const SessionFailure& failure) {
            failures.append(failure);
            results.append(endedOf(failure));
        });
    }
};

// An image in which every byte value occurs, FF, 00, 06 and the protocol
// letters included, so that a byte moved, dropped or doubled anywhere shows.
inline CodeplugImage patternImage(int seed = 0) {
    CodeplugImage image;
    for (int k = 0; k < CodeplugImage::size; ++k) {
        image.set(k, static_cast<quint8>((k * 7 + seed) % 256));
    }
    return image;
}

// A whole radio memory (1024 bytes) in the same manner.
inline QByteArray patternMemory(int seed = 0) {
    QByteArray memory(VirtualRadio::memorySize, '\0');
    for (int k = 0; k < memory.size(); ++k) {
        memory[k] = static_cast<char>((k * 7 + seed) % 256);
    }
    return memory;
}

// Moves every frequency a write sends (channels in use, test frequencies) into
// 460..470 MHz, inside the bands 400-500MHz and 450-490MHz, keeping its other
// digits, so a state decoded from a pattern image can be written to those radios.
inline void fitFrequenciesToBand(StateSnapshot& state) {
    static const QRegularExpression frequency(QStringLiteral("^\\d{3}\\.\\d{5}$"));
    const auto fit = [](QString& text) {
        if (!text.isEmpty()) {
            text = frequency.match(text).hasMatch() ? QStringLiteral("46") + text.mid(2)
                                                    : QStringLiteral("465.00000");
        }
    };
    for (ChannelRow& row : state.channels) {
        if (row.isProgrammed()) {
            fit(row.rxFrequency);
            fit(row.txFrequency);
        }
    }
    for (TestFrequencyPair& pair : state.testFrequencies.pairs) {
        fit(pair.rxFrequency);
        fit(pair.txFrequency);
    }
}

// A plan the plan check passes without a warning: every channel in use on a
// receive frequency of its own in band 0, sent and received without signalling.
inline void makeCleanPlan(StateSnapshot& state) {
    int n = 0;
    for (ChannelRow& row : state.channels) {
        if (row.isProgrammed()) {
            ++n;
            row.rxFrequency = QStringLiteral("465.%1").arg(n * 1250, 5, 10, QLatin1Char('0'));
        }
    }
}

inline void fitFrequenciesToBand(EditingState& state) {
    StateSnapshot values = state.snapshot();
    fitFrequenciesToBand(values);
    state.restore(values);
}

} // namespace mzc::test

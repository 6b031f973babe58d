/*
 * Plays a fuzz script against a LinkSession wired to a ScriptedTransport and a VirtualRadio, and
 * aborts the process when the session breaks a promise. The first script byte sets up the editing
 * state, the bands and the first session; playEvent decodes each later byte into line bytes,
 * breaks, timer ticks, starts, radio answers or line changes. Each frame the session sends passes
 * through sent, which feeds the virtual radio, queues its answers in radioAnswers_ until a
 * RadioAnswer event delivers them, and records read requests or checks write blocks.
 * sessionStarted clears the per-session records and sessionFinished checks a successful read or
 * write against them.
 */
#include "link_run.h"

#include "core/records/band_list.h"
#include "core/image/codeplug_image.h"
#include "core/image/image_codec.h"
#include "core/link/link_protocol.h"

#include <cstdio>
#include <cstdlib>

namespace mzc::fuzz {

namespace P = LinkProtocol;

namespace {

// Rounds of both timers that bring any session back to idle: a time-out plus a
// result's blinking, twice over.
constexpr int idleTickRounds = 2 * (LinkSession::timeoutTickLimit + LinkSession::blinkTickLimit);
// Only the outermost message plays nested events; a message opened during them still takes its
// answer byte but plays none, which bounds the recursion between playEvent and localMessageBox.
constexpr int messageNestingLimit = 1;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz_link_session: %s\n", what);
    std::abort();
}

// The block address is big-endian in bytes 1 and 2; bytes 0x01 0x20 give 0x0120. Each caller
// checks the frame's size before calling.
int frameAddress(QByteArrayView frame) {
    return (static_cast<quint8>(frame[1]) << 8) | static_cast<quint8>(frame[2]);
}

// Bytes in which every value occurs, so that a byte moved or dropped shows.
QByteArray patternBytes(qsizetype size, int seed) {
    QByteArray bytes(size, '\0');
    for (qsizetype k = 0; k < size; ++k) {
        // Step 7 shares no factor with 256, so any 256 consecutive bytes hold each value once;
        // seed 3 gives 3, 10, 17 and so on.
        bytes[k] = static_cast<char>((k * 7 + seed) % 256);
    }
    return bytes;
}

void setUpState(EditingState& state, std::uint8_t setup) {
    // State value 3 has no enumerator and takes the else branch, decoding the pattern image just
    // like value 1; StartUp leaves the default state untouched.
    const auto initial = static_cast<InitialState>((setup >> Setup::stateShift) & Setup::stateMask);
    if (initial == InitialState::OneChannel) {
        auto rows = state.channels.rows();
        rows[0].rxFrequency = QStringLiteral("435.12500");
        rows[0].txFrequency = QStringLiteral("435.12500");
        state.channels.setRows(rows);
    } else if (initial != InitialState::StartUp) {
        decodeImage(patternBytes(CodeplugImage::size, 3), state);
    }
    state.functionSettings.model = (setup & Setup::bandMask) % bandCount;
    state.setCalibrationUnlocked((setup & Setup::calibrationUnlocked) != 0);
}

} // namespace

void ScriptedTransport::writeBytes(QByteArrayView bytes) {
    run_.sent(bytes);
}

LinkRun::LinkRun(QByteArrayView script, LinkScriptWriter* transcript)
    : script_(script)
    , transcript_(transcript)
    , line_(*this)
    , session_(state_, *this) {
    session_.setManualTimers(true);
    session_.setTransport(&line_);
    session_.setObserver(this);
}

LinkRun::~LinkRun() = default;

std::uint8_t LinkRun::nextByte() {
    // Past the end every read yields 0, so a message opened late is answered Yes or Ok with no
    // nested events.
    return position_ < script_.size() ? static_cast<std::uint8_t>(script_[position_++]) : 0;
}

QByteArray LinkRun::takeBytes(qsizetype count) {
    // Clamped to what is left, so a Bytes event near the end may deliver fewer bytes than it
    // names, or none.
    const qsizetype taken = std::min(count, script_.size() - position_);
    const QByteArray bytes = script_.sliced(position_, taken).toByteArray();
    position_ += taken;
    return bytes;
}

void LinkRun::play() {
    const std::uint8_t setup = nextByte();
    setUpState(state_, setup);
    const int chosenBand = (setup & Setup::bandMask) % bandCount;
    // The radio's band wraps to the start of the list; with chosen band bandCount - 1 and the flag
    // set, the radio reports band 0.
    const int radioBand = (setup & Setup::radioOnOtherBand) ? (chosenBand + 1) % bandCount : chosenBand;
    radio_.setBandCode(bandList[static_cast<std::size_t>(radioBand)].code);
    radio_.setMemory(patternBytes(VirtualRadio::memorySize, 0));
    if (transcript_) {
        *transcript_ = LinkScriptWriter(setup);
    }

    // The first session starts before any event is read, so a script holding only the set-up byte
    // still runs one.
    session_.startSession((setup & Setup::firstSessionWrites) ? SessionCommand::Write : SessionCommand::Read);
    while (position_ < script_.size()) {
        playEvent(true);
    }
    // Ticks stop as soon as the session is no longer busy; the check below also needs it inactive,
    // its commands enabled and no question open.
    for (int round = 0; round < idleTickRounds && session_.busy(); ++round) {
        session_.onTimeoutTick();
        session_.onBlinkTick();
    }
    if (session_.busy() || !session_.inactive() || !session_.commandsEnabled() || session_.questionOpen()) {
        fail("the session is not idle after the timers ran on");
    }
}

void LinkRun::playEvent(bool startAllowed) {
    const std::uint8_t code = nextByte();
    // Code 0x2D splits into kind 5 (RadioAnswer) and amount 5.
    const auto kind = static_cast<LinkEvent>(code & ((1 << eventKindBits) - 1));
    const int amount = code >> eventKindBits;
    switch (kind) {
    case LinkEvent::Bytes: {
        // Amount 31 reads a count byte n and delivers n + 1 bytes, so at most 256.
        const int count = amount < eventAmountLimit ? amount + 1 : nextByte() + 1;
        deliver(takeBytes(count));
        break;
    }
    case LinkEvent::Break:
        deliverBreak();
        break;
    case LinkEvent::TimeoutTick:
    case LinkEvent::BlinkTick:
        // Bytes and breaks are written to the transcript inside deliver and deliverBreak, which
        // radio answers also pass through; the other events are written where they are played.
        if (transcript_) {
            transcript_->event(kind, amount);
        }
        // Runs amount + 1 ticks; amount 0 still ticks once.
        for (int tick = 0; tick <= amount; ++tick) {
            kind == LinkEvent::TimeoutTick ? session_.onTimeoutTick() : session_.onBlinkTick();
        }
        break;
    case LinkEvent::Start:
        // False for events played while a message is open, so no session starts behind it and the
        // transcript records no start either.
        if (startAllowed) {
            if (transcript_) {
                transcript_->event(kind, amount);
            }
            session_.startSession(amount % 2 ? SessionCommand::Write : SessionCommand::Read);
        }
        break;
    case LinkEvent::RadioAnswer:
        // Amounts 0 to 15 deliver up to amount + 1 queued answers; 16 to 31 read an offset and a
        // value byte and change the front answer.
        if (amount < radioCorruption) {
            deliverRadioAnswers(amount + 1);
        } else {
            const std::uint8_t offset = nextByte();
            const std::uint8_t value = nextByte();
            deliverCorruptedRadioAnswer(offset, value);
        }
        break;
    case LinkEvent::RadioForget:
        if (transcript_) {
            transcript_->event(kind, amount);
        }
        // Besides the queued answers, any frame the radio has half received is dropped.
        radioAnswers_.clear();
        radio_.dropPartialFrame();
        break;
    case LinkEvent::Line:
        if (transcript_) {
            transcript_->event(kind, amount);
        }
        // Only the flag changes; the session learns of it through isOpen and flush.
        line_.open = amount % 2 != 0;
        break;
    }
    // Checked after every event, nested ones included.
    if (session_.rxBytes().size() > LinkSession::receiveLimit) {
        fail("the session holds more received bytes than its limit");
    }
}

// A closed line delivers nothing.
void LinkRun::deliver(const QByteArray& bytes) {
    if (bytes.isEmpty() || !line_.open) {
        return;
    }
    if (transcript_) {
        transcript_->bytes(bytes);
    }
    QByteArrayView data(bytes);
    // The first byte after a break is the break's NUL, so it is kept out of the collected read
    // answer while the session still receives every byte.
    if (breakPending_) {
        data = data.sliced(1);
        breakPending_ = false;
    }
    if (readAnswer_) {
        // Bytes arriving while a read request is outstanding form that request's answer until the
        // session's next send closes it.
        readAnswer_->append(data);
    }
    line_.deliver(bytes);
}

void LinkRun::deliverBreak() {
    if (!line_.open) {
        return;
    }
    if (transcript_) {
        transcript_->event(LinkEvent::Break);
    }
    breakPending_ = true;
    line_.deliverBreak();
}

void LinkRun::deliverRadioAnswers(int count) {
    for (int k = 0; k < count && !radioAnswers_.empty(); ++k) {
        const VirtualRadio::Action action = radioAnswers_.front();
        radioAnswers_.pop_front();
        if (action.kind == VirtualRadio::Action::Kind::Break) {
            deliverBreak();
            // A radio break reaches the line as the break followed by its NUL, which deliver then
            // keeps out of the read answer.
            deliver(QByteArray(1, '\0'));
        } else {
            deliver(action.bytes);
        }
    }
}

void LinkRun::deliverCorruptedRadioAnswer(std::uint8_t offset, std::uint8_t value) {
    if (radioAnswers_.empty()) {
        return;
    }
    VirtualRadio::Action& action = radioAnswers_.front();
    if (action.kind == VirtualRadio::Action::Kind::Bytes && !action.bytes.isEmpty()) {
        // Offset 10 on a 4-byte answer changes byte 2. A break action goes out unchanged.
        action.bytes[offset % action.bytes.size()] = static_cast<char>(value);
    }
    deliverRadioAnswers(1);
}

int LinkRun::localMessageBox(const QString& /*text*/, int type, const QString& /*title*/) {
    // Every message takes one script byte, even when it then plays no nested events.
    const std::uint8_t answer = nextByte();
    if (transcript_) {
        transcript_->answer((answer & Answer::no) == 0, (answer >> Answer::nestedShift) & Answer::nestedMask);
    }
    if (messageDepth_ < messageNestingLimit) {
        // While the message is open, the line and the timers go on; the commands
        // that start a session are out of reach behind it.
        ++messageDepth_;
        const int nested = (answer >> Answer::nestedShift) & Answer::nestedMask;
        for (int k = 0; k < nested && position_ < script_.size(); ++k) {
            playEvent(false);
        }
        --messageDepth_;
    }
    // Only Yes/No questions read bit 0 of the answer; every other button group gets Ok.
    if (MessageType::buttonGroup(type) == MessageType::YesNoButtons) {
        return (answer & Answer::no) ? ButtonId::No : ButtonId::Yes;
    }
    return ButtonId::Ok;
}

void LinkRun::sessionStarted(SessionCommand command) {
    command_ = command;
    // checkRead decodes the delivered image over this snapshot to build the state a successful
    // read must leave.
    stateAtStart_ = state_.snapshot();
    readRequests_.clear();
    readAnswers_.clear();
    readAnswer_.reset();
    writtenBlocks_.clear();
    writeImage_.reset();
}

// Every frame the session sends is checked, even one that a closed line drops:
// the session must never mean to send a wrong block.
void LinkRun::sent(QByteArrayView bytes) {
    // A closed line keeps the frame from the radio, but the checks below still run on it.
    if (line_.open) {
        const auto answers = radio_.receive(bytes);
        radioAnswers_.insert(radioAnswers_.end(), answers.cbegin(), answers.cend());
    }
    // Any send, whatever it is, closes the answer collected for the previous request.
    if (readAnswer_) {
        readAnswers_.append(*readAnswer_);
        readAnswer_.reset();
    }
    // The session sends each frame in one piece.
    if (command_ == SessionCommand::Read && bytes.size() == P::readRequestSize &&
        bytes[0] == P::readRequest) {
        // Opens an empty answer for this request, filled by deliver.
        readRequests_.append(frameAddress(bytes));
        readAnswer_ = QByteArray();
    } else if (command_ == SessionCommand::Write && bytes.size() > 1 && bytes[0] == P::dataBlock) {
        checkWriteBlock(bytes);
    }
}

// The blocks a write sends, in order: everything up to the calibration block, that
// block only while the lock is open, the band block, then the upper area.
QList<int> LinkRun::writeAddresses() const {
    QList<int> addresses;
    for (int a = P::firstAddress; a < P::calibrationAddress; a += P::writeBlockSize) {
        addresses.append(a);
    }
    if (state_.calibrationUnlocked()) {
        addresses.append(P::calibrationAddress);
    }
    addresses.append(P::bandBlockAddress);
    for (int a = P::upperAreaAddress; a < P::writeEndAddress; a += P::writeBlockSize) {
        addresses.append(a);
    }
    return addresses;
}

void LinkRun::checkWriteBlock(QByteArrayView frame) {
    // Byte 3 holds the block's length.
    if (frame.size() != P::writeFrameSize || frame[3] != P::writeBlockSize) {
        fail("a write block of the wrong size");
    }
    const int address = frameAddress(frame);
    const QList<int> allowed = writeAddresses();
    const qsizetype place = allowed.indexOf(address);
    // The address must sit at the index equal to the number of blocks already written, with every
    // earlier address written in order, so a repeat, a skip or a swap fails.
    if (place < 0 || place != writtenBlocks_.size() || allowed.mid(0, place) != writtenBlocks_) {
        fail("a write block out of turn");
    }
    writtenBlocks_.append(address);
    // Nothing edits the state while a write runs, so one encoding serves every block.
    if (!writeImage_) {
        writeImage_ = encodeImage(state_).toByteArray();
    }
    // The block at firstAddress + writeBlockSize must carry image bytes writeBlockSize onward, and
    // so on for each address.
    if (frame.sliced(P::blockHeaderSize) !=
        QByteArrayView(*writeImage_).sliced(address - P::firstAddress, P::writeBlockSize)) {
        fail("a write block that is not the encoded editing state");
    }
}

void LinkRun::checkWrite() const {
    // A successful write must have sent the whole list, not a prefix of it.
    if (writtenBlocks_ != writeAddresses()) {
        fail("a write reported as a success without every block");
    }
}

void LinkRun::checkRead() {
    QByteArray delivered;
    // An answer moves into readAnswers_ only at the session's next send, so the counts match only
    // if the session sent something after its last request's answer.
    if (readAnswers_.size() != readRequests_.size()) {
        fail("a read reported as a success with a request unanswered");
    }
    for (qsizetype k = 0; k < readRequests_.size(); ++k) {
        // Request k must ask for firstAddress + k * readBlockSize, so reads go up from the first
        // address without gaps.
        const int address = P::firstAddress + static_cast<int>(k) * P::readBlockSize;
        const QByteArray& answer = readAnswers_[k];
        if (readRequests_[k] != address) {
            fail("a read asked for a block out of turn");
        }
        if (answer.size() != P::readReplySize || answer[0] != P::dataBlock ||
            frameAddress(answer) != address) {
            fail("a read took an answer that is not the block asked for");
        }
        delivered.append(answer.sliced(P::blockHeaderSize));
    }
    // The payloads together must fill readSize exactly and equal the session's read image.
    if (delivered.size() != P::readSize || session_.readImage() != delivered) {
        fail("a read reported as a success holds other bytes than the line delivered");
    }
    EditingState expected;
    expected.restore(stateAtStart_);
    decodeImage(delivered, expected);
    // Both band fields take the radio's band; everything else comes from the snapshot and the
    // delivered image.
    expected.functionSettings.model = session_.radioBand();
    expected.functionSettings.confirmedModelIndex = session_.radioBand();
    if (!(expected.snapshot() == state_.snapshot())) {
        fail("a read reported as a success decoded another state than the delivered image gives");
    }
}

void LinkRun::sessionFinished(SessionResult result) {
    results_.append(result);
    if (result == SessionResult::Success) {
        // Only a success is checked; other results are just recorded.
        command_ == SessionCommand::Read ? checkRead() : checkWrite();
    }
    // With no command, sent neither records requests nor checks blocks until the next session
    // starts.
    command_.reset();
}

} // namespace mzc::fuzz

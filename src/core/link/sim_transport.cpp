/*
 * Drives a VirtualRadio as a Transport through three Qt timers, so that writes and answers are
 * spread over turns of the event loop. writeBytes gathers bytes in toRadio_ and arms a
 * zero-interval single-shot timer. When that timer fires, deliverToRadio hands the whole batch to
 * the radio and queues the returned actions in fromRadio_. A second zero-interval timer emits one
 * action per firing and re-arms itself while actions remain. A third timer, repeating every
 * millisecond, emits noise while the radio reports flooding. close clears both queues and stops
 * all three timers, and open_ stays false afterwards.
 */
#include "core/link/sim_transport.h"

#include "core/link/port_name.h"

#include <utility>

namespace mzc {

SimTransport::SimTransport(std::shared_ptr<VirtualRadio> radio, QObject* parent)
    : Transport(parent)
    , radio_(radio ? std::move(radio) : std::make_shared<VirtualRadio>()) {
    toRadioTimer_.setSingleShot(true);
    toRadioTimer_.setInterval(0);
    fromRadioTimer_.setSingleShot(true);
    fromRadioTimer_.setInterval(0);
    floodTimer_.setInterval(1);
    connect(&toRadioTimer_, &QTimer::timeout, this, &SimTransport::deliverToRadio);
    connect(&fromRadioTimer_, &QTimer::timeout, this, &SimTransport::deliverNextAction);
    connect(&floodTimer_, &QTimer::timeout, this, &SimTransport::sendNoise);
}

QString SimTransport::portName() const {
    return virtualRadioPortName();
}

void SimTransport::writeBytes(QByteArrayView bytes) {
    if (!open_) {
        return;
    }
    // Writes made in the same turn pile up here and reach the radio as one batch; the timer is
    // started only once per batch.
    toRadio_.append(bytes);
    if (!toRadioTimer_.isActive()) {
        toRadioTimer_.start();
    }
}

bool SimTransport::flush() {
    if (!open_) {
        return false;
    }
    // The pending timeout is stopped and delivery is done now. The radio's answers still go out
    // one per turn through fromRadioTimer_.
    toRadioTimer_.stop();
    deliverToRadio();
    return true;
}

void SimTransport::close() {
    open_ = false;
    toRadio_.clear();
    fromRadio_.clear();
    toRadioTimer_.stop();
    fromRadioTimer_.stop();
    floodTimer_.stop();
}

void SimTransport::deliverToRadio() {
    // Takes the batch and leaves toRadio_ empty in one step, so later writes start a new batch.
    const QByteArray bytes = std::exchange(toRadio_, {});
    const auto actions = radio_->receive(bytes);
    fromRadio_.insert(fromRadio_.end(), actions.cbegin(), actions.cend());
    if (!fromRadio_.empty() && !fromRadioTimer_.isActive()) {
        fromRadioTimer_.start();
    }
    // After each batch the flood timer follows the radio: it starts when flooding begins and stops
    // once a frame such as a wake-up or 'E' has ended it.
    if (radio_->flooding() && !floodTimer_.isActive()) {
        floodTimer_.start();
    } else if (!radio_->flooding()) {
        floodTimer_.stop();
    }
}

void SimTransport::deliverNextAction() {
    if (fromRadio_.empty() || !open_) {
        return;
    }
    const VirtualRadio::Action action = fromRadio_.front();
    fromRadio_.pop_front();
    // The timer is re-armed before emitting, so each queued action goes out on its own turn of the
    // event loop.
    if (!fromRadio_.empty()) {
        fromRadioTimer_.start();
    }
    if (action.kind == VirtualRadio::Action::Kind::Break) {
        emit breakReceived();
        // A break is reported as the break signal followed by one NUL byte, in that order.
        emit bytesReceived(QByteArray(1, '\0'));
    } else {
        emit bytesReceived(action.bytes);
    }
}

void SimTransport::sendNoise() {
    if (!open_ || !radio_->flooding()) {
        floodTimer_.stop();
        return;
    }
    // With floodChunk 512 and a 1 ms interval, this is at most 512 bytes of noise per timer
    // firing.
    emit bytesReceived(radio_->noise(floodChunk));
}

} // namespace mzc

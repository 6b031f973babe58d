#pragma once

#include "core/link/transport.h"
#include "core/link/virtual_radio.h"

#include <QTimer>
#include <deque>
#include <memory>

namespace mzc {

// The built-in virtual radio as a line (port name "sim"): what the program
// writes reaches the radio on the next turn of the event loop, and each piece
// of the radio's answer arrives as its own receive event, as over a cable.
class SimTransport : public Transport {
    Q_OBJECT

public:
    static constexpr int floodChunk = 512; // bytes of noise per millisecond

    explicit SimTransport(std::shared_ptr<VirtualRadio> radio, QObject* parent = nullptr);

    bool isOpen() const override { return open_; }
    void writeBytes(QByteArrayView bytes) override;
    bool flush() override;
    QString portName() const override;
    void close() override;

    VirtualRadio& radio() { return *radio_; }

private:
    void deliverToRadio();
    void deliverNextAction();
    void sendNoise();

    std::shared_ptr<VirtualRadio> radio_;
    bool open_ = true;
    QByteArray toRadio_;
    std::deque<VirtualRadio::Action> fromRadio_;
    QTimer toRadioTimer_;
    QTimer fromRadioTimer_;
    QTimer floodTimer_;
};

} // namespace mzc

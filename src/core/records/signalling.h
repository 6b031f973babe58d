#pragma once

#include <QString>

namespace mzc {

// The content of a QT/DQT cell: empty, the Off entry of the tone list, or a
// CTCSS/DCS text ("88.5", "D023N"). Off is kept as a kind, never as a word of
// one language, so the cell renders in whatever language is current.
struct Signalling {
    enum class Kind : quint8 { Empty, Off, Code };

    Kind kind = Kind::Empty;
    QString code; // only meaningful for Kind::Code

    static Signalling empty() { return {}; }
    static Signalling off() { return {Kind::Off, {}}; }
    static Signalling fromCode(const QString& text) { return {Kind::Code, text}; }

    bool isEmpty() const { return kind == Kind::Empty; }
    bool isOff() const { return kind == Kind::Off; }
    bool isCode() const { return kind == Kind::Code; }

    friend bool operator==(const Signalling&, const Signalling&) = default;
};

} // namespace mzc

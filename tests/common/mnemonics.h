#pragma once

// The keyboard mnemonics (the letter after "&") of menus and dialogs.

#include <QChar>
#include <QString>

namespace mzc::test {

// Where a text's mnemonic is: none, a letter or digit, or an "&" with no
// usable character after it (at the end, or before a space).
struct Mnemonic {
    enum class Kind { None, Key, Broken };
    Kind kind = Kind::None;
    QChar key; // upper case
};

inline Mnemonic mnemonicOf(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'&') {
            continue;
        }
        if (i + 1 < text.size() && text.at(i + 1) == u'&') {
            ++i; // "&&" shows an "&"
            continue;
        }
        if (i + 1 >= text.size() || !text.at(i + 1).isLetterOrNumber()) {
            return {Mnemonic::Kind::Broken, {}};
        }
        return {Mnemonic::Kind::Key, text.at(i + 1).toUpper()};
    }
    return {};
}

} // namespace mzc::test

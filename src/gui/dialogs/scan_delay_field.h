#pragma once

#include <QWidget>

class QLineEdit;

namespace mzc {

class UpDownControl;

// A scan delay: the free text box and its up/down control. The box takes any
// text; the control follows the box's value (0..300) and each click, or the
// Up and Down keys in the box, writes the next count into the box. An empty
// delay (stored as 0) shows "0"; left so, the field gives back the empty text it
// was given, so looking at the dialog changes nothing.
class ScanDelayField : public QWidget {
    Q_OBJECT

public:
    ScanDelayField(const QString& boxName, const QString& controlName, QWidget* parent);

    // The delay's text: the box's text, or the text given to setText while the
    // box still shows it.
    QString text() const;
    void setText(const QString& text);
    QLineEdit* box() const { return box_; }
    UpDownControl* control() const { return control_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step(int delta);

    QLineEdit* box_;
    UpDownControl* control_;
    QString given_; // the text of the last setText
};

} // namespace mzc

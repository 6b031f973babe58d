#pragma once

#include <QWidget>

class QLineEdit;

namespace mzc {

class UpDownControl;

// A scan delay: the free text box and its up/down control. The box takes any
// text; the control follows the box's value (0..300) and each click, or the
// Up and Down keys in the box, writes the next count into the box.
class ScanDelayField : public QWidget {
    Q_OBJECT

public:
    ScanDelayField(const QString& boxName, const QString& controlName, QWidget* parent);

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
};

} // namespace mzc

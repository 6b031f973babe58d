/*
 * Builds the modeless about dialog and keeps its texts in the current language. The constructor
 * creates named labels and the OK button, fills their texts through retranslateUi, and lays them
 * out in a fixed-size grid. changeEvent reruns retranslateUi on each language change. The icons
 * are set only on the first show, found again by the object names the constructor gave them.
 * present shows the box, or brings it forward, with OK focused.
 */
#include "gui/app/about_box.h"

#include "core/i18n/ui_language.h"
#include "gui/app/desktop_links.h"
#include "gui/app/link_label.h"
#include "mzc216_version.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace mzc {

namespace {

QLabel* label(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(applicationTitle());
    setModal(false);

    // The pictures are loaded when the box is first shown.
    auto* image1 = label("Image1", this);
    image1->setFixedSize(48, 48);
    auto* image2 = label("Image2", this);
    image2->setFixedSize(32, 32);
    auto* title = title_ = label("lblTitle", this);
    QFont big = title->font();
    // The title is bold and 1.4 times the default point size; the other labels keep the dialog
    // font.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    title->setFont(big);
    auto* version = version_ = label("lblVersion", this);
    auto* issue = released_ = label("Label2", this);
    auto* description = new LinkLabel(this);
    description_ = description;
    description->setObjectName(QStringLiteral("lblDescription"));
    auto* licence = licence_ = label("lblLicence", this);
    auto* empty = label("Label1", this);
    ok_ = new QPushButton(this);
    ok_->setObjectName(QStringLiteral("cmdOK"));
    // Enter presses OK wherever the focus is; the developer line opens its page
    // only when clicked or when Space is pressed on it.
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    ok_->setMinimumWidth(90);
    auto* ok = ok_;

    // retranslateUi writes through every member pointer, so it runs only after all of them are
    // set.
    retranslateUi();

    auto* grid = new QGridLayout(this);
    // SetFixedSize sizes the dialog to its contents, so a longer translation widens the box, and
    // the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(16);
    grid->addWidget(image1, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(title, 0, 1);
    grid->addWidget(version, 1, 1);
    grid->addWidget(issue, 2, 1);
    grid->addWidget(empty, 3, 1);
    grid->addWidget(image2, 4, 0, Qt::AlignTop);
    grid->addWidget(description, 4, 1);
    grid->addWidget(licence, 5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    grid->addLayout(buttons, 6, 0, 1, 2);
    // OK comes first in the tab order, then the developer line.
    setTabOrder(ok, description);

    // Hiding rather than closing keeps the same dialog, with its texts and loaded pictures, for
    // the next present.
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    connect(description, &LinkLabel::clicked, this, &openMakerPage);
}

void AboutBox::retranslateUi() {
    title_->setText(tr("MZ-C216 对讲机编程软件"));
    // The Traditional edition names itself, rather than the Simplified one converted.
    //~ traditional 繁体中文版 V%1
    version_->setText(tr("简体中文版 V%1").arg(QLatin1String(programVersion)));
    released_->setText(tr("发布：2012.05"));
    description_->setText(tr("明泽通信软件部开发"));
    licence_->setText(tr("本程序按 GNU 通用公共许可证第 3 版或更新版本授权"));
    ok_->setText(tr("确定"));
}

void AboutBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
    }
    QDialog::changeEvent(event);
}

void AboutBox::showEvent(QShowEvent* event) {
    if (!picturesLoaded_) {
        picturesLoaded_ = true;
        // The labels are found by the names "Image1" and "Image2" given in the constructor;
        // findChild must find them under exactly those names.
        findChild<QLabel*>(QStringLiteral("Image1"))
            ->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
        findChild<QLabel*>(QStringLiteral("Image2"))
            ->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(32, 32));
    }
    QDialog::showEvent(event);
}

void AboutBox::present() {
    show();
    raise();
    activateWindow();
    // Focus goes to OK on every call, also when the box was already shown with focus on the
    // developer line.
    ok_->setFocus(Qt::OtherFocusReason);
}

} // namespace mzc

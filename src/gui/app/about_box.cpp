#include "gui/app/about_box.h"

#include "gui/app/desktop_links.h"
#include "gui/app/link_label.h"
#include "gui/i18n/caption_catalogue.h"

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
    auto* title = label("lblTitle", this);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    title->setFont(big);
    auto* version = label("lblVersion", this);
    auto* issue = label("Label2", this);
    auto* description = new LinkLabel(this);
    description->setObjectName(QStringLiteral("lblDescription"));
    auto* licence = label("lblLicence", this);
    auto* empty = label("Label1", this);
    ok_ = new QPushButton(this);
    ok_->setObjectName(QStringLiteral("cmdOK"));
    // Enter presses OK wherever the focus is; the developer line opens its page
    // only when clicked or when Space is pressed on it.
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    ok_->setMinimumWidth(90);
    auto* ok = ok_;

    // Designed texts: the Simplified catalogue.
    for (const CatalogueEntry& e : catalogueOf(objectName())) {
        if (e.property == CaptionProperty::Text) {
            if (auto* w = findChild<QLabel*>(e.control)) {
                w->setText(e.simplified);
            } else if (e.control == ok->objectName()) {
                ok->setText(e.simplified);
            }
        }
    }

    auto* grid = new QGridLayout(this);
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

    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    connect(description, &LinkLabel::clicked, this, &openMakerPage);
}

void AboutBox::showEvent(QShowEvent* event) {
    if (!picturesLoaded_) {
        picturesLoaded_ = true;
        findChild<QLabel*>(QStringLiteral("Image1"))->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
        findChild<QLabel*>(QStringLiteral("Image2"))->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(32, 32));
    }
    QDialog::showEvent(event);
}

void AboutBox::present() {
    show();
    raise();
    activateWindow();
    ok_->setFocus(Qt::OtherFocusReason);
}

} // namespace mzc

/*
 * Lets the user choose where the programming log is kept. The text box takes an SQLite path or an
 * address, and chooseFile can fill it from a save-file dialog. Both Test and OK go through
 * openProblem, which parses the text, or takes the default place when the text is empty, and then
 * tries to open the log. lastTest_ keeps the last tested text with its result, so OK on the same
 * text reuses that result. Only a place that opens is handed to WindowLog::changeSetting, and the
 * dialog closes only once that succeeds.
 */
#include "gui/dialogs/log_database_dialog.h"

#include "core/i18n/prompter.h"
#include "core/log/log_database.h"
#include "core/log/programming_log.h"
#include "gui/app/file_dialogs.h"
#include "gui/app/window_log.h"
#include "gui/dialogs/dialog_controls.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace mzc {

LogDatabaseDialog::LogDatabaseDialog(WindowLog& log, Prompter& prompter, FileDialogs& files, QWidget* parent)
    : QDialog(parent)
    , log_(log)
    , prompter_(prompter)
    , files_(files) {
    setObjectName(QStringLiteral("frmLogDatabase"));
    explanation_ = named(new QLabel(this), "lblExplanation");
    explanation_->setWordWrap(true);
    text_ = named(new QLineEdit(this), "txtLogDatabase");
    caption_ = named(new QLabel(this), "lblLogDatabase");
    // The buddy makes the caption's mnemonic put the focus in the text box.
    caption_->setBuddy(text_);
    chooseButton_ = named(new QPushButton(this), "cmdChooseFile");
    // Auto-default is off on every button except OK, so focusing another button does not make it
    // react to Enter; Enter stays with OK.
    chooseButton_->setAutoDefault(false);
    testButton_ = named(new QPushButton(this), "cmdTest");
    testButton_->setAutoDefault(false);
    okButton_ = named(new QPushButton(this), "cmdOK");
    okButton_->setDefault(true);
    cancelButton_ = named(new QPushButton(this), "cmdCancel");
    cancelButton_->setAutoDefault(false);

    auto* textRow = new QHBoxLayout;
    textRow->addWidget(caption_);
    textRow->addWidget(text_, 1);
    textRow->addWidget(chooseButton_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(testButton_);
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation_);
    layout->addLayout(textRow);
    layout->addStretch(1);
    layout->addLayout(buttons);
    // The texts are set before sizing, because the height below depends on how long the wrapped
    // explanation is.
    retranslate();
    // Wide enough for the path of a log; as high as the explanation needs at that
    // width with the desktop's font.
    const int width = std::max(620, fontMetrics().averageCharWidth() * 88);
    // The height is what the layout needs at that width, with the wrapped explanation counted, and
    // never less than 200.
    resizeWithinScreen(*this, {width, std::max(200, layout->heightForWidth(width))});

    connect(chooseButton_, &QPushButton::clicked, this, &LogDatabaseDialog::chooseFile);
    connect(testButton_, &QPushButton::clicked, this, &LogDatabaseDialog::testLog);
    connect(okButton_, &QPushButton::clicked, this, &LogDatabaseDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &LogDatabaseDialog::reject);
}

void LogDatabaseDialog::retranslate() {
    setWindowTitle(QCoreApplication::translate("mzc::LogDatabaseDialog", "编程日志数据库"));
    explanation_->setText(QCoreApplication::translate(
        "mzc::LogDatabaseDialog",
        "每次读频、写频都会记入编程日志。填写 SQLite 文件的路径，或几台电脑共用的 PostgreSQL "
        "地址（postgresql://用户:密码@主机:端口/数据库）；留空则使用默认日志文件。"));
    caption_->setText(QCoreApplication::translate("mzc::LogDatabaseDialog", "日志(&L)："));
    // The placeholder shows the default place, so an empty box tells the user which log an empty
    // text means.
    text_->setPlaceholderText(QDir::toNativeSeparators(LogDatabase::defaultLocation().path));
    chooseButton_->setText(QCoreApplication::translate("mzc::LogDatabaseDialog", "选择文件(&F)…"));
    testButton_->setText(QCoreApplication::translate("mzc::LogDatabaseDialog", "测试(&T)"));
    okButton_->setText(QCoreApplication::translate("mzc::LogDatabaseDialog", "确定"));
    cancelButton_->setText(QCoreApplication::translate("mzc::LogDatabaseDialog", "取消"));
}

void LogDatabaseDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}

void LogDatabaseDialog::present() {
    // A Test from an earlier showing never stands in for a text tested in this one.
    lastTest_.reset();
    text_->setText(log_.setting());
    show();
    raise();
    activateWindow();
    text_->setFocus(Qt::OtherFocusReason);
}

void LogDatabaseDialog::chooseFile() {
    const QString path = files_.saveFileName(
        this, QCoreApplication::translate("mzc::LogDatabaseDialog", "编程日志文件"),
        QCoreApplication::translate("mzc::LogDatabaseDialog", "SQLite 日志 (*.sqlite *.db);;所有文件 (*)"),
        QStringLiteral("sqlite"));
    // An empty answer from the file dialog leaves the text as it was.
    if (!path.isEmpty()) {
        text_->setText(QDir::toNativeSeparators(path));
    }
}

std::optional<QString> LogDatabaseDialog::openProblem(const QString& text) const {
    // Either branch gives a variant: a LogDatabase to open, or a reason why the text names none.
    const auto named = text.isEmpty() ? std::variant<LogDatabase, QString>(LogDatabase::defaultLocation())
                                      : LogDatabase::fromText(text);
    if (const auto* reason = std::get_if<QString>(&named)) {
        return *reason;
    }
    // Opening is the real check; here only whether it opens matters, and no opened log is kept.
    const auto opened = ProgrammingLog::open(std::get<LogDatabase>(named));
    if (const auto* reason = std::get_if<QString>(&opened)) {
        return *reason;
    }
    return std::nullopt;
}

QString LogDatabaseDialog::placeName(const QString& text) {
    if (text.isEmpty()) {
        return QDir::toNativeSeparators(LogDatabase::defaultLocation().displayName());
    }
    const auto named = LogDatabase::fromText(text);
    const auto* database = std::get_if<LogDatabase>(&named);
    // A text that names no place is shown just as typed.
    return database ? database->displayName() : text;
}

bool LogDatabaseDialog::testLog() {
    // The text is trimmed the same way as in accept, so the two compare equal texts when lastTest_
    // is checked.
    const QString text = text_->text().trimmed();
    const auto problem = openProblem(text);
    // A failed result is recorded too, so OK on the same text refuses it with the same reason
    // without opening again.
    lastTest_ = TestResult{text, problem};
    if (problem) {
        prompter_.localMessageBox(*problem, MessageType::Warning, {});
        return false;
    }
    prompter_.localMessageBox(QCoreApplication::translate("mzc::LogDatabaseDialog", "编程日志可以使用：%1")
                                  .arg(placeName(text)),
                              MessageType::Information, {});
    return true;
}

void LogDatabaseDialog::accept() {
    const QString text = text_->text().trimmed();
    // A place that failed its Test is refused with that reason; any other is
    // opened now: the window's records must have a log that keeps them.
    std::optional<QString> problem;
    // Example: if Test on "a.db" failed, OK on "a.db" reuses that reason; if the text was edited
    // to "b.db", b.db is opened anew.
    if (lastTest_ && lastTest_->text == text) {
        problem = lastTest_->problem;
    } else {
        problem = openProblem(text);
    }
    if (problem) {
        // The message names the log that stays in use, taken from the setting as it is kept now.
        const QString kept = log_.setting().trimmed();
        prompter_.localMessageBox(
            QCoreApplication::translate("mzc::LogDatabaseDialog",
                                        "不能使用这个编程日志，设置未改变：\n%1\n"
                                        "请更正日志的位置后按“测试”确认，或按“取消”继续使用原来的日志（%2）。")
                .arg(*problem, placeName(kept)),
            MessageType::Warning, {});
        text_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // changeSetting returns a reason only when it cannot save; the dialog then stays open with the
    // text unchanged.
    if (const auto cause = log_.changeSetting(text)) {
        prompter_.localMessageBox(
            QCoreApplication::translate("mzc::LogDatabaseDialog",
                                        "无法保存日志设置：%1\n请检查配置文件夹是否可写。")
                .arg(*cause),
            MessageType::Critical, {});
        return;
    }
    // The dialog closes only after the new setting has been saved.
    QDialog::accept();
}

} // namespace mzc

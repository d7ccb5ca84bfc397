/*
 * Asks for the name of a new log file, either automatic or typed. OK runs validateInputs, which
 * accepts the dialog only for an automatic name or a typed one that passes both checks; otherwise
 * the errors are reported and the dialog stays open. The automatic choice is handed over as an
 * empty name.
 */
#include "vorn-gui-hemisphere/usbLoggingNewFileDialog.h"

#include "ui_usbLoggingNewFileDialog.h"

#include "vorn-proxy-common/commandText.h"

#include "vorn_common_qt_gui/errorText.h"

#include <QPushButton>

namespace {

// The longest 8.3 name: eight, a full stop, three.
constexpr int usbFileNameMaxLength = 12;

const std::string& usbFileNameForbidden()
{
    // The space must stay first: the error message names it in words and prints the rest with
    // substr(1).
    static const std::string chars = " []<>:;\",+=?/\\";
    return chars;
}

} // namespace

bool isValid83FileName(const std::string& name)
{
    if (name.find_first_of(usbFileNameForbidden()) != std::string::npos)
        return false;
    // "SURVEY01.BIN" has its dot at 8, giving a base of 8 and an extension of 12 - 8 - 1 = 3,
    // which passes. ".BIN" has an empty base and fails; "LOG" passes without an extension.
    const auto dot = name.rfind('.');
    const std::size_t baseLength = dot == std::string::npos ? name.size() : dot;
    const std::size_t extLength = dot == std::string::npos ? 0 : name.size() - dot - 1;
    return baseLength >= 1 && baseLength <= 8 && extLength <= 3;
}

usbLoggingNewFileDialog_t::usbLoggingNewFileDialog_t(QWidget* parent)
    : QDialog(parent), form_(new Ui_usbLoggingNewFileDialog)
{
    form_->setupUi(this);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    // With ActionRole the button box does not signal acceptance, so closing with OK is left to
    // validateInputs.
    form_->buttonBox->addButton(ok, QDialogButtonBox::ActionRole);
    connect(ok, &QPushButton::clicked, this, &usbLoggingNewFileDialog_t::validateInputs);
    connect(form_->nameTypeCombo, &QComboBox::currentIndexChanged, this, &usbLoggingNewFileDialog_t::updateNameType);
    updateNameType();
}

usbLoggingNewFileDialog_t::~usbLoggingNewFileDialog_t() = default;

void usbLoggingNewFileDialog_t::updateNameType()
{
    form_->nameLineEdit->setEnabled(form_->nameTypeCombo->currentIndex() == 1);
}

// A typed name also has to pass the command-text rule: the name travels in
// a receiver command, which the driver drops when it holds '*', a control
// or a non-ASCII character.
void usbLoggingNewFileDialog_t::validateInputs()
{
    switch (form_->nameTypeCombo->currentIndex()) {
    case 0:
        fileName_.clear();
        accept();
        return;
    case 1:
        break;
    default:
        return;
    }
    const QString text = form_->nameLineEdit->text();
    // Stored before the checks, so the name is settled only once accepted has been emitted.
    fileName_ = text.toStdString();
    vorn_common_qt_gui::errorText_t error;
    if (!isValid83FileName(fileName_)) {
        error << tr("Filename must be in 8.3 format.") << Qt::endl;
        error << tr("It may not contain any of the following:") << Qt::endl;
        error << tr("Space") << " " << QString::fromStdString(usbFileNameForbidden().substr(1)) << Qt::endl;
    } else {
        const QString textError =
            vorn_common_qt::commandTextError(tr("File name"), text, 1, usbFileNameMaxLength);
        if (!textError.isEmpty())
            error << textError << Qt::endl;
    }
    if (error.isEmpty())
        accept();
    else
        error.report(this);
}

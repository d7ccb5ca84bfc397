/*
 * Lets a plain line edit hold an IPv4 address or a port number. Validators limit which characters
 * can be typed, while parse decides on reading whether the text is a value. Both parsers go
 * through parseDecimal and write their output only on success, so a caller's variable keeps its
 * old value when the text is refused. Without an edit the setters do nothing and the getters
 * return false.
 */
#include "vorn_common_qt_gui/ipEdits.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace vorn_common_qt_gui {

namespace {

// A decimal number of at most maxDigits digits, no sign, no spaces.
bool parseDecimal(const QString &text, int maxDigits, unsigned limit, unsigned &out)
{
    // The digit cap also keeps the sum below from overflowing: five digits reach 99999 at most.
    if (text.isEmpty() || text.size() > maxDigits)
        return false;
    unsigned value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        value = value * 10 + unsigned(c.unicode() - '0');
    }
    if (value > limit)
        return false;
    out = value;
    return true;
}

} // namespace

ipAddressEdit_t::ipAddressEdit_t(QLineEdit *edit, QObject *parent) : QObject(parent), m_edit(edit)
{
    if (!edit)
        return;
    // Typing stays within digits and dots; the value is checked on reading.
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,3}(\\.[0-9]{0,3}){0,3}")), edit));
    if (edit->placeholderText().isEmpty())
        edit->setPlaceholderText(QStringLiteral("0.0.0.0"));
}

ipAddressEdit_t::~ipAddressEdit_t() = default;

bool ipAddressEdit_t::parse(const QString &text, unsigned &address)
{
    // Empty parts are kept by split, so "1..2.3" has four parts and is refused by parseDecimal for
    // the empty one.
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    unsigned value = 0;
    for (const QString &part : parts) {
        unsigned octet = 0;
        if (!parseDecimal(part, 3, 255, octet))
            return false;
        value = (value << 8) | octet;
    }
    address = value;
    return true;
}

QString ipAddressEdit_t::format(unsigned address)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg((address >> 24) & 0xff)
        .arg((address >> 16) & 0xff)
        .arg((address >> 8) & 0xff)
        .arg(address & 0xff);
}

void ipAddressEdit_t::setAddress(unsigned address)
{
    if (m_edit)
        m_edit->setText(format(address));
}

bool ipAddressEdit_t::getAddress(unsigned &address) const
{
    return m_edit && parse(m_edit->text(), address);
}

ipPortEdit_t::ipPortEdit_t(QLineEdit *edit, QObject *parent) : QObject(parent), m_edit(edit)
{
    if (!edit)
        return;
    // This still admits 65536 to 99999 and an empty edit; parse refuses those.
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,5}")), edit));
}

ipPortEdit_t::~ipPortEdit_t() = default;

bool ipPortEdit_t::parse(const QString &text, std::uint16_t &port)
{
    unsigned value = 0;
    if (!parseDecimal(text.trimmed(), 5, 65535, value))
        return false;
    port = std::uint16_t(value);
    return true;
}

void ipPortEdit_t::setPort(std::uint16_t port)
{
    if (m_edit)
        m_edit->setText(QString::number(port));
}

bool ipPortEdit_t::getPort(std::uint16_t &port) const
{
    return m_edit && parse(m_edit->text(), port);
}

} // namespace vorn_common_qt_gui

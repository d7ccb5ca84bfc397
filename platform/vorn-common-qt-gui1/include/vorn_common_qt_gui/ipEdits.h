#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>

class QLineEdit;

namespace vorn_common_qt_gui {

// Binds a line edit to an IPv4 address. Addresses are 32-bit numbers with
// the first octet in the most significant byte.
class ipAddressEdit_t : public QObject
{
    Q_OBJECT

public:
    ipAddressEdit_t(QLineEdit *edit, QObject *parent = nullptr);
    ~ipAddressEdit_t() override;

    void setAddress(unsigned address);
    // False, with address unchanged, unless the edit holds four decimal
    // numbers 0 - 255 joined by dots.
    bool getAddress(unsigned &address) const;

    static bool parse(const QString &text, unsigned &address);
    static QString format(unsigned address);

private:
    QPointer<QLineEdit> m_edit;
};

// Binds a line edit to a TCP/UDP port number.
class ipPortEdit_t : public QObject
{
    Q_OBJECT

public:
    ipPortEdit_t(QLineEdit *edit, QObject *parent = nullptr);
    ~ipPortEdit_t() override;

    void setPort(std::uint16_t port);
    // False, with port unchanged, unless the edit holds a decimal number
    // from 0 to 65535.
    bool getPort(std::uint16_t &port) const;

    static bool parse(const QString &text, std::uint16_t &port);

private:
    QPointer<QLineEdit> m_edit;
};

} // namespace vorn_common_qt_gui

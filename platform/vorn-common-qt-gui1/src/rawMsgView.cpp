/*
 * Shows a device's raw messages as a scrolling text log, with settings that can be stored, loaded
 * and edited. A message arrives through the device's signal, is turned into text or hex, may get a
 * time stamp and is appended; the oldest lines fall out once the line limit is passed. The
 * settings travel as one value between the config store, the view and the editing form, and the
 * dialog leaves applying them to its caller.
 */
#include "vorn_common_qt_gui/rawMsgView.h"

#include <vorn-common-qt/remoteDevice.h>
#include <zqconfig/config.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vorn_common_qt_gui {

namespace {

constexpr int MinLines = 10;
constexpr int MaxLines = 100000;

// Printable text with control bytes as <xx>, so a binary message cannot
// disturb the view.
QString printable(const QByteArray &message)
{
    // CR and LF are dropped so that one message stays one line and the line limit counts messages.
    // The bytes 41 07 0d 0a, for example, become A<07>.
    QString out;
    out.reserve(message.size());
    for (char c : message) {
        // Where char is signed, a byte such as 0xb5 would be negative; as unsigned it stays 181
        // and prints as <b5>.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u == '\r' || u == '\n')
            continue;
        if (u >= 0x20 && u < 0x7f)
            out.append(QLatin1Char(c));
        else
            out.append(QStringLiteral("<%1>").arg(u, 2, 16, QLatin1Char('0')));
    }
    return out;
}

} // namespace

rawMsgViewConfig_t::rawMsgViewConfig_t() = default;

// The keys written here must stay the same as those in loadConfig(), or stored settings are no
// longer found. The prefix lets several views share one store.
void rawMsgViewConfig_t::setConfig(zqconfig::config_t *config, const std::string &prefix) const
{
    if (!config)
        return;
    config->set(prefix + "raw_max_lines", maxLines);
    config->set(prefix + "raw_show_timestamps", showTimestamps);
    config->set(prefix + "raw_format", int(format));
    config->set(prefix + "raw_paused", paused);
}

void rawMsgViewConfig_t::loadConfig(zqconfig::config_t *config, const std::string &prefix)
{
    if (!config)
        return;
    int lines = 0;
    // A stored count outside 10 to 100000 is ignored and maxLines keeps the value it had; it is
    // not moved to the nearest limit.
    if (config->get(prefix + "raw_max_lines", lines) && lines >= MinLines && lines <= MaxLines)
        maxLines = lines;
    config->get(prefix + "raw_show_timestamps", showTimestamps);
    int f = 0;
    // The number is checked before the cast, so format cannot become a value that is neither text
    // nor hex.
    if (config->get(prefix + "raw_format", f) && (f == formatText || f == formatHex))
        format = format_t(f);
    config->get(prefix + "raw_paused", paused);
}

bool rawMsgViewConfig_t::operator==(const rawMsgViewConfig_t &o) const
{
    return maxLines == o.maxLines && showTimestamps == o.showTimestamps && format == o.format &&
           paused == o.paused;
}

rawMsgViewWidget_t::rawMsgViewWidget_t(QWidget *parent)
    : QWidget(parent), m_text(new QPlainTextEdit(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setMaximumBlockCount(m_config.maxLines);
}

rawMsgViewWidget_t::~rawMsgViewWidget_t() = default;

void rawMsgViewWidget_t::setDevice(vorn_common_qt::remoteDevice_t *device)
{
    // Drops every connection from the old device to this view. Setting the same device again
    // therefore does not make messages appear twice.
    if (m_device)
        disconnect(m_device, nullptr, this, nullptr);
    m_device = device;
    if (!device)
        return;
    // The signal is looked up by name at run time, so a device class without it is accepted and
    // simply delivers nothing. Both signature strings must match the declarations, as the compiler
    // does not check them.
    const int signal = device->metaObject()->indexOfSignal("rawMessageReceived(QByteArray)");
    if (signal >= 0)
        QMetaObject::connect(device, signal, this,
                             metaObject()->indexOfSlot("rawMessageReceived(QByteArray)"));
}

rawMsgViewConfig_t rawMsgViewWidget_t::config() const
{
    return m_config;
}

// Lines already shown keep their format and time stamps; the new choice applies to later messages.
// A smaller limit removes the oldest lines at once.
void rawMsgViewWidget_t::setConfig(const rawMsgViewConfig_t &config)
{
    m_config = config;
    // The lower bound matters beyond looks: Qt takes a block count of zero or less as no limit.
    m_config.maxLines = qBound(MinLines, config.maxLines, MaxLines);
    m_text->setMaximumBlockCount(m_config.maxLines);
}

QStringList rawMsgViewWidget_t::lines() const
{
    // Splitting an empty text still gives one empty string, which is removed so that an empty view
    // returns an empty list.
    QStringList out = m_text->toPlainText().split(QLatin1Char('\n'));
    if (out.size() == 1 && out.first().isEmpty())
        out.clear();
    return out;
}

void rawMsgViewWidget_t::rawMessageReceived(const QByteArray &message)
{
    // Messages that arrive during a pause are dropped, not held back for later.
    if (m_config.paused)
        return;
    // The bytes 01 ab read "01 ab" in hex and "<01><ab>" in text.
    QString line = m_config.format == rawMsgViewConfig_t::formatHex
                       ? QString::fromLatin1(message.toHex(' '))
                       : printable(message);
    // This is the computer's UTC time when the message is handled, not a time taken from the
    // message.
    if (m_config.showTimestamps)
        line.prepend(QDateTime::currentDateTimeUtc().toString(QStringLiteral("HH:mm:ss.zzz ")));
    m_text->appendPlainText(line);
}

void rawMsgViewWidget_t::clear()
{
    m_text->clear();
}

rawMsgViewConfigWidget_t::rawMsgViewConfigWidget_t(QWidget *parent)
    : QWidget(parent), m_lines(new QSpinBox(this)), m_timestamps(new QCheckBox(this)),
      m_format(new QComboBox(this)), m_paused(new QCheckBox(this))
{
    auto *form = new QFormLayout(this);
    m_lines->setRange(MinLines, MaxLines);
    // The order must follow the values of format_t, since setConfig() and getConfig() cast between
    // the format and the index in this box.
    m_format->addItems({tr("Text"), tr("Hexadecimal")});
    form->addRow(tr("Lines kept:"), m_lines);
    form->addRow(tr("Time stamps:"), m_timestamps);
    form->addRow(tr("Format:"), m_format);
    form->addRow(tr("Paused:"), m_paused);
    // Comes after the range and the items are set: a new spin box stops at 99, and an empty combo
    // box has no entry to select.
    setConfig(rawMsgViewConfig_t());
}

rawMsgViewConfigWidget_t::~rawMsgViewConfigWidget_t() = default;

void rawMsgViewConfigWidget_t::setConfig(const rawMsgViewConfig_t &config)
{
    m_lines->setValue(config.maxLines);
    m_timestamps->setChecked(config.showTimestamps);
    m_format->setCurrentIndex(int(config.format));
    m_paused->setChecked(config.paused);
}

rawMsgViewConfig_t rawMsgViewConfigWidget_t::getConfig() const
{
    rawMsgViewConfig_t config;
    config.maxLines = m_lines->value();
    config.showTimestamps = m_timestamps->isChecked();
    config.format = rawMsgViewConfig_t::format_t(m_format->currentIndex());
    config.paused = m_paused->isChecked();
    return config;
}

rawMsgViewConfigDialog_t::rawMsgViewConfigDialog_t(QWidget *parent)
    : QDialog(parent), m_widget(new rawMsgViewConfigWidget_t(this))
{
    setWindowTitle(tr("Message View Settings"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_widget);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    // OK and Cancel just close the dialog with a result; the caller reads getConfig() from
    // configWidget() if it was accepted.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

rawMsgViewConfigDialog_t::~rawMsgViewConfigDialog_t() = default;

rawMsgViewConfigWidget_t *rawMsgViewConfigDialog_t::configWidget() const
{
    return m_widget;
}

} // namespace vorn_common_qt_gui

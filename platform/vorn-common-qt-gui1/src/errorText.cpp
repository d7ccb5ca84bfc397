/*
 * Collects error messages, written to it as to a text stream, into one string and shows them
 * together in a modal warning box. The reading methods flush the stream first, since written text
 * may still sit in its buffer.
 */
#include "vorn_common_qt_gui/errorText.h"

#include <QApplication>
#include <QIODevice>
#include <QMessageBox>

namespace vorn_common_qt_gui {

namespace {
unsigned long long errorTextReportsShown = 0;
}

unsigned long long errorText_t::reportsShown() { return errorTextReportsShown; }

errorText_t::errorText_t()
{
    setString(&m_text, QIODevice::WriteOnly);
}

errorText_t::~errorText_t() = default;

bool errorText_t::isEmpty()
{
    flush();
    return m_text.trimmed().isEmpty();
}

QStringList errorText_t::lines()
{
    flush();
    QStringList out;
    for (const QString &line : m_text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            out << line;
    }
    return out;
}

QString errorText_t::title()
{
    return QStringLiteral("Input Error");
}

bool errorText_t::report(QWidget *parent)
{
    const QStringList all = lines();
    if (all.isEmpty())
        return false;
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Warning, title(), all.join(QLatin1Char('\n')),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("errorTextBox"));
    // Counted before exec(), which blocks until the box is closed, so the count already includes a
    // box still on screen.
    ++errorTextReportsShown;
    box.exec();
    return true;
}

} // namespace vorn_common_qt_gui

#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

class QWidget;

namespace vorn_common_qt_gui {

// Collects the input errors of one submit, one message per line, and shows
// them together once. Written like a QTextStream: `err << "x must be 0 - 9"
// << Qt::endl;`.
class errorText_t : public QTextStream
{
public:
    errorText_t();
    ~errorText_t();

    errorText_t(const errorText_t &) = delete;
    errorText_t &operator=(const errorText_t &) = delete;

    // True while nothing has been written.
    bool isEmpty();
    // The collected messages, in the order written; empty lines dropped.
    QStringList lines();

    // Shows every collected line in one warning box and returns true; shows
    // nothing and returns false when nothing was written.
    bool report(QWidget *parent = nullptr);

    // Warning boxes shown by report() in this process so far.
    static unsigned long long reportsShown();

    // Title of the warning box.
    static QString title();

private:
    QString m_text;
};

} // namespace vorn_common_qt_gui

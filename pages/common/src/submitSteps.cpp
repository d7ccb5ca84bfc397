/*
 * Turns the state of page controls into values for a command. Before an output is written or a
 * send counted, the group must be sendable and the input must pass; on false the caller's values
 * are unchanged. Bad text adds a line to the errors, while a group that is not sendable or a list
 * without a chosen item is refused silently.
 */
#include "vorn-page-binding/submitSteps.h"

#include "vorn-proxy-common/commandText.h"

namespace vorn_common_qt_gui {

namespace {

template <typename T>
bool inRange(bool ok, T v, T lo, T hi, const QString& message, errorText_t& errors, const char* between = " - ")
{
    // The ok flag matters where the range holds 0, since text that is no number converts to 0. A
    // NaN fails the comparisons and is refused too.
    if (ok && v >= lo && v <= hi)
        return true;
    errors << message << lo << between << hi << Qt::endl;
    return false;
}

} // namespace

bool comboToSend(const bindingGroup_t& group, const QComboBox* combo, int& index)
{
    if (!group.sendable() || combo->currentIndex() < 0)
        return false;
    index = combo->currentIndex();
    group.countSend();
    return true;
}

bool yesNoToSend(const bindingGroup_t& group, const QComboBox* combo, bool& on)
{
    int index = 0;
    if (!comboToSend(group, combo, index))
        return false;
    on = index != 0;
    return true;
}

bool switchToSend(const bindingGroup_t& group, const QComboBox* combo, const QComboBox* detail, int& index,
                  int& detailIndex)
{
    // Comes before comboToSend, which counts the send: a choice above 0 with no detail chosen must
    // not be counted. Item 0 needs no detail.
    if (combo->currentIndex() > 0 && detail->currentIndex() < 0)
        return false;
    if (!comboToSend(group, combo, index))
        return false;
    // Item 0 gives -1 whatever the detail list shows; item 2 with detail item 1 gives 2 and 1.
    detailIndex = index > 0 ? detail->currentIndex() : -1;
    return true;
}

bool uintToSend(const bindingGroup_t& group, const QLineEdit* edit, unsigned lo, unsigned hi, const QString& message,
                errorText_t& errors, unsigned& value, const char* between)
{
    if (!group.sendable())
        return false;
    bool ok = false;
    // A minus sign or a number too large for unsigned clears ok, so "-1" is refused rather than
    // wrapped.
    const unsigned v = edit->text().toUInt(&ok, 10);
    if (!inRange(ok, v, lo, hi, message, errors, between))
        return false;
    value = v;
    group.countSend();
    return true;
}

bool intToSend(const bindingGroup_t& group, const QLineEdit* edit, int lo, int hi, const QString& message,
               errorText_t& errors, int& value)
{
    if (!group.sendable())
        return false;
    bool ok = false;
    const int v = edit->text().toInt(&ok, 10);
    if (!inRange(ok, v, lo, hi, message, errors))
        return false;
    value = v;
    group.countSend();
    return true;
}

bool doubleToSend(const bindingGroup_t& group, const QLineEdit* edit, double lo, double hi, const QString& message,
                  errorText_t& errors, double& value)
{
    if (!group.sendable())
        return false;
    bool ok = false;
    const double v = edit->text().toDouble(&ok);
    if (!inRange(ok, v, lo, hi, message, errors))
        return false;
    value = v;
    group.countSend();
    return true;
}

bool textToSend(const bindingGroup_t& group, const QLineEdit* edit, const QString& what, int minLength,
                int maxLength, errorText_t& errors, std::string& value, const char* frameBytes)
{
    if (!group.sendable())
        return false;
    const QString text = edit->text();
    const QString error = vorn_common_qt::commandTextError(what, text, minLength, maxLength, frameBytes);
    if (!error.isEmpty()) {
        errors << error << Qt::endl;
        return false;
    }
    value = text.toStdString();
    group.countSend();
    return true;
}

} // namespace vorn_common_qt_gui

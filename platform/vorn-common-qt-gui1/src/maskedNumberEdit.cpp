#include "vorn_common_qt_gui/maskedNumberEdit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace vorn_common_qt_gui {

namespace {

// A masked edit entered by a click or a key selects its text, so that what
// is typed replaces it (typing over "00.0" from its first place would keep
// the zeros after the cursor: "2.5" read "20.5"); after the click has
// placed the cursor.
void selectWhenEntered(QLineEdit* edit, QEvent* event)
{
    if (event->type() != QEvent::FocusIn || edit->inputMask().isEmpty() || edit->isReadOnly())
        return;
    const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
    if (why == Qt::PopupFocusReason || why == Qt::ActiveWindowFocusReason)
        return;
    QPointer<QLineEdit> entered = edit;
    QTimer::singleShot(0, edit, [entered] {
        if (entered && entered->hasFocus())
            entered->selectAll();
    });
}

// Every masked edit of the program.
class maskedEntry_t : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto* edit = qobject_cast<QLineEdit*>(watched))
                selectWhenEntered(edit, event);
        return false;
    }
};

// Watches the point key of one masked number edit.
class numberAligner_t : public QObject {
public:
    numberAligner_t(QLineEdit* edit, int width, int precision)
        : QObject(edit), edit_(edit), width_(width), precision_(precision)
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != edit_ || edit_->inputMask().isEmpty())
            return false;
        // leaving the edit: a mask that is not filled emits no editingFinished
        if (event->type() == QEvent::FocusOut)
            rewrite();
        if (event->type() == QEvent::FocusIn) {
            selectWhenEntered(edit_, event);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString shown = edit_->displayText();
        const int point = shown.indexOf(QLatin1Char('.'));
        const bool selected = edit_->hasSelectedText();
        const int from = selected ? edit_->selectionStart() : edit_->cursorPosition();
        if (static_cast<QKeyEvent*>(event)->text() != QLatin1String(".") || point < 0 || from > point)
            return false;
        // the whole digits the typing keeps, right-aligned; what it selected
        // goes, as typing over a selection does
        const int to = selected ? from + edit_->selectedText().size() : from;
        QString whole, decimals;
        for (int i = 0; i < shown.size(); ++i) {
            const bool kept = (i < from || i >= to) && shown[i] != QLatin1Char(' ');
            if (i < point && kept)
                whole += shown[i];
            else if (i > point)
                decimals += kept ? shown[i] : QLatin1Char(' ');
        }
        edit_->setText(whole.rightJustified(point, QLatin1Char('0')) + QLatin1Char('.') + decimals);
        edit_->setCursorPosition(point + 1);
        return true;
    }

private:
    void rewrite()
    {
        bool ok = false;
        const double v = edit_->text().toDouble(&ok);
        if (ok)
            edit_->setText(QString("%1").arg(v, width_, 'f', precision_, QLatin1Char('0')));
    }

    QLineEdit* edit_;
    int width_;
    int precision_;
};

} // namespace

void alignNumberEdit(QLineEdit* edit, int fieldWidth, int precision)
{
    new numberAligner_t(edit, fieldWidth, precision);
}

void selectMaskedEditsOnEntry(QCoreApplication* app)
{
    app->installEventFilter(new maskedEntry_t(app));
}

} // namespace vorn_common_qt_gui

#include "vorn_common_qt_gui/maskedNumberEdit.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QMouseEvent>
#include <QVariant>

namespace vorn_common_qt_gui {

namespace {

bool takesTyping(const QLineEdit* edit)
{
    return !edit->inputMask().isEmpty() && !edit->isReadOnly();
}

// A window shown and not yet entered: the first focus in it comes as the
// window's activation, and a masked edit that gets it is entered as much as
// one clicked (activations after that only return to where the operator was).
const char* const openingProperty = "vornMaskedEntryOpening";

// Selects the number of a masked edit as the operator enters it, so that
// what is typed replaces it (typing over "00.0" from its first place would
// keep the zeros after the cursor: "2.5" read "20.5"):
// - focus given by a key, a program or a window that opens: once the edit's
//   own focus handling has placed the cursor (focusChanged comes after it);
// - a click, the first or one more in the edit: as the button goes up, once
//   the press has placed the cursor; a drag keeps what it selected.
// Nothing waits for a later turn of the event loop: keys that come in one
// batch with the click already replace the number.
class maskedEntry_t : public QObject {
public:
    explicit maskedEntry_t(QApplication* app) : QObject(app)
    {
        setObjectName(QStringLiteral("maskedEntrySelection"));
        app->installEventFilter(this);
        connect(app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (entering_ && now == entering_ && takesTyping(entering_))
                entering_->selectAll();
            entering_ = nullptr;
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow())
                w->setProperty(openingProperty, true);
            break;
        case QEvent::FocusIn:
            if (auto* w = qobject_cast<QWidget*>(watched))
                focusIn(w, static_cast<QFocusEvent*>(event)->reason());
            break;
        case QEvent::MouseButtonRelease:
            if (auto* edit = qobject_cast<QLineEdit*>(watched);
                edit && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && edit->hasFocus()
                && takesTyping(edit) && !edit->hasSelectedText())
                edit->selectAll();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void focusIn(QWidget* w, Qt::FocusReason why)
    {
        QWidget* window = w->window();
        const bool opening = window->property(openingProperty).toBool();
        if (opening)
            window->setProperty(openingProperty, QVariant());
        auto* edit = qobject_cast<QLineEdit*>(w);
        if (!edit || !takesTyping(edit) || why == Qt::PopupFocusReason || why == Qt::MouseFocusReason
            || (why == Qt::ActiveWindowFocusReason && !opening))
            return;
        entering_ = edit;
    }

    QPointer<QLineEdit> entering_;
};

// The one selection on entry of the program's masked edits.
void selectOnEntry(QCoreApplication* core)
{
    auto* app = qobject_cast<QApplication*>(core);
    if (app && !app->findChild<QObject*>(QStringLiteral("maskedEntrySelection"), Qt::FindDirectChildrenOnly))
        new maskedEntry_t(app);
}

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
    selectOnEntry(QCoreApplication::instance());
}

void selectMaskedEditsOnEntry(QCoreApplication* app)
{
    selectOnEntry(app);
}

} // namespace vorn_common_qt_gui

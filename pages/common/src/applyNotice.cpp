/*
 * Runs a page's submit slot and, when nothing was sent and no error was reported, tells the
 * operator why. submitWithNotice resets the send counters of the page's bindings, invokes the slot
 * and reads the counters back. nothingSentText then picks one of three explanations from the state
 * of the page's inputs, naming blank lists by the captions found in the page's layouts. The notice
 * is a child box of the page, found again by its object name, so repeated submits reuse it.
 */
#include "vorn-page-binding/applyNotice.h"

#include "vorn-page-binding/pageBinding.h"

#include "vorn-common-qt/remoteController.h"
#include "vorn_common_qt_gui/errorText.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>

namespace vorn_common_qt_gui {

namespace apply_notice_detail {

// Whether layout holds w, at any depth.
bool layoutHolds(const QLayout* layout, const QWidget* w)
{
    // Only nested layouts are entered; the layout of a widget placed inside this one is not.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w || (item->layout() && layoutHolds(item->layout(), w)))
            return true;
    }
    return false;
}

QString labelText(QLayoutItem* item)
{
    // An empty grid cell gives a null item and a spacer has no widget; both end as an empty
    // caption.
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label ? label->text() : QString();
}

// The caption of the row of layout (or of a layout inside it) holding w.
QString captionIn(const QLayout* layout, const QWidget* w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() != w && !(item->layout() && layoutHolds(item->layout(), w)))
            continue;
        // The innermost caption wins. An edit and its unit list in a horizontal box find none
        // there, so the row of the grid or form around the box supplies it.
        if (item->layout()) {
            const QString inner = captionIn(item->layout(), w);
            if (!inner.isEmpty())
                return inner;
        }
        if (auto* grid = qobject_cast<const QGridLayout*>(layout)) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            // Scanned from the left, so with the caption in column 0, the current value in column
            // 1 and the edit in column 2, the caption is taken and not the value.
            for (int c = 0; c < column; ++c) {
                const QString text = labelText(grid->itemAtPosition(row, c));
                if (!text.isEmpty())
                    return text;
            }
        } else if (auto* form = qobject_cast<const QFormLayout*>(layout)) {
            int row = 0;
            QFormLayout::ItemRole role = QFormLayout::LabelRole;
            form->getItemPosition(i, &row, &role);
            if (role == QFormLayout::FieldRole)
                return labelText(form->itemAt(row, QFormLayout::LabelRole));
        }
        return {};
    }
    return {};
}

// An input the operator can use now.
bool isOpenInput(const QWidget* w)
{
    // isHidden() is true only for a widget hidden itself, so inputs on a page that is not showing
    // still count.
    if (!w->isEnabled() || w->isHidden())
        return false;
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

} // namespace apply_notice_detail

QString rowCaption(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        QString c = p->layout() ? apply_notice_detail::captionIn(p->layout(), w) : QString();
        if (!c.isEmpty()) {
            // "&Mode :" becomes "Mode": the mnemonic mark goes, then colons and spaces at the end
            // in any order.
            c.remove(QLatin1Char('&'));
            while (c.endsWith(QLatin1Char(':')) || c.endsWith(QLatin1Char(' ')))
                c.chop(1);
            return c;
        }
    }
    return {};
}

QString nothingSentText(const QWidget* page)
{
    QStringList blank;
    bool anyOpen = false;
    for (const QWidget* w : page->findChildren<QWidget*>()) {
        if (!apply_notice_detail::isOpenInput(w))
            continue;
        // Inputs inside a spin box or combo (their line edits) are parts.
        if (qobject_cast<const QLineEdit*>(w) &&
            (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
            continue;
        anyOpen = true;
        auto* combo = qobject_cast<const QComboBox*>(w);
        // selectComboValue leaves index -1 for a value without an item, such as 6 in a list of
        // four. An empty list is passed over, as it has nothing to choose.
        if (combo && combo->count() > 0 && combo->currentIndex() < 0) {
            const QString caption = rowCaption(w);
            blank << (caption.isEmpty() ? w->objectName() : caption);
        }
    }
    if (!blank.isEmpty())
        return QWidget::tr("Nothing was sent. The receiver reports a value this page does not offer for:\n%1\n"
                           "Choose an item there to change it.")
            .arg(blank.join(QLatin1Char('\n')));
    // Groups disable their edits while their value is unknown, so a page with no usable input is
    // taken as not yet reported.
    if (!anyOpen)
        return QWidget::tr("Nothing was sent: the receiver has not reported these settings yet. "
                           "Press Query to ask for them.");
    return QWidget::tr("Nothing was sent: this page holds no setting to send.");
}

void showPageNotice(QWidget* page, const char* name, const QString& title, const QString& text)
{
    // The title is set only when the box is made; a later call with the same name changes just the
    // text.
    auto* box = page->findChild<QMessageBox*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    if (!box) {
        box = new QMessageBox(QMessageBox::Information, title, QString(), QMessageBox::Ok, page);
        box->setObjectName(QLatin1String(name));
        box->setWindowModality(Qt::NonModal);
    }
    box->setText(text);
    box->show();
}

void showNothingSent(QWidget* page)
{
    showPageNotice(page, "nothingSentBox", QWidget::tr("Nothing Sent"), nothingSentText(page));
}

void submitWithNotice(QWidget* page, const char* slot)
{
    const QList<pageBinding_t*> bindings = pageBinding_t::bindingsOf(page);
    for (pageBinding_t* b : bindings)
        b->beginSubmit();
    // A page without a binding cannot say what it sent: the frames that
    // went to the server during its submit stand in.
    const auto frames = vorn_common_qt::remoteController_t::framesSent();
    const auto errors = errorText_t::reportsShown();
    // The direct call finishes the slot before the counters are read; a queued one would leave
    // them at zero.
    QMetaObject::invokeMethod(page, slot, Qt::DirectConnection);
    bool sent = false;
    // The bindings are looked up again, so one destroyed by the slot is not touched through the
    // earlier list.
    for (const pageBinding_t* b : pageBinding_t::bindingsOf(page))
        sent = sent || b->sendsOfSubmit() > 0;
    if (bindings.isEmpty())
        sent = vorn_common_qt::remoteController_t::framesSent() != frames;
    // An error reported during the slot has already told the operator why nothing went out.
    if (!sent && errorText_t::reportsShown() == errors)
        showNothingSent(page);
}

} // namespace vorn_common_qt_gui

#ifndef PAGES_COMMON_TESTS_PAGETESTBASICS_H
#define PAGES_COMMON_TESTS_PAGETESTBASICS_H

// Test support for any page, whatever its proxy: a screenshot, Apply with
// the error box read back and closed, and Reset.

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QBoxLayout>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "listsKeptWhileUnknown.h"

#include <initializer_list>

namespace page_test {

inline void screenshot(QWidget& w, const QString& name)
{
    const QString dir = qEnvironmentVariable("SUITE_BUILD_DIR", QDir::currentPath()) + "/screenshots";
    QDir().mkpath(dir);
    w.grab().save(dir + "/" + name + ".png");
}

// Closes the modal error box that a submit opens and returns its lines;
// empty when no box opened.
// A catcher that ends before its look (no box came, no events ran) never
// looks: its look ends with it.
struct errorBoxCatcher_t {
    QStringList lines;
    bool seen = false;
    QObject lookEndsWithCatcher;
    errorBoxCatcher_t()
    {
        QTimer::singleShot(0, &lookEndsWithCatcher, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->objectName() == "errorTextBox") {
                seen = true;
                lines = box->text().split('\n');
                box->done(QMessageBox::Ok);
            }
        });
    }
};

// Presses Apply of the form's button box (by object name) and returns the
// error lines shown.
inline QStringList apply(QWidget& page, const char* boxName = "buttonBox")
{
    auto* box = page.findChild<QDialogButtonBox*>(boxName);
    errorBoxCatcher_t catcher;
    box->button(QDialogButtonBox::Apply)->click();
    QCoreApplication::processEvents();
    return catcher.lines;
}

// The text of the page's nothing-sent notice when it is shown (then closed);
// empty when none is.
inline QString takeNothingSentText(QWidget& page)
{
    auto* box = page.findChild<QMessageBox*>("nothingSentBox");
    if (!box || !box->isVisible())
        return {};
    const QString text = box->text();
    box->close();
    return text;
}

// A list and the label showing its value, by object name.
struct listBesideLabel_t {
    const char* combo;
    const char* label;
};

// Before the receiver has reported (reported false) each label says "--"
// and its list shows no item; after, each label shows a value and its list
// the same. Returns the first pair that disagrees, empty when none does.
inline QString listsAgreeWithLabels(const QWidget& page, std::initializer_list<listBesideLabel_t> rows,
                                    bool reported)
{
    for (const auto& r : rows) {
        const QString label = page.findChild<QLabel*>(r.label)->text();
        const auto* combo = page.findChild<QComboBox*>(r.combo);
        const bool agree = reported ? label != QLatin1String("--") && combo->currentText() == label
                                    : label == QLatin1String("--") && combo->currentIndex() == -1 &&
                                          combo->currentText().isEmpty();
        if (!agree)
            return QString("%1 \"%2\" (item %3) beside %4 \"%5\"")
                .arg(r.combo, combo->currentText())
                .arg(combo->currentIndex())
                .arg(r.label, label);
    }
    return {};
}

namespace basics_detail {

// The widget right after w in the row of a layout inside lay (a grid's next
// column, a form's field, a box's next item); null when none.
inline QWidget* besideIn(QLayout* lay, const QWidget* w)
{
    const int at = lay->indexOf(const_cast<QWidget*>(w));
    if (at >= 0) {
        if (auto* grid = qobject_cast<QGridLayout*>(lay)) {
            int row = 0, col = 0, rows = 0, cols = 0;
            grid->getItemPosition(at, &row, &col, &rows, &cols);
            for (int c = col + cols; c < grid->columnCount(); ++c)
                if (QLayoutItem* item = grid->itemAtPosition(row, c); item && item->widget())
                    return item->widget();
            return nullptr;
        }
        if (auto* form = qobject_cast<QFormLayout*>(lay)) {
            int row = 0;
            QFormLayout::ItemRole role{};
            form->getWidgetPosition(const_cast<QWidget*>(w), &row, &role);
            QLayoutItem* item = role == QFormLayout::LabelRole ? form->itemAt(row, QFormLayout::FieldRole) : nullptr;
            return item ? item->widget() : nullptr;
        }
        for (int i = at + 1; i < lay->count(); ++i)
            if (QWidget* next = lay->itemAt(i)->widget())
                return next;
        return nullptr;
    }
    for (int i = 0; i < lay->count(); ++i)
        if (QLayout* inner = lay->itemAt(i)->layout())
            if (QWidget* found = besideIn(inner, w))
                return found;
    return nullptr;
}

} // namespace basics_detail

// Every list on the page (on any tab) that disagrees with the label
// beside it: one showing an item beside a "--" (a value the receiver never
// reported), or one showing none beside a current-value label (bold) that
// shows a value. Each as "<list> \"<item>\" beside <label> \"<text>\"";
// lists named in keep, and those the page's rules keep on their item
// while unknown (listsKeptWhileUnknown.h), show their item beside "--" on
// purpose. Empty when every list agrees.
inline QStringList listsDisagreeingWithLabels(const QWidget& page, const QStringList& keep = {})
{
    QStringList out;
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->parentWidget() || !label->parentWidget()->layout())
            continue;
        auto* combo = qobject_cast<QComboBox*>(basics_detail::besideIn(label->parentWidget()->layout(), label));
        // a row the page hides for good (not one on another tab) is no row
        if (!combo || label->isHidden() || combo->isHidden())
            continue;
        const bool unknown = label->text() == QLatin1String("--");
        const bool kept = keep.contains(combo->objectName()) || keptWhileUnknown(*combo);
        const bool disagree = unknown ? combo->currentIndex() >= 0 && !kept
                                      : label->font().bold() && combo->currentIndex() < 0;
        if (disagree)
            out << QString("%1 \"%2\" beside %3 \"%4\"")
                       .arg(combo->objectName(), combo->currentText(), label->objectName(), label->text());
    }
    return out;
}

inline void pressReset(QWidget& page)
{
    page.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Reset)->click();
}

} // namespace page_test

#endif

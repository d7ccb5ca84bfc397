#ifndef PAGES_COMMON_TESTS_PAGETESTBASICS_H
#define PAGES_COMMON_TESTS_PAGETESTBASICS_H

// Test support for any page, whatever its proxy: a screenshot, Apply with
// the error box read back and closed, and Reset.

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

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
struct errorBoxCatcher_t {
    QStringList lines;
    bool seen = false;
    errorBoxCatcher_t()
    {
        QTimer::singleShot(0, [this] {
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

inline void pressReset(QWidget& page)
{
    page.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Reset)->click();
}

} // namespace page_test

#endif

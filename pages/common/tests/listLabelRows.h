#ifndef PAGE_TESTS_LISTLABELROWS_H
#define PAGE_TESTS_LISTLABELROWS_H

// The label beside a list shows the list's item at the reported value: a
// listed value shows its item's text, a value the list lacks an empty
// label beside a list showing no item. One row per label; each row opens
// its page on a fresh fixture F (the family's proxy fixture) and reports
// first the unlisted value, then the listed one.

#include <QComboBox>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>

namespace page_test {

template <typename F>
struct listLabelRow_t {
    const char* page;
    const char* label;
    const char* combo;
    std::function<std::unique_ptr<QWidget>(F&)> open;
    // Reports the item's value (the row's listed or unlisted value).
    std::function<void(F&, unsigned)> report;
    unsigned listed;
    QString listedText;
    unsigned unlisted;
};

// Opens a page of class Page over the fixture's proxy.
template <typename Page, typename F>
std::function<std::unique_ptr<QWidget>(F&)> pageOf()
{
    return [](F& f) { return std::make_unique<Page>(f.dev); };
}

// Reports a message of type M whose one field member holds the value.
template <typename F, typename M, typename T>
std::function<void(F&, unsigned)> fieldReport(T M::*member)
{
    return [member](F& f, unsigned value) {
        M m;
        m.*member = T(value);
        f.inject(m);
    };
}

// Reports a message of type M after set writes the value into it.
template <typename F, typename M>
std::function<void(F&, unsigned)> messageReport(std::function<void(M&, unsigned)> set)
{
    return [set](F& f, unsigned value) {
        M m;
        set(m, value);
        f.inject(m);
    };
}

// What each failing row showed; empty when every row passes.
template <typename F>
QStringList listLabelFaults(const std::initializer_list<listLabelRow_t<F>>& rows)
{
    QStringList faults;
    for (const auto& r : rows) {
        F f;
        const std::unique_ptr<QWidget> page = r.open(f);
        auto* label = page->findChild<QLabel*>(r.label);
        auto* combo = page->findChild<QComboBox*>(r.combo);
        const QString where = QStringLiteral("%1 %2").arg(r.page, r.label);
        if (!label || !combo) {
            faults << where + QStringLiteral(": no such label or list");
            continue;
        }
        // the first report fills the list as well: no item for the value it lacks
        r.report(f, r.unlisted);
        if (!label->text().isEmpty() || combo->currentIndex() != -1)
            faults << QStringLiteral("%1 at %2: \"%3\" beside item %4")
                          .arg(where)
                          .arg(r.unlisted)
                          .arg(label->text())
                          .arg(combo->currentIndex());
        r.report(f, r.listed);
        if (label->text() != r.listedText)
            faults << QStringLiteral("%1 at %2: \"%3\", not \"%4\"").arg(where).arg(r.listed).arg(label->text(),
                                                                                              r.listedText);
    }
    return faults;
}

} // namespace page_test

#endif

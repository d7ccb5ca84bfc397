#ifndef PAGE_TESTS_LATERREPORTROWS_H
#define PAGE_TESTS_LATERREPORTROWS_H

// The rows every family's navigation mode and differential pages pass: a
// report after the first moves a list the operator left as filled, to the
// reported item or to no item for a value the list lacks, and the label
// reads the list's item: empty beside no item. The fixture F gives text(), combo() and the family's
// report helpers (vertical, dynamic, diff).

#include <QComboBox>
#include <QString>

#include <functional>

namespace page_test {

template <typename F>
struct laterReportRow_t {
    const char* what;
    std::function<void(F&)> first, later;
    const char *label, *combo;
    int laterIndex;
    // Empty: the combo's item text at laterIndex, itself empty beside no
    // item (a value the list lacks).
    QString laterLabel;
};

// The first row that fails, with what it found; empty when all pass.
template <typename F>
QString failedLaterReport(const std::initializer_list<laterReportRow_t<F>>& rows)
{
    for (const auto& r : rows) {
        F f;
        r.first(f);
        r.later(f);
        QComboBox* combo = f.combo(r.combo);
        const QString label = r.laterLabel.isEmpty() ? combo->itemText(r.laterIndex) : r.laterLabel;
        if (f.text(r.label) != label || combo->currentIndex() != r.laterIndex)
            return QStringLiteral("%1: label %2, item %3").arg(r.what, f.text(r.label)).arg(combo->currentIndex());
    }
    return {};
}

template <typename F>
QString laterNavigationReports()
{
    return failedLaterReport<F>({
        {"vertical: listed, then unlisted", [](F& f) { f.vertical(1, false, 0); },
         [](F& f) { f.vertical(9, false, 0); }, "verticalModeLabel", "verticalModeCombo", -1, {}},
        {"vertical: unlisted, then listed", [](F& f) { f.vertical(9, false, 0); },
         [](F& f) { f.vertical(2, true, 5.0); }, "verticalModeLabel", "verticalModeCombo", 2, {}},
        {"dynamics: preset, then unlisted preset", [](F& f) { f.dynamic(false, 1); },
         [](F& f) { f.dynamic(false, 40); }, "overallModeLabel", "overallModeCombo", -1, {}},
        {"dynamics: preset, then user-defined", [](F& f) { f.dynamic(false, 1); },
         [](F& f) { f.dynamic(true, 0, 3, 0, true); }, "overallModeLabel", "overallModeCombo", 4, {}},
        {"dynamics: user-defined, then unlisted RTK mode", [](F& f) { f.dynamic(true, 0, 3); },
         [](F& f) { f.dynamic(true, 0, 30); }, "rtkModeLabel", "rtkModeCombo", -1, {}},
        {"dynamics: user-defined, then smoothing on", [](F& f) { f.dynamic(true, 0, 3, 0, false); },
         [](F& f) { f.dynamic(true, 0, 3, 0, true); }, "velocitySmoothingLabel", "velocitySmoothingCombo", 1, {}},
    });
}

// Mode 3 is a dynamic base in every family with these pages.
template <typename F>
QString laterDifferentialReports()
{
    return failedLaterReport<F>({
        {"mode: listed, then unlisted", [](F& f) { f.diff(0, 1); }, [](F& f) { f.diff(20, 1); }, "diffModeLabel",
         "diffModeCombo", -1, {}},
        {"mode: unlisted, then listed", [](F& f) { f.diff(20, 1); }, [](F& f) { f.diff(1, 1); }, "diffModeLabel",
         "diffModeCombo", 1, {}},
        {"base: static, then dynamic", [](F& f) { f.diff(3, 1, 0, false); }, [](F& f) { f.diff(3, 1, 0, true); },
         "dynamicModeLabel", "dynamicModeCombo", 1, {}},
    });
}

} // namespace page_test

#endif

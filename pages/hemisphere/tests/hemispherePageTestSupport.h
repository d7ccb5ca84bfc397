#ifndef PAGES_HEMISPHERE_TESTS_HEMISPHEREPAGETESTSUPPORT_H
#define PAGES_HEMISPHERE_TESTS_HEMISPHEREPAGETESTSUPPORT_H

// Test support for the Hemisphere pages: reports of the receiver's
// one-value settings, the items asked for by the queries sent, and the
// flags sent.

#include "pageTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace page_test {

// The receiver reports a flag setting (a member of the flag family).
template <typename M>
void reportFlag(proxyFixture_t& f, bool on)
{
    M m;
    m.value = on;
    f.inject(m);
}

// The ids asked for by the queries sent since the last clear, in order
// (not cleared).
inline QList<unsigned> queriedIds(proxyFixture_t& f)
{
    QList<unsigned> ids;
    for (const auto& s : f.seam.sentDeviceMessages(proxyFixture_t::portId))
        if (s.key.type == vorn_common_qt::hemisphereQueryMsg_t::messageId)
            ids << unsigned(s.template decode<vorn_common_qt::hemisphereQueryMsg_t>().requestedId);
    return ids;
}

// The flag messages sent since the last clear as "id=0/1", in order (not
// cleared).
inline QStringList sentFlags(proxyFixture_t& f)
{
    QStringList out;
    for (const auto& s : f.seam.sentDeviceMessages(proxyFixture_t::portId)) {
        if (s.key.type == vorn_common_qt::hemisphereQueryMsg_t::messageId)
            continue;
        vorn_common_qt::msgDecoder_t d(s.key, s.contents.data(), s.contents.size());
        const vorn_common_qt::hemisphereFlagMsg_t m(s.key.type, d);
        out << QString("%1=%2").arg(s.key.type).arg(m.value ? 1 : 0);
    }
    return out;
}

// A screenshot once the layouts have taken the texts just set.
inline void freshScreenshot(QWidget& w, const QString& name)
{
    QCoreApplication::processEvents();
    screenshot(w, name);
}

// Every enabled masked number edit of the shown page, typed as the operator
// writes a number (the point typed, not the mask's blanks): the whole
// digits stand right-aligned, never "2  .5" with a gap inside the number,
// and the edit reads the number typed. Returns how many edits it typed in.
inline int typeIntoMaskedNumbers(QWidget& page, const QString& typed = QStringLiteral("2.5"))
{
    int edits = 0;
    for (QLineEdit* e : page.findChildren<QLineEdit*>()) {
        const QString mask = e->inputMask();
        if (!e->isEnabled() || !e->isVisible() || !mask.contains('.'))
            continue;
        ++edits;
        const int point = mask.indexOf('.');
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, typed);
        const QString whole = typed.section('.', 0, 0).rightJustified(point, '0');
        if (!e->displayText().startsWith(whole + '.' + typed.section('.', 1))) {
            QTest::qFail(qPrintable(e->objectName() + " shows \"" + e->displayText() + "\""), __FILE__, __LINE__);
            return -1;
        }
        e->clearFocus();
        if (e->text().toDouble() != typed.toDouble()) {
            QTest::qFail(qPrintable(e->objectName() + " reads \"" + e->text() + "\""), __FILE__, __LINE__);
            return -1;
        }
    }
    return edits;
}

inline QString labelText(QWidget& page, const char* name)
{
    auto* l = page.findChild<QLabel*>(name);
    return l ? l->text() : QStringLiteral("<no %1>").arg(name);
}

// The page's nothing-sent notice, when shown; closed.
inline bool takeNothingSentNotice(QWidget& page) { return !takeNothingSentText(page).isEmpty(); }

} // namespace page_test

#endif

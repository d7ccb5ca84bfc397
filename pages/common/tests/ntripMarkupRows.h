#ifndef PAGE_TESTS_NTRIPMARKUPROWS_H
#define PAGE_TESTS_NTRIPMARKUPROWS_H

// Receiver and caster texts on the NTRIP pages are shown as they stand: a
// text holding markup reaches every label as plain text, never as rich
// text. The same reports and labels for every family with the page.

#include "pageTestSupport.h"

#include <QLabel>
#include <QString>
#include <QWidget>

namespace page_test {

// Reports a configuration (c with markup in its names), two client states
// and an activity, each text holding markup.
template <typename ConfigMsg, typename StateMsg, typename ActivityMsg, typename F, typename Config>
void injectNtripMarkup(F& f, Config c)
{
    c.host = "<i>caster</i>";
    c.mountPoint = "<u>MP</u>";
    c.username = "<s>rover</s>";
    f.inject(report(&ConfigMsg::config, c));
    const struct {
        unsigned mode;
        const char* text;
    } states[] = {{0, "<b>Refused</b>"}, {1, "<font color=red>Connected</font>"}};
    for (const auto& st : states) {
        decltype(StateMsg::state) s;
        s.mode = decltype(s.mode)(st.mode);
        s.message = st.text;
        f.inject(report(&StateMsg::state, s));
    }
    decltype(ActivityMsg::activity) a;
    a.message = "<h1>Idle</h1>";
    f.inject(report(&ActivityMsg::activity, a));
}

// The first label that does not show its report as plain text, with what
// it shows; empty when every one does.
inline QString ntripMarkupLabelFault(const QWidget& page)
{
    const struct {
        const char* label;
        const char* text;
    } cases[] = {
        {"hostLabel", "<i>caster</i>"},
        {"mountPointLabel", "<u>MP</u>"},
        {"selMountPointLabel", "<u>MP</u>"},
        {"usernameLabel", "<s>rover</s>"},
        {"lastMessageLabel", "<b>Refused</b>"},
        {"clientStatusLabel", "<font color=red>Connected</font>"},
        {"mountPointClientStatusLabel", "<font color=red>Connected</font>"},
        {"activityLabel", "<h1>Idle</h1>"},
    };
    for (const auto& c : cases) {
        const auto* label = page.findChild<QLabel*>(c.label);
        if (!label)
            return QStringLiteral("%1: missing").arg(c.label);
        if (label->textFormat() != Qt::PlainText || label->text() != QString::fromLatin1(c.text))
            return QStringLiteral("%1: %2 (format %3)").arg(c.label, label->text()).arg(int(label->textFormat()));
    }
    return {};
}

} // namespace page_test

#endif

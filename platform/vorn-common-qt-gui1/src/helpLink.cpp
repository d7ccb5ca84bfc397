/*
 * Turns a label's text into a help link and routes its clicks to one program-wide function. The
 * opener sits in a static set by setHelpPageOpener; labels may be linked before that, as it is
 * looked up at each click.
 */
#include "vorn_common_qt_gui/helpLink.h"

#include <QLabel>

namespace vorn_common_qt_gui {

namespace help_link_detail {
std::function<void(const QString &)> &helpPageOpener()
{
    static std::function<void(const QString &)> opener;
    return opener;
}
} // namespace help_link_detail

void setHelpPageOpener(std::function<void(const QString &)> opener) { help_link_detail::helpPageOpener() = std::move(opener); }

bool openHelpPage(const QString &page)
{
    if (!help_link_detail::helpPageOpener())
        return false;
    help_link_detail::helpPageOpener()(page);
    return true;
}

void linkLabelToHelp(QLabel *label, const QString &page)
{
    // Escaped because the label becomes rich text. Link a label once: a second call would escape
    // the markup itself.
    const QString text = label->text().toHtmlEscaped();
    const QString words = QStringLiteral("help page");
    const QString link = QStringLiteral("<a href=\"%1\">%2</a>").arg(page.toHtmlEscaped());
    const int at = text.indexOf(words, 0, Qt::CaseInsensitive);
    // Without the phrase the whole text becomes the link; "See Help page" links just "Help page",
    // its case kept.
    QString html = at < 0 ? link.arg(text) : text.left(at) + link.arg(text.mid(at, words.size())) + text.mid(at + words.size());
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    label->setTextFormat(Qt::RichText);
    label->setText(html);
    label->setOpenExternalLinks(false);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setProperty("helpPage", page);
    QObject::connect(label, &QLabel::linkActivated, label, [](const QString &target) { openHelpPage(target); });
}

} // namespace vorn_common_qt_gui

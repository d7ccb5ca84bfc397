#ifndef VORN_PAGE_BINDING_PAGEBINDING_H
#define VORN_PAGE_BINDING_PAGEBINDING_H

// The page frame: a group ties one proxy item (or several reported as one)
// to its current-value labels and its edit widgets.
//
// update(): while the item is not valid the labels show NoDataString, the
//           edits are disabled and the group's lists show no item (the
//           other edits keep what they show); once valid the labels
//           show the value, the first valid value seeds the edits (first
//           fill), and the edits are enabled. A later update fills the
//           edits again only while they are as the last fill left them, so
//           an edit the operator has not touched follows the receiver (a
//           list never keeps showing a value the receiver left), and what
//           the operator has typed and not yet sent is never overwritten.
// reset():  writes the proxy's value into the edits when the item is valid;
//           Reset throws away unsent edits.
// sendable(): the group's first edit is enabled, i.e. the item has been
//           valid and no enabling rule has disabled it; a submit step sends
//           nothing otherwise (see submitSteps.h).
//
// Sends of one submit: a submit step that tells the page to call its setter
// counts a send on the group's binding; a page that calls a setter without
// a step counts it with countSend(). Apply reads the count of its own
// submit to tell whether anything went out (applyNotice.h).

#include "vorn_common_qt_gui/maskedNumberEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace vorn_common_qt_gui {

class pageBinding_t;

class bindingGroup_t {
public:
    bindingGroup_t(std::function<bool()> valid, QList<QLabel*> labels, std::function<void()> show,
                   QList<QWidget*> edits, std::function<void()> fill);

    void update();
    void reset();
    bool sendable() const;
    // While the item is not known (from the start, and again whenever it
    // stops being known) the group's lists show no item rather than one the
    // receiver never reported; the next known value fills them again. The
    // group's lists are those among its edits and inside them, and those
    // given here: lists the group fills that are not among its edits. A
    // list that is a part of a composite edit (the unit of a distance
    // edit, editParts.h) is the edit's own and never the group's.
    bindingGroup_t& noItemWhileUnknown(QList<QComboBox*> combos);
    // Lists among the edits that keep their item while the item is not
    // known: a list choosing what the page shows rather than a value, or
    // one whose first item the page presents on purpose (its item beside
    // "--" is meant).
    bindingGroup_t& keepItemWhileUnknown(QList<QComboBox*> combos);
    bool firstFilled() const { return filled_; }
    // Counts a send of the current submit on the binding holding the group.
    void countSend() const;

private:
    friend class pageBinding_t;
    void fill();

    std::function<bool()> valid_;
    QList<QLabel*> labels_;
    std::function<void()> show_;
    QList<QWidget*> edits_;
    std::function<void()> fill_;
    QList<QComboBox*> blankWhileUnknown_;
    bool filled_ = false;
    // What the edits showed after the last fill.
    QStringList filledState_;
    pageBinding_t* binding_ = nullptr;
};

class pageBinding_t : public QObject {
    Q_OBJECT
public:
    explicit pageBinding_t(QObject* parent = nullptr);
    ~pageBinding_t() override;

    // A group of its own making: show writes the labels, fill the edits.
    bindingGroup_t& add(std::function<bool()> valid, QList<QLabel*> labels, std::function<void()> show,
                        QList<QWidget*> edits, std::function<void()> fill);

    // The common groups: a label showing the value and one edit.
    // An enumeration shown as the combo's item text at its value; a value
    // the combo does not list leaves both the label and the combo empty.
    bindingGroup_t& combo(std::function<bool()> valid, std::function<int()> value, QLabel* current,
                          QComboBox* edit);
    // A flag shown as YesString or NoString; the combo's items are No, Yes.
    bindingGroup_t& yesNo(std::function<bool()> valid, std::function<bool()> value, QLabel* current, QComboBox* edit);
    // A number in decimal, the edit zero-filled to width.
    bindingGroup_t& uintEdit(std::function<bool()> valid, std::function<unsigned()> value, QLabel* current,
                             QLineEdit* edit, int width);
    // A number in 'f' format with precision digits, the edit zero-filled.
    // A number typed into a masked edit keeps that form (alignNumberEdit).
    bindingGroup_t& doubleEdit(std::function<bool()> valid, std::function<double()> value, QLabel* current,
                               QLineEdit* edit, int width, int precision);
    bindingGroup_t& textEdit(std::function<bool()> valid, std::function<QString()> value, QLabel* current,
                             QLineEdit* edit);

    // Runs the group's update whenever the proxy emits signal; the
    // signal's arguments are not used, the group re-reads the proxy.
    template <typename Proxy, typename Signal>
    void follow(Proxy* proxy, Signal signal, bindingGroup_t& group)
    {
        connect(proxy, signal, this, [&group] { group.update(); });
    }

    // Every group in the order added (the page's order).
    void updateAll();
    void resetAll();

    // The sends of one submit: beginSubmit() clears the count, each setter
    // the page calls (through a submit step or with countSend()) adds one.
    void beginSubmit();
    void countSend();
    int sendsOfSubmit() const;

    // The page a binding without groups belongs to; a binding with groups
    // belongs to the page holding their edits.
    void setPage(QWidget* page);
    // The live bindings of page: those whose edits it holds or that were
    // given it with setPage.
    static QList<pageBinding_t*> bindingsOf(const QWidget* page);

private:
    // widgets: page and every widget inside it.
    bool belongsTo(const QWidget* page, const QSet<const QWidget*>& widgets) const;

    std::vector<std::unique_ptr<bindingGroup_t>> groups_;
    int sendsOfSubmit_ = 0;
    QWidget* page_ = nullptr;
};

// What the edits show, one entry each (a list's current item, a text
// field's text, a button's check state): an edit the operator has not
// touched since a fill still shows what the fill left.
QStringList editsState(const QList<QWidget*>& edits);

// The combo's item text at value; empty for a value it does not list.
QString comboItemText(const QComboBox* combo, int value);
// Selects the item at value, or no item when the combo does not list it,
// so the combo never shows another value than the receiver's.
void selectComboValue(QComboBox* combo, int value);

// The number written in base 10, right-aligned in width characters filled
// with fill; a wider number is written whole.
void setEditUInt(QLineEdit* edit, unsigned value, int fieldWidth, int base = 10, const QChar& fill = QLatin1Char('0'));
// The number in format with precision digits, right-aligned in width
// characters filled with fill.
void setEditDouble(QLineEdit* edit, double value, int fieldWidth, int precision, char format = 'f',
                   const QChar& fill = QLatin1Char('0'));

} // namespace vorn_common_qt_gui

#endif

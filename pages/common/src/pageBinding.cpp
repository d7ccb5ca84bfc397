/*
 * Keeps a page's labels and edits in step with reported values without overwriting what the
 * operator has changed. A binding owns groups, each joining a validity test, labels and edits with
 * one callback that shows the value and one that fills the edits. An update always renews the
 * labels, but refills the edits only if they still hold what the last fill left, which editsState
 * compares. Bindings also count the sends of a submit, and a registry of live ones lets a page's
 * bindings be found from the page alone.
 */
#include "vorn-page-binding/pageBinding.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/coordinateEdits.h"
#include "vorn_common_qt_gui/editParts.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QEvent>
#include <QKeyEvent>

#include <algorithm>
#include <vector>

namespace vorn_common_qt_gui {

bindingGroup_t::bindingGroup_t(std::function<bool()> valid, QList<QLabel*> labels, std::function<void()> show,
                               QList<QWidget*> edits, std::function<void()> fill)
    : valid_(std::move(valid)), labels_(std::move(labels)), show_(std::move(show)), edits_(std::move(edits)),
      fill_(std::move(fill))
{
    // Collects the lists that lose their item while the value is unknown, both edits that are
    // lists themselves and lists nested in an edit.
    for (QWidget* w : edits_) {
        if (auto* c = qobject_cast<QComboBox*>(w))
            blankWhileUnknown_ << c;
        // a list that is a part of a composite edit (a distance's unit)
        // says what the edit's value means and keeps its item
        for (QComboBox* c : w->findChildren<QComboBox*>())
            if (!isEditPart(c))
                blankWhileUnknown_ << c;
    }
    for (QLabel* l : labels_) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
}

void bindingGroup_t::update()
{
    if (!valid_()) {
        for (QLabel* l : labels_)
            l->setText(vorn_common_qt::NoDataString);
        for (QWidget* w : edits_)
            w->setEnabled(false);
        // Blanking a list destroys its choice, so the next known value must fill the group again,
        // pending text in its other edits included. A group with no such list keeps filled_, and
        // pending input survives the gap.
        if (!blankWhileUnknown_.isEmpty()) {
            for (QComboBox* c : blankWhileUnknown_)
                c->setCurrentIndex(-1);
            filled_ = false;
        }
        return;
    }
    show_();
    // Filled with 10 and then told 12, an untouched edit becomes 12. If the operator typed 15, the
    // label shows 12 and the edit keeps 15. Typing 10 again makes it count as untouched.
    if (!filled_ || editsState(edits_) == filledState_)
        fill();
    filled_ = true;
    for (QWidget* w : edits_)
        w->setEnabled(true);
}

// Drops pending input. As fill() also renews the remembered state, later reports reach the edits
// again. With no valid value the edits stay as they are.
void bindingGroup_t::reset()
{
    if (valid_())
        fill();
}

void bindingGroup_t::fill()
{
    // The state is read back from the edits after filling, not taken from the value, so rounding
    // or padding of the text does not look like a change by the operator.
    fill_();
    filledState_ = editsState(edits_);
}

bindingGroup_t& bindingGroup_t::noItemWhileUnknown(QList<QComboBox*> combos)
{
    // Each list is held once. The change shows at the next update without a valid value; nothing
    // is blanked here.
    for (QComboBox* c : combos)
        if (!blankWhileUnknown_.contains(c))
            blankWhileUnknown_ << c;
    return *this;
}

bindingGroup_t& bindingGroup_t::keepItemWhileUnknown(QList<QComboBox*> combos)
{
    // If this empties the set, update() no longer forces a refill after an unknown value.
    for (QComboBox* c : combos)
        blankWhileUnknown_.removeAll(c);
    return *this;
}

// The first edit stands for the whole group, since update() enables and disables them together. A
// group without edits is never sendable.
bool bindingGroup_t::sendable() const { return !edits_.isEmpty() && edits_.first()->isEnabled(); }

void bindingGroup_t::countSend() const
{
    // Only pageBinding_t::add sets binding_; without it the send is not counted.
    if (binding_)
        binding_->countSend();
}

namespace binding_registry {

// Every live binding, so that Apply finds those of its page.
std::vector<pageBinding_t*>& live()
{
    // Built on first call, so it exists even for a binding constructed during static
    // initialization.
    static std::vector<pageBinding_t*> bindings;
    return bindings;
}

} // namespace binding_registry

pageBinding_t::pageBinding_t(QObject* parent) : QObject(parent) { binding_registry::live().push_back(this); }

pageBinding_t::~pageBinding_t()
{
    auto& bindings = binding_registry::live();
    // Without this, bindingsOf would follow a pointer to a destroyed binding.
    bindings.erase(std::remove(bindings.begin(), bindings.end(), this), bindings.end());
}

bindingGroup_t& pageBinding_t::add(std::function<bool()> valid, QList<QLabel*> labels, std::function<void()> show,
                                   QList<QWidget*> edits, std::function<void()> fill)
{
    // Groups are held by pointer, so a returned reference stays valid as more groups are added.
    groups_.push_back(std::make_unique<bindingGroup_t>(std::move(valid), std::move(labels), std::move(show),
                                                       std::move(edits), std::move(fill)));
    bindingGroup_t& group = *groups_.back();
    group.binding_ = this;
    // A list that is a group's own edit follows that group only, not
    // another whose edit holds it.
    const auto ownLists = [](const bindingGroup_t& g) {
        QList<QComboBox*> lists;
        for (QWidget* w : g.edits_)
            if (auto* c = qobject_cast<QComboBox*>(w))
                lists << c;
        return lists;
    };
    // Both directions are checked because either group may be added first. If one group's edit is
    // a container holding a list that is another group's own edit, the container's group stops
    // blanking that list.
    for (const auto& other : groups_) {
        if (other.get() == &group)
            continue;
        for (QComboBox* c : ownLists(group))
            other->blankWhileUnknown_.removeAll(c);
        for (QComboBox* c : ownLists(*other))
            group.blankWhileUnknown_.removeAll(c);
    }
    return group;
}

void pageBinding_t::beginSubmit() { sendsOfSubmit_ = 0; }
void pageBinding_t::countSend() { ++sendsOfSubmit_; }
int pageBinding_t::sendsOfSubmit() const { return sendsOfSubmit_; }
void pageBinding_t::setPage(QWidget* page) { page_ = page; }

bool pageBinding_t::belongsTo(const QWidget* page, const QSet<const QWidget*>& widgets) const
{
    // A page set explicitly decides alone. Otherwise one edit inside the page is enough, and a
    // binding with labels only is not found.
    if (page_)
        return page_ == page;
    // Pointers compared only: an edit is never used through this test.
    for (const auto& g : groups_)
        for (const QWidget* w : g->edits_)
            if (widgets.contains(w))
                return true;
    return false;
}

QList<pageBinding_t*> pageBinding_t::bindingsOf(const QWidget* page)
{
    QList<pageBinding_t*> out;
    if (!page)
        return out;
    // The page itself is included, as it may be an edit of a group.
    QSet<const QWidget*> widgets{page};
    for (const QWidget* w : page->findChildren<QWidget*>())
        widgets.insert(w);
    for (pageBinding_t* b : binding_registry::live())
        if (b->belongsTo(page, widgets))
            out << b;
    return out;
}

// With three items and a value of 5, the label goes empty and the edit shows no item, which
// nothingSentText then reports. Like the other helpers, this one keeps plain pointers to the
// widgets, so they must outlive the updates.
bindingGroup_t& pageBinding_t::combo(std::function<bool()> valid, std::function<int()> value, QLabel* current,
                                     QComboBox* edit)
{
    return add(
        std::move(valid), {current}, [value, current, edit] { current->setText(comboItemText(edit, value())); },
        {edit}, [value, edit] { selectComboValue(edit, value()); });
}

// The edit must list No as item 0 and Yes as item 1.
bindingGroup_t& pageBinding_t::yesNo(std::function<bool()> valid, std::function<bool()> value, QLabel* current,
                                     QComboBox* edit)
{
    return add(
        std::move(valid), {current},
        [value, current] { current->setText(value() ? vorn_common_qt::YesString : vorn_common_qt::NoString); },
        {edit}, [value, edit] { edit->setCurrentIndex(value() ? 1 : 0); });
}

// The width pads only the edit; the label shows the plain number.
bindingGroup_t& pageBinding_t::uintEdit(std::function<bool()> valid, std::function<unsigned()> value,
                                        QLabel* current, QLineEdit* edit, int width)
{
    return add(std::move(valid), {current}, [value, current] { current->setText(QString::number(value())); },
               {edit}, [value, edit, width] { setEditUInt(edit, value(), width); });
}

bindingGroup_t& pageBinding_t::doubleEdit(std::function<bool()> valid, std::function<double()> value,
                                          QLabel* current, QLineEdit* edit, int width, int precision)
{
    alignNumberEdit(edit, width, precision);
    return add(
        std::move(valid), {current},
        [value, current, precision] { current->setText(QString::number(value(), 'f', precision)); }, {edit},
        [value, edit, width, precision] { setEditDouble(edit, value(), width, precision); });
}

bindingGroup_t& pageBinding_t::textEdit(std::function<bool()> valid, std::function<QString()> value,
                                        QLabel* current, QLineEdit* edit)
{
    return add(std::move(valid), {current}, [value, current] { current->setText(value()); }, {edit},
               [value, edit] { edit->setText(value()); });
}

void pageBinding_t::updateAll()
{
    for (auto& g : groups_)
        g->update();
}

void pageBinding_t::resetAll()
{
    for (auto& g : groups_)
        g->reset();
}

namespace binding_detail {

// An input's state; a container's is its inputs' in order. A distance
// edit's is the distance it holds, whatever unit the preference shows it
// in; while its text does not read, that text.
void appendState(QStringList& state, const QWidget* w)
{
    // Tested before the general container case, which would record the shown text and unit and so
    // take a change of unit for operator input. Seventeen significant digits tell any two doubles
    // apart, and the "text " prefix keeps unreadable text from equalling a number.
    if (auto* distance = qobject_cast<const distanceEdit_t*>(w)) {
        state << (distance->isValid() ? QString::number(distance->meters(), 'g', 17)
                                      : QLatin1String("text ") + distance->findChild<QLineEdit*>()->text());
        return;
    }
    // Index and text are both recorded, as in "2|Auto", so text typed into an editable list counts
    // as a change too. Lists and spin boxes are caught before the container case, so their inner
    // line edits are not added again; containers pass on direct children only, as the recursion
    // reaches the rest.
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        state << QString::number(combo->currentIndex()) + QLatin1Char('|') + combo->currentText();
    else if (auto* edit = qobject_cast<const QLineEdit*>(w))
        state << edit->text();
    else if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        state << spin->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(w))
        state << QString::number(button->isChecked());
    else
        for (const QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            appendState(state, child);
}

} // namespace binding_detail

QStringList editsState(const QList<QWidget*>& edits)
{
    // The result is one flat list, so two states compare meaningfully only for the same edits in
    // the same order.
    QStringList state;
    for (const QWidget* w : edits)
        binding_detail::appendState(state, w);
    return state;
}

QString comboItemText(const QComboBox* combo, int value)
{
    return value >= 0 && value < combo->count() ? combo->itemText(value) : QString();
}

void selectComboValue(QComboBox* combo, int value)
{
    // A value out of range clears the selection; keeping the old item would show a setting that
    // was not reported.
    combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : -1);
}

void setEditUInt(QLineEdit* edit, unsigned value, int fieldWidth, int base, const QChar& fill)
{
    // The width is a minimum: 7 with width 3, base 10 and fill '0' gives "007", while 1234 stays
    // whole.
    edit->setText(QString("%1").arg(value, fieldWidth, base, fill));
}

void setEditDouble(QLineEdit* edit, double value, int fieldWidth, int precision, char format, const QChar& fill)
{
    // With width 6, precision 2, format 'f' and a space as fill, 1.5 becomes "1.50" after two
    // spaces; a negative width pads on the right instead.
    edit->setText(QString("%1").arg(value, fieldWidth, format, precision, fill));
}

} // namespace vorn_common_qt_gui

#ifndef VORN_PAGE_BINDING_BASENAMEGROUP_H
#define VORN_PAGE_BINDING_BASENAMEGROUP_H

// The base station name of a differential page. The receiver's name seeds
// the edit; only a name the operator changed is checked and sent, so a name
// the receiver reports that the check would refuse (an empty one) blocks no
// Apply while nobody touches it.

#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/submitSteps.h"

#include "vorn_common_qt_gui/errorText.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QWidget>

#include <string>

namespace vorn_common_qt_gui {

class baseNameGroup_t {
public:
    // edits enable with the group; edit holds the name.
    template <typename Proxy>
    void bind(pageBinding_t& binding, Proxy* proxy, QLabel* label, QList<QWidget*> edits, QLineEdit* edit)
    {
        edit_ = edit;
        group_ = &binding.add(
            [proxy] { return proxy->baseNameValid(); }, {label},
            [proxy, label] { label->setText(QString::fromStdString(proxy->baseName())); }, std::move(edits),
            [this, proxy] {
                filled_ = QString::fromStdString(proxy->baseName());
                edit_->setText(filled_);
            });
        binding.follow(proxy, &Proxy::baseNameUpdated, *group_);
    }

    bindingGroup_t& group() { return *group_; }

    // The name to send: false when it is as filled, or fails the check
    // (its line goes to errors).
    bool toSend(const QString& what, int maxLength, const char* frameBytes, errorText_t& errors,
                std::string& name) const
    {
        if (!group_ || edit_->text() == filled_)
            return false;
        return textToSend(*group_, edit_, what, 1, maxLength, errors, name, frameBytes);
    }

private:
    bindingGroup_t* group_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QString filled_;
};

} // namespace vorn_common_qt_gui

#endif

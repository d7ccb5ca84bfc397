/*
 * Builds the widget trees of two dialogs by hand: a stacked widget above a group of standard
 * buttons. setupUi creates the widgets and fills the struct's pointers, which are uninitialised
 * before it runs, so it must be called before a member is read. Both forms get their bottom row
 * from makeButtonsGroup. The widgets end up as children of the form, so Qt deletes them and the
 * structs delete nothing.
 */
#pragma once
// The forms of the two settings dialogs that host a device GUI's editor.

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace tarsel {
namespace qc {

// Returns the group and hands the button box back through the reference, because the caller needs
// both: the group to place in its layout and the box to keep. The group is not added to a layout
// here.
inline QGroupBox *makeButtonsGroup(QWidget *form, QDialogButtonBox *&buttonBox, QDialogButtonBox::StandardButtons buttons)
{
    auto *group = new QGroupBox(form);
    group->setObjectName(QStringLiteral("buttonsGroup"));
    auto *row = new QHBoxLayout(group);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    buttonBox = new QDialogButtonBox(group);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setStandardButtons(buttons);
    row->addWidget(buttonBox);
    return group;
}

struct Ui_dlgQcSettings
{
    QVBoxLayout *verticalLayout;
    QStackedWidget *configStack;
    QWidget *blankPage;
    QGroupBox *blankGroup;
    QGroupBox *buttonsGroup;
    QDialogButtonBox *buttonBox;

    // Call this once per form: a QWidget holds one layout, so the layout made by a second call
    // would not be installed.
    void setupUi(QWidget *form)
    {
        form->setObjectName(QStringLiteral("dlgQcSettings"));
        form->resize(500, 370);
        form->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        form->setMinimumSize(0, 0);
        form->setBaseSize(500, 365);
        form->setWindowTitle(QStringLiteral("QC Settings"));
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        configStack = new QStackedWidget(form);
        configStack->setObjectName(QStringLiteral("configStack"));
        // Created without a parent; adding it to configStack below reparents it and so gives it an
        // owner.
        blankPage = new QWidget;
        blankPage->setObjectName(QStringLiteral("blankPage"));
        auto *blankLayout = new QVBoxLayout(blankPage);
        blankLayout->setObjectName(QStringLiteral("verticalLayout_2"));
        blankLayout->setContentsMargins(0, 0, 0, 0);
        blankGroup = new QGroupBox(blankPage);
        blankGroup->setObjectName(QStringLiteral("blankGroup"));
        blankLayout->addWidget(blankGroup);
        configStack->addWidget(blankPage);
        verticalLayout->addWidget(configStack);
        // The expanding spacer takes up spare height, which keeps the buttons at the bottom when
        // the form grows. The layout owns it.
        verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        buttonsGroup = makeButtonsGroup(form, buttonBox,
                                        QDialogButtonBox::Cancel | QDialogButtonBox::Apply | QDialogButtonBox::Reset);
        verticalLayout->addWidget(buttonsGroup);
    }
};

struct Ui_dlgQualityDisplayConfiguration
{
    QVBoxLayout *verticalLayout;
    QGroupBox *settingsGroup;
    QStackedWidget *stackedWidget;
    QGroupBox *buttonsGroup;
    QDialogButtonBox *buttonBox;

    void setupUi(QWidget *form)
    {
        form->setObjectName(QStringLiteral("dlgQualityDisplayConfiguration"));
        form->resize(500, 423);
        form->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        form->setMinimumSize(0, 0);
        form->setBaseSize(500, 406);
        form->setWindowTitle(QStringLiteral("Quality Display Configuration"));
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        settingsGroup = new QGroupBox(form);
        settingsGroup->setObjectName(QStringLiteral("settingsGroup"));
        auto *inner = new QVBoxLayout(settingsGroup);
        inner->setObjectName(QStringLiteral("verticalLayout_2"));
        // Starts without pages, so its current index is -1 until one is added; configStack in the
        // other form starts with a blank page instead.
        stackedWidget = new QStackedWidget(settingsGroup);
        stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
        inner->addWidget(stackedWidget);
        verticalLayout->addWidget(settingsGroup);
        buttonsGroup = makeButtonsGroup(form, buttonBox,
                                        QDialogButtonBox::Cancel | QDialogButtonBox::Apply | QDialogButtonBox::Reset);
        verticalLayout->addWidget(buttonsGroup);
    }
};

} // namespace qc
} // namespace tarsel

/*
 * Builds the widgets of the form and leaves pointers to them for the dialog that uses it. setupUi
 * makes one titled group box after another; for each it first creates the editors and then hands
 * them to row(), which adds a caption, a value label and the editor to the box's grid. The value
 * labels start as "--" and most editors with fixed items or zeros. No signal is connected and no
 * setting is read here, so filling in values and reacting to the buttons is up to the caller.
 */
#pragma once
// The form of the general settings dialog.

#include "zqcommon_qt_gui/colorPicker.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace tarsel {
namespace qc {

// The pointers have no initial values and may be used only after setupUi has run. The widgets
// belong to the form through their Qt parents, so nothing is deleted here.
struct Ui_dlgGeneralSettings
{
    QGridLayout *gridLayout_5;
    QGroupBox *groupBox_2, *groupBox_4, *groupBox_3, *groupBox, *groupBox_6, *groupBox_7, *groupBox_5;
    QLabel *distanceUnitLabel, *speedUnitLabel, *latLonFormatLabel;
    QComboBox *distanceUnitCombo, *speedUnitCombo, *latLonFormatCombo;
    QLabel *backgroundGraphColorLabel, *textGraphColorLabel, *gridGraphColorLabel;
    zqcommon_qt_gui::colorPicker_t *backgroundGraphColorButton, *textGraphColorButton, *gridGraphColorButton;
    QLabel *modeLabel, *currentModeLabel, *dayStartLabel, *nightStartLabel;
    QComboBox *modeCombo;
    QLineEdit *dayStartLineEdit, *nightStartLineEdit;
    QLabel *generalAlarmsLabel, *generalSoundLabel, *qualityAlarmsLabel, *qualitySoundLabel, *timeIntervalLabel;
    QComboBox *generalAlarmsCombo, *generalSoundCombo, *qualityAlarmsCombo, *qualitySoundCombo;
    QLineEdit *timeIntervalLineEdit;
    QLabel *utcOffsetLabel;
    QComboBox *utcOffsetHourCombo, *utcOffsetMinuteCombo;
    QLabel *rotSampleSizeLabel;
    QLineEdit *rotSampleSizeLineEdit;
    QDialogButtonBox *buttonBox;

    // The struct is no QObject and has no tr() of its own. The context name is part of the lookup,
    // so changing it would lose the existing translations.
    static QString tr(const char *text) { return QCoreApplication::translate("dlgGeneralSettings", text); }

    static QGroupBox *group(QWidget *parent, const char *name, const char *title)
    {
        auto *g = new QGroupBox(tr(title), parent);
        g->setObjectName(QLatin1String(name));
        // The grid installs itself as the layout of g, where row() fetches it again.
        new QGridLayout(g);
        return g;
    }

    // One row: caption, current-value label and (when given) the editor.
    static QLabel *row(QGroupBox *g, const char *caption, const char *valueName, QWidget *editor)
    {
        // The cast is unchecked: g must come from group(), which gives it a grid layout.
        auto *grid = static_cast<QGridLayout *>(g->layout());
        // An empty QGridLayout already reports one row, so the count alone cannot tell an empty
        // grid from one with a single row; cell (0, 0) decides. The first call finds count 1 and
        // an empty cell and takes row 0, the second finds count 1 and a filled cell and takes row
        // 1, the third finds count 2 and takes row 2.
        const int r = grid->rowCount() == 1 && !grid->itemAtPosition(0, 0) ? 0 : grid->rowCount();
        auto *c = new QLabel(tr(caption), g);
        c->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto *v = new QLabel(QStringLiteral("--"), g);
        v->setObjectName(QLatin1String(valueName));
        QFont bold = v->font();
        bold.setBold(true);
        v->setFont(bold);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(c, r, 0);
        grid->addWidget(v, r, 1);
        if (editor)
            grid->addWidget(editor, r, 2);
        // The value label is returned so that the caller can update it; the caption is not kept.
        return v;
    }

    template <typename W>
    static W *named(QWidget *parent, const char *name)
    {
        auto *w = new W(parent);
        w->setObjectName(QLatin1String(name));
        return w;
    }

    static QComboBox *combo(QWidget *parent, const char *name, const QStringList &items)
    {
        auto *c = named<QComboBox>(parent, name);
        // Each item text is also its translation key and passes through Latin-1, so characters
        // outside that set would be lost. An item's index is its place in the list.
        for (const QString &item : items)
            c->addItem(tr(item.toLatin1().constData()));
        return c;
    }

    static QLineEdit *edit(QWidget *parent, const char *name, const char *mask, const char *text)
    {
        auto *e = named<QLineEdit>(parent, name);
        // The mask goes in before the text, which is then fitted into it. In "99:99; " each 9
        // demands a digit and the blank after the semicolon is shown for an empty place. The mask
        // fixes form and length only; it does not limit hours or minutes.
        e->setInputMask(QLatin1String(mask));
        e->setText(QLatin1String(text));
        return e;
    }

    static zqcommon_qt_gui::colorPicker_t *picker(QWidget *parent, const char *name)
    {
        auto *p = named<zqcommon_qt_gui::colorPicker_t>(parent, name);
        p->setMinimumSize(95, 20);
        p->setBaseSize(95, 20);
        return p;
    }

    // Editors have to exist before the row() call that places them, and the tab order at the end
    // needs all of its widgets.
    void setupUi(QWidget *form)
    {
        form->setObjectName(QStringLiteral("dlgGeneralSettings"));
        form->resize(800, 425);
        form->setBaseSize(800, 425);
        form->setWindowTitle(tr("General Settings"));
        gridLayout_5 = new QGridLayout(form);
        gridLayout_5->setObjectName(QStringLiteral("gridLayout_5"));

        groupBox_2 = group(form, "groupBox_2", "Unit Settings");
        distanceUnitCombo = combo(groupBox_2, "distanceUnitCombo", {"Meters", "US Survey Feet"});
        speedUnitCombo = combo(groupBox_2, "speedUnitCombo", {"Knots", "Meters/Second", "Kilometers/Hour", "Miles/Hour"});
        latLonFormatCombo = combo(groupBox_2, "latLonFormatCombo", {"DD.dd", "DD MM.mm", "DD MM SS.ss"});
        distanceUnitLabel = row(groupBox_2, "Distance Unit:", "distanceUnitLabel", distanceUnitCombo);
        speedUnitLabel = row(groupBox_2, "Speed Unit:", "speedUnitLabel", speedUnitCombo);
        latLonFormatLabel = row(groupBox_2, "Lat/Lon Format:", "latLonFormatLabel", latLonFormatCombo);
        gridLayout_5->addWidget(groupBox_2, 0, 0);

        groupBox_4 = group(form, "groupBox_4", "Graph Colors");
        backgroundGraphColorButton = picker(groupBox_4, "backgroundGraphColorButton");
        textGraphColorButton = picker(groupBox_4, "textGraphColorButton");
        gridGraphColorButton = picker(groupBox_4, "gridGraphColorButton");
        backgroundGraphColorLabel = row(groupBox_4, "Background Color:", "backgroundGraphColorLabel", backgroundGraphColorButton);
        textGraphColorLabel = row(groupBox_4, "Text Color:", "textGraphColorLabel", textGraphColorButton);
        gridGraphColorLabel = row(groupBox_4, "Grid Color:", "gridGraphColorLabel", gridGraphColorButton);
        gridLayout_5->addWidget(groupBox_4, 0, 1);

        groupBox_3 = group(form, "groupBox_3", "Display");
        modeCombo = combo(groupBox_3, "modeCombo", {"Auto", "Day", "Night"});
        dayStartLineEdit = edit(groupBox_3, "dayStartLineEdit", "99:99; ", "00:00");
        // QLineEdit does not declare these two names, so they become dynamic properties: notes on
        // the widget that other code can read by name and that do not change the edit itself.
        dayStartLineEdit->setProperty("keypadType", QStringLiteral("numeric"));
        dayStartLineEdit->setProperty("keypadPrompt", QStringLiteral("Day Mode Start Time"));
        nightStartLineEdit = edit(groupBox_3, "nightStartLineEdit", "99:99; ", "00:00");
        nightStartLineEdit->setProperty("keypadType", QStringLiteral("numeric"));
        nightStartLineEdit->setProperty("keypadPrompt", QStringLiteral("Night Mode Start Time"));
        modeLabel = row(groupBox_3, "Display Mode:", "modeLabel", modeCombo);
        // The current mode is only displayed, so its row has no editor.
        currentModeLabel = row(groupBox_3, "Current Mode:", "currentModeLabel", nullptr);
        dayStartLabel = row(groupBox_3, "Day Mode Start Time:", "dayStartLabel", dayStartLineEdit);
        nightStartLabel = row(groupBox_3, "Night Mode Start Time:", "nightStartLabel", nightStartLineEdit);
        gridLayout_5->addWidget(groupBox_3, 1, 0);

        groupBox = group(form, "groupBox", "Audio Alarms");
        generalAlarmsCombo = combo(groupBox, "generalAlarmsCombo", {"No", "Yes"});
        // Unlike the Yes/No boxes, the two sound boxes get no items here; they stay empty until
        // the caller fills them.
        generalSoundCombo = named<QComboBox>(groupBox, "generalSoundCombo");
        qualityAlarmsCombo = combo(groupBox, "qualityAlarmsCombo", {"No", "Yes"});
        qualitySoundCombo = named<QComboBox>(groupBox, "qualitySoundCombo");
        timeIntervalLineEdit = edit(groupBox, "timeIntervalLineEdit", "99; ", "00");
        generalAlarmsLabel = row(groupBox, "Enable General Audio Alarms:", "generalAlarmsLabel", generalAlarmsCombo);
        generalSoundLabel = row(groupBox, "General Alarm Sound:", "generalSoundLabel", generalSoundCombo);
        qualityAlarmsLabel = row(groupBox, "Enable Quality Audio Alarms:", "qualityAlarmsLabel", qualityAlarmsCombo);
        qualitySoundLabel = row(groupBox, "Quality Alarm Sound:", "qualitySoundLabel", qualitySoundCombo);
        timeIntervalLabel = row(groupBox, "Quality Alarms Time Interval (s):", "timeIntervalLabel", timeIntervalLineEdit);
        gridLayout_5->addWidget(groupBox, 1, 1);

        groupBox_6 = group(form, "groupBox_6", "Time Zone Settings");
        // Zero appears twice, so the list has 28 entries for 27 hours and the index shifts by one
        // at zero: "-12" is 0, "-1" is 11, "-0" is 12, "0" is 13 and "14" is 27. Code that turns
        // an hour into an index has to allow for this or search by text.
        QStringList hours;
        // "-0" keeps the sign of offsets between -1 h and 0
        for (int h = -12; h <= 14; ++h)
            hours << (h == 0 ? QStringList{QStringLiteral("-0"), QStringLiteral("0")} : QStringList{QString::number(h)});
        // row() takes a single editor widget, so hour, colon and minute are wrapped in one.
        // Without margins the pair lines up with the editors of other rows.
        auto *offsetRow = new QWidget(groupBox_6);
        auto *offsetLayout = new QHBoxLayout(offsetRow);
        offsetLayout->setContentsMargins(0, 0, 0, 0);
        utcOffsetHourCombo = combo(offsetRow, "utcOffsetHourCombo", hours);
        utcOffsetMinuteCombo = combo(offsetRow, "utcOffsetMinuteCombo", {"00", "15", "30", "45"});
        offsetLayout->addWidget(utcOffsetHourCombo);
        offsetLayout->addWidget(new QLabel(QStringLiteral(":"), offsetRow));
        offsetLayout->addWidget(utcOffsetMinuteCombo);
        utcOffsetLabel = row(groupBox_6, "Local Time Offset from UTC:", "utcOffsetLabel", offsetRow);
        gridLayout_5->addWidget(groupBox_6, 2, 0);

        groupBox_7 = group(form, "groupBox_7", "Rate of Turn Calculation");
        rotSampleSizeLineEdit = edit(groupBox_7, "rotSampleSizeLineEdit", "99; ", "00");
        rotSampleSizeLabel = row(groupBox_7, "Sample Size:", "rotSampleSizeLabel", rotSampleSizeLineEdit);
        gridLayout_5->addWidget(groupBox_7, 2, 1);

        // Made without group(), which would install a grid: a widget takes only one layout, and
        // the buttons need a horizontal one.
        groupBox_5 = new QGroupBox(form);
        groupBox_5->setObjectName(QStringLiteral("groupBox_5"));
        auto *buttons = new QHBoxLayout(groupBox_5);
        buttonBox = named<QDialogButtonBox>(groupBox_5, "buttonBox");
        buttonBox->setStandardButtons(QDialogButtonBox::Apply | QDialogButtonBox::Reset | QDialogButtonBox::Cancel);
        buttons->addWidget(buttonBox);
        // Spans both columns; grid row 3 stays empty.
        gridLayout_5->addWidget(groupBox_5, 4, 0, 1, 2);

        // Each widget is chained to the one before it, so 15 entries give 14 setTabOrder calls. A
        // new editor has to be put in at its place here, and both widgets of a pair must already
        // be in the same window, which holds once all are children of the form.
        QWidget *order[] = {buttonBox, distanceUnitCombo, speedUnitCombo, latLonFormatCombo, backgroundGraphColorButton,
                            textGraphColorButton, gridGraphColorButton, modeCombo, dayStartLineEdit, nightStartLineEdit,
                            generalAlarmsCombo, qualityAlarmsCombo, timeIntervalLineEdit, utcOffsetHourCombo,
                            utcOffsetMinuteCombo};
        for (std::size_t i = 1; i < sizeof order / sizeof *order; ++i)
            QWidget::setTabOrder(order[i - 1], order[i]);
    }
};

} // namespace qc
} // namespace tarsel

/*
 * Ties a mode list, an angle edit and two labels to the proxy's alignment values as one group of
 * the page's binding. Proxy signals run update(), which refreshes the group and then decides
 * whether the angle can be edited; a change of the list runs check() alone. submit() reads the
 * widgets back and either makes one setAntennaAlignment call or writes an error line.
 */
#ifndef VORN_PAGE_BINDING_ANTENNAALIGNMENTPART_H
#define VORN_PAGE_BINDING_ANTENNAALIGNMENTPART_H

// The antenna alignment of a moving-base RTK solution: lateral,
// longitudinal or a user angle from 0 up to (not including) the family's
// limit. The angle edit is on only for the user-specified mode, and only
// once the receiver has reported its alignment.
//
// Family gives the proxy (device_t), antennaAlignmentMode_t, alignmentUser
// and the tables (alignmentUserIndex, userAngleLimit, userAngleMessage).

#include "vorn-page-binding/pageBinding.h"
#include "vorn-page-binding/submitSteps.h"

#include "vorn-common-qt/strings.h"
#include "vorn_common_qt_gui/errorText.h"

namespace vorn_common_qt_gui {

template <typename Family>
class antennaAlignmentPart_t {
public:
    using device_t = typename Family::device_t;
    using tables = typename Family::tables;

    // The connections capture this, so the part must stay at its address and live at least as long
    // as context; a copied or moved part would leave them pointing at the old one.
    antennaAlignmentPart_t(pageBinding_t& b, device_t* p, QLabel* modeLabel, QLabel* angleLabel, QComboBox* combo,
                           QLineEdit* angleEdit, QObject* context)
        : proxy(p), modeCombo(combo), userAngleEdit(angleEdit)
    {
        group = &b.add(
            [p] { return p->antennaAlignmentValid(); }, {modeLabel, angleLabel},
            [p, modeLabel, angleLabel, combo] {
                // The angle has a meaning in user mode alone: 12.5 then shows as 12.50, while any
                // other mode shows the no-data text.
                const bool user = p->antennaAlignmentMode() == Family::alignmentUser;
                modeLabel->setText(comboItemText(combo, int(p->antennaAlignmentMode())));
                angleLabel->setText(user ? QString::number(p->antennaAlignmentUserAngle(), 'f', 2)
                                         : vorn_common_qt::NoDataString);
            },
            {combo},
            [p, combo, angleEdit] {
                const bool user = p->antennaAlignmentMode() == Family::alignmentUser;
                selectComboValue(combo, int(p->antennaAlignmentMode()));
                // Outside user mode the edit gets 0, so an angle from an earlier user mode does
                // not linger in it.
                setEditDouble(angleEdit, user ? double(p->antennaAlignmentUserAngle()) : 0.0, 6, 2);
            });
        QObject::connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), context, [this] { check(); });
        QObject::connect(p, &device_t::antennaAlignmentModeUpdated, context, [this] { update(); });
        QObject::connect(p, &device_t::antennaAlignmentUserAngleUpdated, context, [this] { update(); });
    }

    void update()
    {
        // The refresh comes first because it can change what is read next: whether the group is
        // sendable and which mode the list shows.
        group->update();
        if (group->sendable())
            check();
        else
            userAngleEdit->setEnabled(false);
    }

    void check() { userAngleEdit->setEnabled(modeCombo->currentIndex() == tables::alignmentUserIndex); }

    void submit(errorText_t& errors)
    {
        int mode = 0;
        // Nothing is sent and no error is written when the group has no mode to send.
        if (!comboToSend(*group, modeCombo, mode))
            return;
        float angle = 0.0f;
        // The mode's value is compared here with the constant that check() compares with the
        // list's index, so the user entry's index and value must stay equal. Other modes send an
        // angle of 0 and ignore the edit.
        if (mode == tables::alignmentUserIndex) {
            bool ok = false;
            angle = userAngleEdit->text().toFloat(&ok);
            // The limit itself is refused: with a limit of 90, 89.99 passes and 90 does not. Text
            // that is not a number gives the same message.
            if (!ok || angle >= tables::userAngleLimit) {
                errors << tables::userAngleMessage << tables::userAngleLimit << Qt::endl;
                return;
            }
        }
        proxy->setAntennaAlignment(typename Family::antennaAlignmentMode_t(mode), angle);
    }

    bindingGroup_t* group = nullptr;

private:
    device_t* proxy;
    QComboBox* modeCombo;
    QLineEdit* userAngleEdit;
};

} // namespace vorn_common_qt_gui

#endif

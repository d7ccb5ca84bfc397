#ifndef VORN_GUI_HEMISPHERE_HEMISPHEREUISOLUTIONCONTROL_H
#define VORN_GUI_HEMISPHERE_HEMISPHEREUISOLUTIONCONTROL_H

#include "vorn-message-hemisphere/hemisphereEnums.h"

#include <QTreeWidgetItem>
#include <QWidget>

namespace vorn_common_qt {
class remoteBramlet_t;
}

namespace vorn_common_qt_gui {

class errorText_t;

// The corrections a Hemisphere receiver's solution may use: maximum
// differential age, elevation mask, SBAS satellites and the accepted
// correction types (two lists the operator moves rows between; every
// report moves the reported type's row). Apply sends only the groups the
// receiver has reported.
class Q_DECL_EXPORT hemisphereUiSolutionControl_t : public QWidget {
    Q_OBJECT
public:
    explicit hemisphereUiSolutionControl_t(vorn_common_qt::remoteBramlet_t* proxy);
    ~hemisphereUiSolutionControl_t() override;

    // A correction type's row; lists sort by the type's value.
    class item_t : public QTreeWidgetItem {
    public:
        explicit item_t(vorn_common_qt::hemisphereDiffType_t type);
        bool operator<(const QTreeWidgetItem& other) const override;
        vorn_common_qt::hemisphereDiffType_t type;
    };

private slots:
    void submit();
    void reset();
    void query();
    void updateSbasPrns();
    void resetSbasPrns();
    void checkSbasMode();
    void updateCorrectionsTypeEnabled(vorn_common_qt::hemisphereDiffType_t type);
    void resetCorrectionsTypesEnabled();
    void checkCorrectionsTypeEnable();
    void checkCorrectionsTypeDisable();
    void enableCorrectionsType();
    void disableCorrectionsType();

private:
    void submitMaxDiffAge(errorText_t& errors);
    void submitElevationMask(errorText_t& errors);
    void submitSbasPrns(errorText_t& errors);
    void submitCorrectionsTypesEnabled();
    void placeCorrectionsType(vorn_common_qt::hemisphereDiffType_t type);

    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
